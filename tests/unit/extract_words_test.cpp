// The word-wide page reads against the per-pixel definitions they replace:
// the single reads on every position of odd pages, then whole extractions and
// whole calls on random pages and layouts, which must give the same cells,
// store bytes and stage reports byte for byte.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "engine/entry.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "support/extract_fixtures.h"
#include "support/tool_folder.h"

using namespace engblock;

namespace {

// Random ink at a density of 1 in `sparse`, padding bits included, plus a few
// solid glyph-like blocks so that cells with several pieces appear.
PageBits RandomPage(Random *rng, int32_t width, int32_t height) {
    PageBits page(width, height);
    const int sparse = rng->Range(2, 40);
    for (uint8_t &byte : page.bytes)
        for (int bit = 0; bit < 8; ++bit)
            if (rng->OneIn(sparse)) byte = static_cast<uint8_t>(byte | (1u << bit));
    for (int k = rng->Range(0, 12); k > 0; --k) {
        const int32_t left = rng->Range(0, width - 1), top = rng->Range(0, height - 1);
        page.FillRect(left, top, left + rng->Range(1, 30), top + rng->Range(1, 30));
    }
    // Padding bits are ink whatever happened above: nothing may read them.
    if (width % 8 != 0)
        for (int32_t y = 0; y < height; ++y)
            page.bytes[static_cast<size_t>(y) * page.stride() + page.stride() - 1] |=
                static_cast<uint8_t>(0xFFu >> (width % 8));
    return page;
}

// A coordinate near the page: inside, just outside either edge, or far away.
int32_t Near(Random *rng, int32_t side) {
    switch (rng->Range(0, 9)) {
        case 0: return rng->Range(-40, -1);
        case 1: return side + rng->Range(0, 40);
        case 2: return rng->OneIn(2) ? INT32_MIN + rng->Range(0, 10) : INT32_MAX - rng->Range(0, 10);
        default: return rng->Range(0, side);
    }
}

PageLayout RandomLayout(Random *rng, int32_t width, int32_t height) {
    PageLayout layout;
    for (int b = rng->Range(1, 4); b > 0; --b) {
        LayoutBlock block;
        block.skip = rng->OneIn(10) ? 1 : 0;
        block.left = Near(rng, width);
        block.right = rng->OneIn(6) && block.left < INT32_MAX ? block.left + 1 : Near(rng, width);  // one column
        if (rng->OneIn(3)) {
            block.left = rng->Range(-20, 10);
            block.right = width + rng->Range(-10, 20);
        }
        // Now and then more than 256 lines, so that 8-bit line fields wrap.
        for (int l = rng->OneIn(40) ? rng->Range(257, 400) : rng->Range(0, 8); l > 0; --l) {
            LayoutLine line;
            line.top = Near(rng, height);
            const int64_t top = line.top;
            const int64_t bottom = rng->OneIn(5) ? top : (rng->OneIn(6) ? top - 3 : top + rng->Range(0, 60));
            line.bottom = static_cast<int32_t>(bottom < INT32_MIN ? INT32_MIN : bottom > INT32_MAX ? INT32_MAX : bottom);
            block.lines.push_back(line);
        }
        layout.blocks.push_back(block);
    }
    return layout;
}

// Everything an extraction leaves: the result, the runs, the cells, the store.
std::string Snapshot(Extraction &extraction) {
    CellExtractor &extractor = extraction.extractor();
    std::string out = std::to_string(extraction.used()) + "/" + std::to_string(extraction.count()) + "\n";
    for (const ColumnRun &run : RunsOf(extractor))
        out += std::to_string(run.lineIndex) + ":" + std::to_string(run.start) + "-" + std::to_string(run.end) + " ";
    out += "\n";
    if (extractor.GetCells() != nullptr)
        out.append(reinterpret_cast<const char *>(extractor.GetCells()),
                   sizeof(Cell) * static_cast<size_t>(extraction.count()));
    // The store up to the end of the last kept bitmap: past a full store the
    // bytes of the bitmap that did not fit were never written.
    if (extractor.GetBitmapStore() != nullptr && extraction.count() > 0) {
        const Cell &last = extraction.cell(extraction.count() - 1);
        const size_t end = static_cast<size_t>(last.bitmapOffset) + extraction.Bitmap(extraction.count() - 1).size();
        out.append(reinterpret_cast<const char *>(extractor.GetBitmapStore()), end);
    }
    return out;
}

// Every stage report of a whole call, as bytes.
void Record(void *context, const StageReport *report) {
    std::string &out = *static_cast<std::string *>(context);
    out += "stage " + std::to_string(static_cast<int>(report->stage)) + " " + std::to_string(report->storeUsed) +
           " " + std::to_string(report->accepted) + "\n";
    if (report->cells != nullptr)
        out.append(reinterpret_cast<const char *>(report->cells), sizeof(Cell) * static_cast<size_t>(report->cellCount));
    if (report->stats != nullptr) out.append(reinterpret_cast<const char *>(report->stats), sizeof(PageStats));
    if (report->groups != nullptr)
        out.append(reinterpret_cast<const char *>(report->groups),
                   sizeof(Group) * static_cast<size_t>(report->groupCount));
    for (const EngBlock *b = report->blocks; b != nullptr; b = b->next)
        out += std::to_string(b->left) + "," + std::to_string(b->top) + "," + std::to_string(b->right) + "," +
               std::to_string(b->bottom) + ";";
}

std::string WholeCall(const PageBits &page, const BlockRecord *blocks, bool pixelByPixel) {
    std::string trace;
    const EngineObserver observer = {&trace, &Record};
    EngineOptions options;
    options.observer = &observer;
    options.recognizerPath = "";
    options.pixelByPixel = pixelByPixel;
    MoveablePage block(page.bytes);
    ReleaseEngBlock(FindEngBlocks(block.handle(), page.width, page.height, blocks, &options));
    return trace;
}

// The same call on the page's rows rowStep bytes apart, the bytes between
// them all ink.
std::string WholeCallSpaced(const PageBits &page, const BlockRecord *blocks, int64_t rowStep) {
    std::string trace;
    const EngineObserver observer = {&trace, &Record};
    EngineOptions options;
    options.observer = &observer;
    options.recognizerPath = "";
    const size_t step = static_cast<size_t>(rowStep), stride = static_cast<size_t>(page.stride());
    std::vector<uint8_t> spaced(step * static_cast<size_t>(page.height - 1) + stride, 0xFF);
    for (size_t y = 0; y < static_cast<size_t>(page.height); ++y)
        memcpy(spaced.data() + y * step, page.bytes.data() + y * stride, stride);
    ReleaseEngBlock(FindEngBlocksInView(PageView{spaced.data(), page.width, page.height, rowStep}, blocks, &options));
    return trace;
}

// Glyph-like blocks of ink 3 to 60 columns wide (the runs measured a word a
// row), with gaps of blank rows inside some, light specks above and below,
// ink in the page's last columns and in every padding bit.
PageBits GlyphPage(Random *rng, int32_t width, int32_t height) {
    PageBits page(width, height);
    for (int k = rng->Range(1, 40); k > 0; --k) {
        const int32_t w = rng->Range(1, 60), h = rng->Range(1, 90);
        const int32_t left = rng->OneIn(8) ? width - rng->Range(1, w) : rng->Range(0, width - 1);
        const int32_t top = rng->OneIn(8) ? rng->Range(0, 2) : rng->OneIn(8) ? height - rng->Range(1, h)
                                                                               : rng->Range(0, height - 1);
        const int sparse = rng->Range(1, 6);
        const int32_t gap = rng->OneIn(3) ? rng->Range(0, h) : -1;
        for (int32_t y = top; y < top + h; ++y) {
            if (y == gap || y == gap + 1) continue;
            for (int32_t x = left; x < left + w; ++x)
                if (rng->OneIn(sparse)) page.Set(x, y);
        }
    }
    for (int k = rng->Range(0, 30); k > 0; --k) page.Set(rng->Range(0, width - 1), rng->Range(0, height - 1));
    if (width % 8 != 0)
        for (int32_t y = 0; y < height; ++y)
            page.bytes[static_cast<size_t>(y) * page.stride() + page.stride() - 1] |=
                static_cast<uint8_t>(0xFFu >> (width % 8));
    return page;
}

// Lines of one row, two rows, ordinary and very tall ones (a tenth of the
// height from 64 rows up, read the long way), at the page's top and bottom
// rows and past them; now and then a line repeated until the store is full.
PageLayout GlyphLayout(Random *rng, int32_t width, int32_t height) {
    PageLayout layout;
    for (int b = rng->Range(1, 3); b > 0; --b) {
        LayoutBlock block;
        block.left = rng->OneIn(3) ? rng->Range(-5, 3) : rng->Range(0, width - 1);
        block.right = rng->OneIn(3) ? width + rng->Range(-3, 5) : rng->Range(block.left + 1, width + 2);
        for (int l = rng->Range(1, 10); l > 0; --l) {
            LayoutLine line;
            switch (rng->Range(0, 5)) {
                case 0: line.top = rng->Range(0, 2); break;
                case 1: line.top = height - rng->Range(1, 12); break;
                default: line.top = rng->Range(-3, height - 1);
            }
            int32_t rows;
            switch (rng->Range(0, 6)) {
                case 0: rows = 0; break;
                case 1: rows = 1; break;
                case 2: rows = rng->Range(630, 700); break;
                default: rows = rng->Range(2, 120);
            }
            line.bottom = line.top + rows;
            const int copies = rng->OneIn(15) ? 40 : 1;
            for (int c = 0; c < copies; ++c) block.lines.push_back(line);
        }
        layout.blocks.push_back(block);
    }
    return layout;
}

TEST(PageWords, SingleReadsMatchThePixelDefinitions) {
    Random rng(7);
    for (int32_t width : {1, 7, 8, 9, 63, 64, 65, 127, 129, 200}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const int32_t height = 3;
        PageBits page = RandomPage(&rng, width, height);
        Extraction extraction(page, nullptr);  // a page and no layout: only the reads are used
        const CellExtractor &reader = extraction.extractor();
        for (int32_t y = -1; y <= height; ++y)
            for (int32_t x = -70; x < width + 70; ++x) {
                uint64_t expected = 0;
                for (int32_t i = 0; i < 64; ++i)
                    if (reader.PixelAt(x + i, y) != 0) expected |= 1ull << (63 - i);
                ASSERT_EQ(reader.RowBits(y, x), expected) << "x " << x << " y " << y;
                for (int32_t n : {-1, 0, 1, 3, 64, 65, 200}) {
                    ASSERT_EQ(reader.RowInkCount(x, y, n), reader.CountRowInk(x, y, n)) << x << "," << y << "," << n;
                    ASSERT_EQ(reader.RowHasInk(x, y, n), reader.CountRowInk(x, y, n) != 0);
                }
            }
    }
}

// The runs of set bits against FindRuns on the same bits as a 0/1 profile:
// words all set, all clear, alternating and random at every density, with
// counts on and off the word ends and bits past the count set.
TEST(PageWords, SetRunsMatchTheProfileRuns) {
    Random rng(5);
    for (int round = 0; round < 4000; ++round) {
        const int32_t count = round < 200 ? round : rng.Range(0, 320);
        uint64_t words[6];
        const int pattern = rng.Range(0, 4);
        for (uint64_t &word : words) {
            switch (pattern) {
                case 0: word = ~0ull; break;
                case 1: word = 0; break;
                case 2: word = rng.OneIn(2) ? 0xAAAAAAAAAAAAAAAAull : 0x5555555555555555ull; break;
                default: {
                    word = 0;
                    const int sparse = rng.Range(1, 8);
                    for (int bit = 0; bit < 64; ++bit)
                        if (!rng.OneIn(sparse)) word |= 1ull << bit;
                    if (pattern == 4) word = ~word;
                }
            }
        }
        std::vector<int32_t> profile(static_cast<size_t>(count) + 1, 0);
        for (int32_t i = 0; i < count; ++i) profile[static_cast<size_t>(i)] = (words[i / 64] >> (63 - i % 64)) & 1;
        std::vector<RowRun> expected(static_cast<size_t>(count) / 2 + 2), found(expected.size());
        const int32_t want = FindRuns(profile.data(), expected.data(), count + 1, 1);
        ASSERT_EQ(FindSetRuns(words, count, found.data()), want) << "round " << round;
        for (int32_t r = 0; r < want; ++r) {
            ASSERT_EQ(found[static_cast<size_t>(r)].start, expected[static_cast<size_t>(r)].start) << round << " run " << r;
            ASSERT_EQ(found[static_cast<size_t>(r)].end, expected[static_cast<size_t>(r)].end) << round << " run " << r;
        }
    }
}

TEST(PageWords, ExtractionMatchesThePixelDefinitions) {
    Random rng(2024);
    for (int round = 0; round < 3000; ++round) {
        const int32_t width = rng.OneIn(4) ? rng.Range(1, 16) : rng.Range(1, 200);
        const int32_t height = rng.Range(1, 220);
        const PageBits page = RandomPage(&rng, width, height);
        const PageLayout layout = RandomLayout(&rng, width, height);
        LinkedLayout records(layout);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(width) + " x " +
                     std::to_string(height) + " " + LayoutToJson(layout));
        Extraction words(page, records.first(), false, 0, round % 2 == 1);  // bitmaps deferred on odd rounds
        Extraction pixels(page, records.first(), true);
        ASSERT_EQ(Snapshot(words), Snapshot(pixels));
        if (round % 10 == 0) {
            ASSERT_EQ(WholeCall(page, records.first(), false), WholeCall(page, records.first(), true));
        }
    }
}

// The runs read a word a row, on glyph pages of widths on and off the 8- and
// 64-column marks, rows packed or spaced with ink between them, bitmaps
// written as cells are built or deferred and written afterwards: the same
// cells and store bytes as the per-pixel reads, and the same whole call
// (which defers the bitmaps to the shape test).
TEST(PageWords, NarrowRunsMatchThePixelDefinitions) {
    Random rng(31);
    for (int round = 0; round < 1200; ++round) {
        int32_t width = rng.Range(40, 700);
        if (rng.OneIn(4)) width = 64 * rng.Range(1, 9) + rng.Range(-1, 1);
        const int32_t height = rng.OneIn(6) ? rng.Range(1, 8) : rng.Range(9, 800);
        const PageBits page = GlyphPage(&rng, width, height);
        const PageLayout layout = GlyphLayout(&rng, width, height);
        LinkedLayout records(layout);
        const int64_t rowStep = rng.OneIn(2) ? page.stride() : page.stride() + rng.Range(1, 70);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(width) + " x " +
                     std::to_string(height) + " step " + std::to_string(rowStep) + " " + LayoutToJson(layout));
        Extraction words(page, records.first(), false, rowStep, round % 2 == 1);
        Extraction pixels(page, records.first(), true);
        ASSERT_EQ(Snapshot(words), Snapshot(pixels));
        if (round % 8 == 0) {
            ASSERT_EQ(WholeCallSpaced(page, records.first(), rowStep), WholeCall(page, records.first(), true));
        }
    }
}

// Runs of three columns a column apart: the page holds more than 5000 of them,
// so the cut in the middle of a line is reached by both reads; the store of a
// short page overflows on the way.
TEST(PageWords, TheRunLimitAndAFullStoreCutTheSameCells) {
    for (int32_t height : {4, 40}) {
        PageBits page(4 * 2600 + 5, height);
        for (int32_t x = 0; x + 3 <= page.width; x += 4) page.FillRect(x, 0, x + 3, height);
        PageLayout layout;
        layout.blocks.push_back({0, 0, page.width, {{0, height - 1}, {0, height - 1}, {1, height - 2}}});
        LinkedLayout records(layout);
        Extraction words(page, records.first());
        Extraction pixels(page, records.first(), true);
        EXPECT_EQ(RunsOf(words.extractor()).size(), static_cast<size_t>(kMaxColumnRuns));
        EXPECT_EQ(Snapshot(words), Snapshot(pixels));
        EXPECT_EQ(WholeCall(page, records.first(), false), WholeCall(page, records.first(), true));
    }
}

}  // namespace
