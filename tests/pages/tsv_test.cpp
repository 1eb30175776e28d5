// The TSV rows of a page, read back by a small reader of the format: every
// row twelve columns, numbers where numbers go, each word inside the line
// that holds it and numbered along it, text and confidence only where read.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "pipeline/tsv.h"

namespace {

using namespace engblock;
using namespace engblock::pipeline;
using engblock::pipeline::Box;

struct TsvRow {
    int level, page, block, par, line, word, left, top, width, height;
    std::string conf, text;
};

// Splits on tabs only: an empty last column is a column.
std::vector<std::string> Columns(const std::string &line) {
    std::vector<std::string> columns;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return columns;
        start = tab + 1;
    }
}

int Integer(const std::string &text) {
    char *end = nullptr;
    const long v = strtol(text.c_str(), &end, 10);
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not an integer: \"" << text << "\"";
    return static_cast<int>(v);
}

std::vector<TsvRow> ReadTsv(const std::string &text) {
    std::vector<TsvRow> rows;
    std::istringstream in(text);
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(line + "\n", kTsvHeader);
    while (std::getline(in, line)) {
        const std::vector<std::string> c = Columns(line);
        EXPECT_EQ(c.size(), 12u) << line;
        if (c.size() != 12) continue;
        TsvRow r;
        int *numbers[] = {&r.level, &r.page, &r.block, &r.par, &r.line, &r.word, &r.left, &r.top, &r.width, &r.height};
        for (int i = 0; i < 10; ++i) *numbers[i] = Integer(c[static_cast<size_t>(i)]);
        r.conf = c[10];
        r.text = c[11];
        rows.push_back(r);
    }
    EXPECT_TRUE(text.empty() || text.back() == '\n');
    return rows;
}

// Two blocks (the second of two lines) and rectangles in them, one given
// out of order and one between lines.
TsvPage SamplePage(bool read) {
    TsvPage page;
    page.pageNum = 3;
    page.width = 1000;
    page.height = 800;
    LayoutBlock first;
    first.left = 100, first.right = 500;
    first.lines = {LayoutLine{100, 139}};
    LayoutBlock second;
    second.left = 550, second.right = 950;
    second.lines = {LayoutLine{100, 139}, LayoutLine{160, 199}};
    page.layout.blocks = {first, second};
    const auto word = [read](Box box, float conf, const char *text) {
        TsvWord w;
        w.box = box;
        w.read = read;
        w.conf = conf;
        w.text = text;
        return w;
    };
    page.words = {word({300, 105, 380, 135}, 91.5f, "Wi-Fi"), word({120, 104, 200, 136}, 88.25f, "USB\t3"),
                  word({600, 150, 700, 171}, 70.0f, "2027"), word({560, 106, 620, 130}, 99.999f, "AI")};
    return page;
}

TEST(Tsv, RowsReadBackWithTheirNumbersBoxesAndNesting) {
    const std::vector<TsvRow> rows = ReadTsv(kTsvHeader + FormatTsv(SamplePage(false)));
    struct Expected {
        int level, block, par, line, word, left, top, width, height;
    } expected[] = {
        {1, 0, 0, 0, 0, 0, 0, 1000, 800},   // the page
        {2, 1, 0, 0, 0, 100, 100, 400, 40}, // block 1
        {4, 1, 1, 1, 0, 100, 100, 400, 40},
        {5, 1, 1, 1, 1, 120, 104, 80, 32},  // left to right
        {5, 1, 1, 1, 2, 300, 105, 80, 30},
        {2, 2, 0, 0, 0, 550, 100, 400, 100},
        {4, 2, 1, 1, 0, 550, 100, 400, 40},
        {5, 2, 1, 1, 1, 560, 106, 60, 24},
        {4, 2, 1, 2, 0, 550, 160, 400, 40},
        {5, 2, 1, 2, 1, 600, 150, 100, 21}, // overlaps the second line most
    };
    ASSERT_EQ(rows.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const TsvRow &r = rows[i];
        const Expected &e = expected[i];
        EXPECT_EQ(r.page, 3);
        EXPECT_EQ(r.level, e.level);
        EXPECT_EQ(r.block, e.block);
        EXPECT_EQ(r.par, e.par);
        EXPECT_EQ(r.line, e.line);
        EXPECT_EQ(r.word, e.word);
        EXPECT_EQ(r.left, e.left);
        EXPECT_EQ(r.top, e.top);
        EXPECT_EQ(r.width, e.width);
        EXPECT_EQ(r.height, e.height);
        EXPECT_EQ(r.conf, "-1");
        EXPECT_EQ(r.text, "");
    }
}

TEST(Tsv, ReadWordsCarryTextAndConfidenceOnTheirRowsOnly) {
    const std::vector<TsvRow> rows = ReadTsv(kTsvHeader + FormatTsv(SamplePage(true)));
    std::vector<std::string> words;
    for (const TsvRow &r : rows) {
        if (r.level != 5) {
            EXPECT_EQ(r.conf, "-1");
            EXPECT_EQ(r.text, "");
            continue;
        }
        words.push_back(r.conf + " " + r.text);
    }
    // The tab in "USB\t3" is a space, so the row keeps its columns.
    EXPECT_EQ(words, (std::vector<std::string>{"88.25 USB 3", "91.50 Wi-Fi", "100.00 AI", "70.00 2027"}));
}

TEST(Tsv, APageWithoutLinesListsItsRectanglesUnderNone) {
    TsvPage page;
    page.width = 50, page.height = 40;
    TsvWord w;
    w.box = Box{1, 2, 11, 22};
    page.words = {w};
    const std::vector<TsvRow> rows = ReadTsv(kTsvHeader + FormatTsv(page));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[0].page, 1);
    EXPECT_EQ(rows[1].level, 5);
    EXPECT_EQ(rows[1].block, 0);
    EXPECT_EQ(rows[1].word, 0);
    EXPECT_EQ(rows[1].height, 20);
}

}  // namespace
