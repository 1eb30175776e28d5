/*
 * page_source_images.cpp - the page source of the Linux build: the page
 * library (pages/) behind page_source.h.
 *
 *     CountPages, ReadPage   every image format and PDF, from a file or from
 *                            memory, grey and colour binarised; each file
 *                            read once (FileCache)
 *     ReadGivenLayout        hOCR or our JSON, told apart by the file
 *     ParseGivenLayout       the same from the layout's text
 *     TakeGivenLayout        the JSON layout, or the hOCR page's, checked
 *     StraightenWithLayout   a skewed page turned with its given layout
 *     CountTurnTally, JudgeTally, LeanOfTally, ChooseQuarterTally, PageLinesRunDown,
 *     PageLiesSideways, PageMayLieSideways, TurnPageQuarters
 *                      upside-down and sideways pages
 *                            (pages/orientation.h)
 *     FindPageLayout         straighten, then the projection or textlines finder
 *     ScaleEnginePage        the engine's page scaled down (pages/deskew.h)
 *     MeasureStrokes, ThinStrokes   stroke width, line height and thinning
 *                            (pages/binarise.h, pages/layout_finder.h)
 *     DrawOverlay            the overlay picture, in the format asked for
 *     CropRectangles         --crops
 *     ReadRectanglesText     --read: one Tesseract reader per thread
 *     ParsePageList, PickedPages   --pages
 *     PageMapping::ToInput   the page library's turn back
 */
#include "pipeline/page_source.h"

#include <math.h>
#include <stdio.h>
#include <sys/stat.h>

#include <list>
#include <mutex>

#include <leptonica/allheaders.h>

#include "pages/crop.h"
#include "pages/deskew.h"
#include "pages/hocr.h"
#include "pages/image_file.h"
#include "pages/layout_finder.h"
#include "pages/orientation.h"
#include "pages/overlay.h"
#include "pages/page_ranges.h"
#include "pages/pdf.h"
#include "pages/read_text.h"
#include "pages/straight_layout.h"

namespace engblock {
namespace pipeline {

const bool kReadsImages = true;
const bool kReadsText = pages::kReadTextBuilt;
const int kMinPdfDpi = pages::kMinPdfDpi, kMaxPdfDpi = pages::kMaxPdfDpi;

struct HocrLayout {
    pages::HocrDocument document;
};

struct PagePicture {
    pages::PixPtr pix;
};

namespace {

// The page library's transform and the pipeline's mapping share their fields
// (host/page_geometry.h): each is the other's fields with its own calls.
pages::PageTransform ToPages(const PageMapping &m) {
    pages::PageTransform t;
    static_cast<PageGeometry &>(t) = m;
    return t;
}

PageMapping FromPages(const pages::PageTransform &t) {
    PageMapping m;
    static_cast<PageGeometry &>(m) = t;
    return m;
}

pages::LayoutFinder ToPages(LayoutFinder finder) {
    return finder == LayoutFinder::Textlines ? pages::LayoutFinder::Textlines : pages::LayoutFinder::Projection;
}



// The first bytes of file (fewer when it is shorter); false when it cannot
// be read, whose reason the page reader then gives.
bool ReadHead(const std::string &file, std::string *head) {
    FILE *f = fopen(file.c_str(), "rb");
    if (f == nullptr) return false;
    char buffer[8];
    const size_t n = fread(buffer, 1, sizeof buffer, f);
    fclose(f);
    head->assign(buffer, n);
    return true;
}

}  // namespace

Box PageMapping::ToInput(const Box &box) const { return ToPages(*this).ToInput(box); }

bool ParseLayoutFinder(const std::string &name, LayoutFinder *finder) {
    pages::LayoutFinder found;
    if (!pages::ParseLayoutFinder(name, &found)) return false;
    *finder = found == pages::LayoutFinder::Textlines ? LayoutFinder::Textlines : LayoutFinder::Projection;
    return true;
}

namespace {

/*
 * FileCache: the files whose pages are read from one copy.
 * Notes
 *   1. A file that is not a regular one (a pipe, process substitution,
 *      /dev/stdin) can be read only once: it is read when its pages are
 *      counted and kept, pinned, for the run.
 *   2. A multi-page TIFF is read once by the first of its pages to be
 *      worked on and kept for the others (the workers share it), with
 *      where each page's directory lies: its pages take linear time.
 *   3. At most kUnpinned such files are kept; the one used longest ago goes
 *      first, so memory holds a few files, whatever the batch.
 */
class FileCache {
public:
    std::shared_ptr<const pages::ImageBytes> Find(const std::string &file) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->file != file) continue;
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().image;
        }
        return nullptr;
    }
    void Keep(const std::string &file, std::shared_ptr<const pages::ImageBytes> image, bool pinned) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry &e : entries_)
            if (e.file == file) return;
        entries_.push_front(Entry{file, std::move(image), pinned});
        size_t unpinned = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!it->pinned && ++unpinned > kUnpinned) {
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    static constexpr size_t kUnpinned = 8;
    struct Entry {
        std::string file;
        std::shared_ptr<const pages::ImageBytes> image;
        bool pinned;
    };
    std::mutex mutex_;
    std::list<Entry> entries_;
};

FileCache &Files() {
    static FileCache cache;
    return cache;
}

// The most a file read into memory may hold: a page's budget twice over,
// which no page of the budget needs, for a pipe that may never end.
constexpr uint64_t kMaxFileBytes = 2 * static_cast<uint64_t>(pages::kMaxPageBytes);

bool IsRegularFile(const std::string &file) {
    struct stat st;
    return stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

}  // namespace

bool CountPages(const std::string &file, const std::string *bytes, int *count, std::string *error) {
    if (bytes != nullptr) {
        if (pages::LooksLikePdf(bytes->data(), bytes->size()))
            return pages::CountPdfPagesInMemory(*bytes, file, count, error);
        return pages::CountImagePagesInMemory(*bytes, file, count, error);
    }
    if (IsRegularFile(file)) {
        std::string head;
        if (ReadHead(file, &head) && pages::LooksLikePdf(head.data(), head.size()))
            return pages::CountPdfPages(file, count, error);
        return pages::CountImagePages(file, count, error);
    }
    auto image = std::make_shared<pages::ImageBytes>();
    if (!pages::LoadImageBytes(file, kMaxFileBytes, image.get(), error)) return false;
    Files().Keep(file, image, true);
    if (pages::LooksLikePdf(image->bytes.data(), image->bytes.size()))
        return pages::CountPdfPagesInMemory(image->bytes, file, count, error);
    return pages::CountImageBytes(file, *image, count, error);
}

const int64_t kPagesInFlightBytes = pages::kMaxPageBytes;

/*
 * ReadPage: a page of an image file or a PDF.
 * Notes
 *   1. A PDF is told by its first bytes, whatever its name; its page is
 *      binarised as every other page is, and *read gets its resolution.
 *   2. An image file's bytes come from the file cache when they are kept
 *      there (a pipe, a multi-page TIFF), else from the file, read once.
 *   3. With keepPicture the picture as read (before binarising) is kept for
 *      crops and reading, decoded again from the same bytes.
 */
bool ReadPage(const std::string &file, const std::string *bytes, int index, const PageReading &how, PageImage *page,
              PageRead *read, std::string *error, const std::function<void(int64_t)> &admit) {
    pages::Binarisation binarise;
    binarise.threshold = how.threshold;
    binarise.grey = &read->grey;
    std::shared_ptr<const pages::ImageBytes> image;
    if (bytes == nullptr) {
        image = Files().Find(file);
        if (image != nullptr) bytes = &image->bytes;
    }
    bool pdf = false;
    if (bytes != nullptr) {
        pdf = pages::LooksLikePdf(bytes->data(), bytes->size());
    } else {
        std::string head;
        pdf = ReadHead(file, &head) && pages::LooksLikePdf(head.data(), head.size());
    }
    if (!pdf) {
        bool ok;
        if (image != nullptr) {
            ok = pages::ReadImagePageFrom(file, *image, index, binarise, page, error, &read->decoded, admit);
        } else if (bytes != nullptr) {
            ok = pages::ReadImagePageInMemory(*bytes, file, index, binarise, page, error, &read->decoded);
        } else {
            auto loaded = std::make_shared<pages::ImageBytes>();
            if (!pages::LoadImageBytes(file, kMaxFileBytes, loaded.get(), error)) return false;
            if (loaded->tiffPages.size() > 1) Files().Keep(file, loaded, false);
            image = loaded;
            bytes = &image->bytes;
            ok = pages::ReadImagePageFrom(file, *image, index, binarise, page, error, &read->decoded, admit);
        }
        if (!ok) return false;
        if (how.keepPicture) {
            auto picture = std::make_shared<PagePicture>();
            picture->pix = pages::ReadPictureInMemory(*bytes, index);
            if (!picture->pix) picture->pix = pages::PixFromPage(*page);
            read->picture = picture;
        }
        return true;
    }
    pages::PdfOptions options;
    options.dpi = how.dpi;
    pages::PdfPage pdfPage;
    const bool ok = bytes != nullptr ? pages::ReadPdfPageInMemory(*bytes, file, index, options, &pdfPage, error)
                                     : pages::ReadPdfPage(file, index, options, &pdfPage, error);
    if (!ok) return false;
    pages::PixPtr binary = pages::BinarisePix(pdfPage.pix.get(), binarise);
    std::string why;
    if (!binary || !pages::PageFromPix(binary.get(), page, &why)) {
        *error = file + ":" + std::to_string(index) + ": cannot binarise the page";
        return false;
    }
    read->dpi = pdfPage.dpiX;
    read->decoded = true;
    if (how.keepPicture) {
        auto picture = std::make_shared<PagePicture>();
        picture->pix = std::move(pdfPage.pix);
        read->picture = picture;
    }
    return true;
}

bool ReadGivenLayout(const std::string &path, GivenLayout *layout, std::string *error) {
    std::string text;
    if (!ReadWholeFile(path, &text, error, kMaxLayoutBytes)) return false;
    std::string why;
    if (pages::LooksLikeHocr(path, text)) {
        auto hocr = std::make_shared<HocrLayout>();
        if (!pages::ParseHocr(text, &hocr->document, &why)) {
            *error = path + ": " + why;
            return false;
        }
        layout->hocr = hocr;
        return true;
    }
    if (!ParseLayout(text, &layout->json, &why)) {
        *error = path + ": " + why;
        return false;
    }
    return true;
}

bool ParseGivenLayout(const std::string &text, GivenLayout *layout, std::string *error) {
    if (pages::LooksLikeHocr("", text)) {
        auto hocr = std::make_shared<HocrLayout>();
        if (!pages::ParseHocr(text, &hocr->document, error)) return false;
        layout->hocr = hocr;
        return true;
    }
    return ParseLayout(text, &layout->json, error);
}

bool TakeGivenLayout(const GivenLayout &given, const std::string &file, int index, const PageImage &page,
                     PageLayout *layout, std::string *why) {
    if (given.hocr)
        return pages::CheckHocrSource(given.hocr->document, index, file, index, why) &&
               pages::HocrPageLayout(given.hocr->document, index, page, layout, why);
    *layout = given.json;
    return true;
}

/*
 * StraightenWithLayout: the page measured, and turned with its layout when
 * the finder's straightening would turn it.
 * Notes
 *   1. The hOCR's own line boxes are carried (a line narrower than its
 *      block keeps its own columns for its ink); a JSON line is the rows
 *      across its block.
 *   2. The warning's angle is the measured one, to two places.
 */
bool StraightenWithLayout(const std::string &label, const std::string &file, const GivenLayout &given, int index,
                          const PageImage &page,
                          PageImage *work, PageLayout *layout, PageMapping *mapping, std::string *warning,
                          std::string *why) {
    const pages::Skew skew = pages::MeasureSkew(page);
    if (!pages::WorthStraightening(skew)) {
        if (fabs(skew.degrees) >= pages::kMinDeskewAngle) {
            char angle[32];
            snprintf(angle, sizeof angle, "%.2f", skew.degrees);
            *warning = label + ": the page may be skewed (a turn of " + angle +
                       " degrees would straighten it) but the measure is too unsure; the page and its layout are"
                       " taken as they are";
        }
        *work = page;
        return TakeGivenLayout(given, file, index, page, layout, why);
    }
    std::vector<pages::BoxedBlock> blocks;
    if (given.hocr) {
        pages::HocrPage hocrPage;
        if (!pages::CheckHocrSource(given.hocr->document, index, file, index, why) ||
            !pages::HocrPageFor(given.hocr->document, index, page, &hocrPage, why))
            return false;
        for (const pages::HocrBlock &b : hocrPage.blocks) {
            pages::BoxedBlock block;
            block.box = b.haveBox || b.lines.empty() ? b.box : b.lines.front();
            block.lines = b.lines;
            blocks.push_back(std::move(block));
        }
    } else {
        blocks = pages::BoxedBlocksOfLayout(given.json);
    }
    pages::PageTransform transform;
    if (!pages::TurnPage(page, skew.degrees, work, &transform)) {
        *why = "out of memory while straightening the page";
        return false;
    }
    pages::StraightenLayout(blocks, transform, *work, layout);
    *mapping = FromPages(transform);
    return true;
}

TurnTally CountTurnTally(const PageImage &page, const PageLayout &layout, const std::vector<Box> &words) {
    const pages::TurnCues cues = pages::CountCues(page, layout, words);
    const pages::TurnVotes &marks = cues.marks, &letters = cues.letters;
    TurnTally tally;
    tally.marksUpright = marks.upright;
    tally.marksTurned = marks.turned;
    tally.marksAside = marks.aside;
    tally.lettersUpright = letters.upright;
    tally.lettersTurned = letters.turned;
    return tally;
}

namespace {

pages::TurnCues CuesOf(const TurnTally &tally) {
    pages::TurnCues cues;
    cues.marks.upright = tally.marksUpright;
    cues.marks.turned = tally.marksTurned;
    cues.marks.aside = tally.marksAside;
    cues.letters.upright = tally.lettersUpright;
    cues.letters.turned = tally.lettersTurned;
    return cues;
}

HalfTurn FromVerdict(pages::TurnVerdict verdict) {
    switch (verdict) {
        case pages::TurnVerdict::Upright: return HalfTurn::Upright;
        case pages::TurnVerdict::Turned: return HalfTurn::Turned;
        default: return HalfTurn::Unsure;
    }
}

}  // namespace

HalfTurn JudgeTally(const TurnTally &tally) { return FromVerdict(pages::JudgeCues(CuesOf(tally))); }

HalfTurn LeanOfTally(const TurnTally &tally) { return FromVerdict(pages::LeanOfCues(CuesOf(tally))); }

QuarterChoice ChooseQuarterTally(const TurnTally &quarter, const TurnTally *threeQuarters) {
    const pages::TurnCues other = threeQuarters == nullptr ? pages::TurnCues() : CuesOf(*threeQuarters);
    switch (pages::ChooseQuarterTurn(CuesOf(quarter), threeQuarters == nullptr ? nullptr : &other)) {
        case pages::QuarterTurn::Quarter: return QuarterChoice::Quarter;
        case pages::QuarterTurn::ThreeQuarters: return QuarterChoice::ThreeQuarters;
        case pages::QuarterTurn::TryThreeQuarters: return QuarterChoice::TryThreeQuarters;
        default: return QuarterChoice::Neither;
    }
}

bool PageLinesRunDown(const PageImage &page) { return pages::LooksVertical(page); }

bool PageLiesSideways(const PageImage &page) { return pages::LiesSideways(page); }

bool PageMayLieSideways(const PageImage &page) { return pages::MayLieSideways(page); }

bool TurnPageQuarters(const PageImage &page, int32_t quarters, PageImage *out) {
    *out = pages::TurnQuarters(page, quarters);
    const bool across = (quarters & 1) != 0;
    return out->width == (across ? page.height : page.width) && out->height == (across ? page.width : page.height);
}

bool FindPageLayout(const std::string &label, LayoutFinder finder, bool deskew, const PageImage &page,
                    PageImage *work, PageLayout *layout, PageMapping *mapping, std::string *warning,
                    std::string *error) {
    if (pages::LooksVertical(page))
        *warning = label +
                   ": the text does not run in horizontal lines (vertical text, or a page turned by 90 degrees?);"
                   " the layout found may be poor";
    if (deskew) {
        pages::Skew skew;
        pages::PageTransform transform;
        if (!pages::StraightenPage(page, work, &transform, &skew)) {
            *error = label + ": out of memory while straightening the page";
            return false;
        }
        *mapping = FromPages(transform);
    } else {
        *work = page;
    }
    std::string why;
    if (!pages::FindLayout(ToPages(finder), *work, layout, &why)) {
        *error = label + ": " + why;
        return false;
    }
    if (finder == LayoutFinder::Projection) pages::AddLineMargin(*work, pages::kFoundLineMargin, layout);
    return true;
}

bool ScaleEnginePage(const PageImage &page, double scale, PageImage *out, PageMapping *mapping) {
    pages::PageTransform transform = ToPages(*mapping);
    if (!pages::ScalePageDown(page, scale, out, &transform)) return false;
    *mapping = FromPages(transform);
    return true;
}

void MeasureStrokes(const PageImage &page, int32_t *stroke, int32_t *line) {
    *stroke = pages::MedianInkRun(page);
    *line = pages::LineHeight(page);
}

bool ThinStrokes(const PageImage &page, int32_t pixels, PageImage *out) {
    return pages::ThinInk(page, pixels, out);
}

bool PictureFormatFor(const std::string &path, PictureFormat *format, std::string *error) {
    pages::OverlayFormat f;
    if (!pages::OverlayFormatFor(path, &f, error)) return false;
    *format = f == pages::OverlayFormat::Jpeg ? PictureFormat::Jpeg
              : f == pages::OverlayFormat::Tiff ? PictureFormat::Tiff
                                                : PictureFormat::Png;
    return true;
}

bool DrawOverlay(const PageImage &page, const std::vector<Box> &lines, const std::vector<Box> &blocks,
                 const std::vector<OverlayCell> &cells, bool showCells, PictureFormat format, std::string *bytes,
                 std::string *error) {
    pages::OverlayContent content;
    content.lines = lines;
    content.blocks = blocks;
    content.showCells = showCells;
    for (const OverlayCell &c : cells) {
        pages::OverlayCell cell;
        cell.box = c.box;
        cell.kind = c.kind;
        content.cells.push_back(cell);
    }
    const pages::OverlayFormat f = format == PictureFormat::Jpeg ? pages::OverlayFormat::Jpeg
                                   : format == PictureFormat::Tiff ? pages::OverlayFormat::Tiff
                                                                   : pages::OverlayFormat::Png;
    return pages::RenderOverlay(page, content, f, bytes, error);
}

bool CropRectangles(const PagePicture &picture, const std::vector<Box> &boxes, std::vector<std::string> *pngs,
                    std::string *error) {
    pngs->clear();
    for (const Box &box : boxes) {
        pngs->emplace_back();
        if (!pages::CropPng(picture.pix.get(), box, &pngs->back(), error)) return false;
    }
    return true;
}

namespace {

// This thread's reader, opened at its first use; null with *error when it
// cannot be had.
pages::LineReader *ThreadReader(std::string *error) {
    thread_local std::unique_ptr<pages::LineReader> reader;
    thread_local std::string failure;
    if (!reader && failure.empty()) {
        reader = pages::LineReader::Open(&failure);
        if (!reader && failure.empty()) failure = "the text reader cannot be opened";
    }
    if (!reader) *error = failure;
    return reader.get();
}

}  // namespace

bool CheckTextReader(std::string *error) { return ThreadReader(error) != nullptr; }

bool ReadRectanglesText(const PagePicture &picture, const std::vector<Box> &boxes, double dpi,
                        std::vector<TextRead> *texts, std::string *error) {
    pages::LineReader *reader = ThreadReader(error);
    if (reader == nullptr) return false;
    std::vector<pages::ReadLine> lines;
    if (!pages::ReadRectangles(reader, picture.pix.get(), boxes, static_cast<int>(dpi + 0.5), &lines, error))
        return false;
    texts->clear();
    for (const pages::ReadLine &line : lines) {
        TextRead t;
        t.text = line.text;
        t.conf = line.conf;
        texts->push_back(t);
    }
    return true;
}

bool ParsePageList(const std::string &text, std::vector<PageRange> *ranges, std::string *error) {
    std::vector<pages::PageRange> parsed;
    if (!pages::ParsePageRanges(text, &parsed, error)) return false;
    for (const pages::PageRange &r : parsed) ranges->push_back(PageRange{r.first, r.last});
    return true;
}

std::vector<int> PickedPages(const std::vector<PageRange> &ranges, int pageCount) {
    std::vector<pages::PageRange> stretches;
    for (const PageRange &r : ranges) {
        pages::PageRange p;
        p.first = r.first;
        p.last = r.last;
        stretches.push_back(p);
    }
    return pages::SelectPages(stretches, pageCount);
}

}  // namespace pipeline
}  // namespace engblock
