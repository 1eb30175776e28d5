// Which way up a page lies (pages/orientation): drawn pages of glyphs with
// more strokes across than down and full stops in the lower left of their
// glyph box, as they lie and turned by each quarter turn, and a page of the
// same glyphs set in columns with their stops in the top right.
#include <gtest/gtest.h>

#include <string>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "pages/orientation.h"

namespace {

using namespace engblock;
using namespace engblock::pages;

constexpr int32_t kCell = 24;   // a glyph box, with its spacing
constexpr int32_t kGlyph = 20;  // the glyph's ink
constexpr int32_t kPitch = 40;  // line to line

// A glyph at (x, y): three strokes across, one down (as 王 has).
void Glyph(DrawnPage *page, int32_t x, int32_t y) {
    for (int32_t i = 0; i < 3; ++i) page->Fill(x, y + i * 9, x + kGlyph, y + i * 9 + 2);
    page->Fill(x + 9, y, x + 11, y + kGlyph);
}

// Lines of 16 boxes, every fifth box a full stop after its glyph (3 x 3, in
// the lower left); the layout one block of those lines.
DrawnPage Horizontal(PageLayout *layout, int32_t *stops) {
    DrawnPage page(16 * kCell + 40, 10 * kPitch + 40);
    LayoutBlock block;
    block.left = 10;
    block.right = page.width - 10;
    *stops = 0;
    for (int32_t line = 0; line < 10; ++line) {
        const int32_t y = 20 + line * kPitch;
        for (int32_t i = 0; i < 16; ++i) {
            const int32_t x = 20 + i * kCell;
            if (i % 5 == 4) {
                page.Fill(x, y + kGlyph - 3, x + 3, y + kGlyph);
                ++*stops;
            } else {
                Glyph(&page, x, y);
            }
        }
        LayoutLine l;
        l.top = y - 2;
        l.bottom = y + kGlyph + 1;
        block.lines.push_back(l);
    }
    layout->blocks.push_back(block);
    return page;
}

// The same glyphs in 10 columns read top to bottom, right to left, every
// fifth box a stop in the top right; *across is the layout of its turn by
// 90° clockwise, where the columns run across (the first column on top).
DrawnPage Vertical(PageLayout *across) {
    DrawnPage page(10 * kPitch + 40, 16 * kCell + 40);
    LayoutBlock block;
    block.left = 10;
    block.right = page.height - 10;
    for (int32_t column = 0; column < 10; ++column) {
        const int32_t x = page.width - 20 - kGlyph - column * kPitch;
        for (int32_t i = 0; i < 15; ++i) {
            const int32_t y = 20 + (column * 7) % kCell + i * kCell;  // rows not all in step
            if (i % 5 == 4) page.Fill(x + kGlyph - 3, y, x + kGlyph, y + 3);
            else Glyph(&page, x, y);
        }
        // Turned clockwise, column x runs across at row x of the turn.
        LayoutLine l;
        l.top = x - 2;
        l.bottom = x + kGlyph + 1;
        block.lines.insert(block.lines.begin(), l);
    }
    across->blocks.push_back(block);
    return page;
}

// The layout of a page turned by 180° (w x h before the turn).
PageLayout HalfTurned(const PageLayout &layout, int32_t w, int32_t h) {
    PageLayout out;
    for (const LayoutBlock &b : layout.blocks) {
        LayoutBlock block;
        block.left = w - b.right;
        block.right = w - b.left;
        for (auto l = b.lines.rbegin(); l != b.lines.rend(); ++l) {
            LayoutLine line;
            line.top = h - 1 - l->bottom;
            line.bottom = h - 1 - l->top;
            block.lines.push_back(line);
        }
        out.blocks.push_back(block);
    }
    return out;
}

// Each way a horizontal page can lie, and a vertical page: the strokes and
// lines tell the quarter turns (and vertical text) apart, the stops upright
// from upside down; vertical text's stops, its page turned, lie aside.
TEST(PageOrientation, EachTurnOfAPageAndAPageOfVerticalText) {
    PageLayout layout;
    int32_t stops = 0;
    const DrawnPage upright = Horizontal(&layout, &stops);
    ASSERT_EQ(stops, 30);
    struct Case {
        int32_t quarters;
        bool sideways;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE("turned by " + std::to_string(90 * c.quarters));
        const PageImage page = TurnQuarters(upright, c.quarters);
        ASSERT_EQ(page.width, c.quarters % 2 ? upright.height : upright.width);
        EXPECT_EQ(LiesSideways(page), c.sideways);
        EXPECT_EQ(MayLieSideways(page), c.sideways);
        EXPECT_EQ(LineBalance(page) > 1, c.sideways);
    }
    EXPECT_GT(StrokeBalance(upright), 1.5);

    // Upright the stops vote upright; the half turn, with its layout, turned.
    const TurnVotes up = CountMarkVotes(upright, layout);
    EXPECT_EQ(up.upright, stops);
    EXPECT_EQ(up.turned, 0);
    EXPECT_EQ(up.aside, 0);
    const TurnVotes down = CountMarkVotes(TurnQuarters(upright, 2), HalfTurned(layout, upright.width, upright.height));
    EXPECT_EQ(down.upright, 0);
    EXPECT_EQ(down.turned, stops);
    EXPECT_FALSE(MarksLieAside(up));
    // The glyphs' own strokes at the head or foot of the line are no marks:
    // the rest of their box is ink.
    const DrawnPage none = Horizontal(&layout, &stops);
    PageLayout one;
    one.blocks.push_back(LayoutBlock{0, 10, 20 + 4 * kCell - 2, {layout.blocks[0].lines[0]}});
    EXPECT_EQ(CountMarkVotes(none, one).upright + CountMarkVotes(none, one).turned, 0);
    // An opening quote (two marks side by side at the head, nearer the glyph
    // after them) is no mark; the stop after that glyph still votes.
    DrawnPage quoted(8 * kCell, 60);
    Glyph(&quoted, 10, 20);
    quoted.Fill(10 + kCell + 8, 20, 10 + kCell + 11, 23);
    quoted.Fill(10 + kCell + 13, 20, 10 + kCell + 16, 23);
    Glyph(&quoted, 10 + 2 * kCell, 20);
    quoted.Fill(10 + 3 * kCell, 20 + kGlyph - 3, 10 + 3 * kCell + 3, 20 + kGlyph);
    Glyph(&quoted, 10 + 4 * kCell, 20);
    PageLayout quotedLine;
    quotedLine.blocks.push_back(LayoutBlock{0, 0, quoted.width, {LayoutLine{10, 50}}});
    const TurnVotes quote = CountMarkVotes(quoted, quotedLine);
    EXPECT_EQ(quote.upright, 1);
    EXPECT_EQ(quote.turned + quote.aside, 0);

    // A scan's specks and pieces of glyphs at the foot are no stops: a dot
    // under the stroke width, a piece of a stroke (7 x 2), a dot squeezed
    // between two glyphs. The stop with room after it still votes.
    // Each with room after it but the squeezed dot, so each rule is needed.
    DrawnPage scan(12 * kCell, 60);
    Glyph(&scan, 10, 20);
    scan.Set(10 + kGlyph + 1, 20 + kGlyph - 1);
    Glyph(&scan, 10 + 3 * kCell, 20);
    scan.Fill(10 + 3 * kCell + kGlyph + 1, 20 + kGlyph - 2, 10 + 3 * kCell + kGlyph + 8, 20 + kGlyph);
    Glyph(&scan, 10 + 6 * kCell, 20);
    scan.Fill(10 + 6 * kCell + kGlyph + 1, 20 + kGlyph - 3, 10 + 6 * kCell + kGlyph + 4, 20 + kGlyph);
    Glyph(&scan, 10 + 6 * kCell + kGlyph + 7, 20);
    Glyph(&scan, 10 + 9 * kCell, 20);
    scan.Fill(10 + 9 * kCell + kGlyph + 1, 20 + kGlyph - 3, 10 + 9 * kCell + kGlyph + 4, 20 + kGlyph);
    PageLayout scanLine;
    scanLine.blocks.push_back(LayoutBlock{0, 0, scan.width, {LayoutLine{10, 50}}});
    const TurnVotes specks = CountMarkVotes(scan, scanLine);
    EXPECT_EQ(specks.upright, 1);
    EXPECT_EQ(specks.turned + specks.aside, 0);

    // Vertical text: lines down, glyphs upright, never sideways; turned by
    // 90° its stops lie at the foot nearer the glyph after them: aside.
    PageLayout across;
    const DrawnPage vertical = Vertical(&across);
    EXPECT_GT(LineBalance(vertical), 1);
    EXPECT_GT(StrokeBalance(vertical), 1.5);
    EXPECT_FALSE(LiesSideways(vertical));
    EXPECT_FALSE(MayLieSideways(vertical));
    const TurnVotes aside = CountMarkVotes(TurnQuarters(vertical, 1), across);
    EXPECT_EQ(aside.aside, 30);
    EXPECT_EQ(aside.upright + aside.turned, 0);
    EXPECT_TRUE(MarksLieAside(aside));
    // Four quarter turns are the page.
    EXPECT_EQ(TurnQuarters(TurnQuarters(vertical, 1), 3).bits, vertical.bits);
}

// A glyph turned by a quarter turn: one stroke across, three down.
void TallGlyph(DrawnPage *page, int32_t x, int32_t y) {
    for (int32_t i = 0; i < 3; ++i) page->Fill(x + i * 9, y, x + i * 9 + 2, y + kGlyph);
    page->Fill(x, y + 9, x + kGlyph, y + 11);
}

// 8 lines of `glyphs` glyphs (across as Glyph's, or tall), each followed by
// `stems` Latin stems (2 x 16, as l and i have) and `bars` short strokes
// across (10 x 2, as Hangul's parts under its vowels).
DrawnPage Mixed(bool tall, int32_t glyphs, int32_t stems, int32_t bars) {
    const int32_t cell = kCell + 5 * stems + 13 * bars;
    DrawnPage page(glyphs * cell + 40, 8 * kPitch + 40);
    for (int32_t line = 0; line < 8; ++line) {
        const int32_t y = 20 + line * kPitch;
        for (int32_t i = 0; i < glyphs; ++i) {
            const int32_t x = 20 + i * cell;
            if (tall) TallGlyph(&page, x, y);
            else Glyph(&page, x, y);
            for (int32_t k = 0; k < stems; ++k) page.Fill(x + kCell + 5 * k, y + 4, x + kCell + 5 * k + 2, y + 20);
            for (int32_t k = 0; k < bars; ++k)
                page.Fill(x + kCell + 5 * stems + 13 * k, y + 10, x + kCell + 5 * stems + 13 * k + 10, y + 12);
        }
    }
    return page;
}

// The ideographs' strokes tell a turned page whose Latin stems pull the
// page's strokes the other way; a page whose strokes lie across plainly (as
// Hangul's, whose syllables stand tall) is not judged by its ideographs.
TEST(PageOrientation, IdeographsJudgeAPageOfMuchLatin) {
    struct Case {
        const char *page;
        bool tall;
        int32_t glyphs, stems, bars, quarters;
        double pageLow, pageHigh;  // where StrokeBalance lies
        bool ideographsAcross;     // IdeographBalance above 1
        bool sideways;             // GlyphsLieSideways
    };
    const Case cases[] = {
        {"much Latin, upright", false, 8, 3, 0, 0, 0.85, 0.99, true, true},  // the page's strokes alone
        {"much Latin, turned", false, 8, 3, 0, 1, 1.0, 1.2, false, true},
        {"much Latin, turned back", false, 8, 3, 0, 3, 1.0, 1.2, false, true},
        {"tall syllables, strokes across plainly", true, 8, 0, 8, 0, 1.2, 1.6, false, false},
        {"tall syllables, strokes barely across", true, 8, 0, 6, 0, 1.0, 1.2, false, true},
        {"ideographs only", false, 8, 0, 0, 0, 1.5, 4.0, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const PageImage page = TurnQuarters(Mixed(c.tall, c.glyphs, c.stems, c.bars), c.quarters);
        const double balance = StrokeBalance(page);
        EXPECT_GT(balance, c.pageLow);
        EXPECT_LT(balance, c.pageHigh);
        EXPECT_EQ(IdeographBalance(page) > 1, c.ideographsAcross);
        EXPECT_EQ(GlyphsLieSideways(page), c.sideways);
        // Lines across never lie sideways; turned, they run down.
        EXPECT_EQ(LiesSideways(page), c.sideways && c.quarters % 2 == 1);
    }
    // Too few glyphs of one size to tell: 1.
    EXPECT_EQ(IdeographBalance(Mixed(false, 2, 3, 0)), 1.0);
}

// The marks settle first; the letters only when the marks do not lean the
// other way; a lean follows the marks once they are enough to judge.
TEST(PageOrientation, MarksComeBeforeLetters) {
    struct Case {
        int32_t marksUp, marksDown, lettersUp, lettersDown;
        TurnVerdict verdict, lean;
    };
    const Case cases[] = {
        {16, 0, 40, 50, TurnVerdict::Upright, TurnVerdict::Upright},  // Hangul's false finds lean turned
        {0, 12, 9, 3, TurnVerdict::Turned, TurnVerdict::Turned},
        {2, 1, 0, 20, TurnVerdict::Unsure, TurnVerdict::Turned},      // the letters, against the marks' lean
        {0, 2, 0, 20, TurnVerdict::Turned, TurnVerdict::Turned},
        {0, 2, 0, 0, TurnVerdict::Unsure, TurnVerdict::Turned},       // too few, yet leaning: worth a try
        {4, 4, 30, 2, TurnVerdict::Upright, TurnVerdict::Upright},
        {0, 0, 0, 0, TurnVerdict::Unsure, TurnVerdict::Unsure},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.marksUp) + "/" + std::to_string(c.marksDown) + " " +
                     std::to_string(c.lettersUp) + "/" + std::to_string(c.lettersDown));
        TurnCues cues;
        cues.marks.upright = c.marksUp;
        cues.marks.turned = c.marksDown;
        cues.letters.upright = c.lettersUp;
        cues.letters.turned = c.lettersDown;
        EXPECT_EQ(JudgeCues(cues), c.verdict);
        EXPECT_EQ(LeanOfCues(cues), c.lean);
    }
}

// Which quarter turn is kept: the 90° pass settling upright; otherwise the
// pass that leans upright when its half turn (the other) leans turned and
// both settle it, either way round; never a pass whose marks lie aside.
TEST(PageOrientation, TheQuarterTurnKeptEitherWayRound) {
    struct Case {
        const char *page;
        TurnVotes quarterMarks, quarterLetters;
        bool made;  // the 270° pass made
        TurnVotes threeMarks, threeLetters;
        QuarterTurn choice;
    };
    const TurnVotes none;
    const Case cases[] = {
        {"90 settles", {20, 0, 0}, none, false, none, none, QuarterTurn::Quarter},
        {"vertical text, turned", {1, 0, 12}, none, false, none, none, QuarterTurn::Neither},
        {"nothing to tell", none, none, false, none, none, QuarterTurn::Neither},
        {"90 leans upright: 270 wanted", {4, 0, 0}, none, false, none, none, QuarterTurn::TryThreeQuarters},
        {"90 leans upright, 270 turned", {4, 0, 0}, none, true, {0, 4, 0}, none, QuarterTurn::Quarter},
        {"90 leans turned, 270 upright", {0, 4, 0}, none, true, {4, 0, 0}, none, QuarterTurn::ThreeQuarters},
        {"letters alone, 270 upright", none, {2, 9}, true, none, {9, 2}, QuarterTurn::ThreeQuarters},
        {"both lean turned", {0, 4, 0}, none, true, {0, 4, 0}, none, QuarterTurn::Neither},
        {"270 lies aside", {0, 4, 0}, none, true, {4, 0, 9}, none, QuarterTurn::Neither},
        {"too few together", {2, 1, 0}, none, true, {1, 2, 0}, none, QuarterTurn::Neither},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        TurnCues quarter, three;
        quarter.marks = c.quarterMarks;
        quarter.letters = c.quarterLetters;
        three.marks = c.threeMarks;
        three.letters = c.threeLetters;
        EXPECT_EQ(ChooseQuarterTurn(quarter, c.made ? &three : nullptr), c.choice);
    }
}

}  // namespace
