/*
 * orientation.cpp - upright, upside down or on its side, by the feet and
 * heads of Latin letters and small marks and by the strokes of the glyphs.
 *
 *     ByteBits         the set bits of a byte
 *     WordVotes        one word's neighbouring letters compared
 *     CountTurnVotes   every word of the page, on one Leptonica image
 *     LineMarks        one line's small marks at its foot or head (specks,
 *                      pieces of strokes and dots inside a word left out)
 *     CountMarkVotes   every line of the layout
 *     CountCues        both, on one Leptonica image
 *     JudgeTurn        the thresholds
 *     JudgeCues, LeanOfCues   the marks first, then the letters
 *     WithHalfTurn, ChooseQuarterTurn   the 90° and 270° passes judged
 *     StrokeBalance    run starts down the columns against along the rows
 *     RunStarts, IdeographSize, IdeographBalance   the same over the boxes
 *                      of the square components of the ideographs' size
 *     LineBalance      Leptonica's row profiles of the page and its turn
 *     GlyphsLieSideways, LiesSideways, MayLieSideways, MarksLieAside
 *                      strokes down, lines and strokes down, marks as
 *                      vertical text's
 *     TurnQuarters     Leptonica's orthogonal turns
 */
#include "pages/orientation.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <bitset>

#include <leptonica/allheaders.h>

#include "pages/pix_page.h"

namespace engblock {
namespace pages {
namespace {

struct Letter {
    int32_t left, top, bottom;  // bottom exclusive
};

struct Mark {
    int32_t left, right;  // columns of the line, right exclusive
    bool foot;            // at the foot, else at the head
};

void WordVotes(Pix *page, const Box &word, TurnVotes *votes) {
    const int32_t height = word.bottom - word.top;
    if (word.right - word.left < 2 || height < 6) return;
    BOX *clip = boxCreate(word.left, word.top, word.right - word.left, height);
    PixPtr part(pixClipRectangle(page, clip, nullptr));
    boxDestroy(&clip);
    if (!part) return;
    BOXA *boxes = pixConnCompBB(part.get(), 8);
    if (boxes == nullptr) return;
    std::vector<Letter> letters;
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x, y, w, h;
        if (boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h) != 0) continue;
        if (h * 10 < height * 3) continue;  // dots, commas, hyphens, accents
        letters.push_back(Letter{x, y, y + h});
    }
    boxaDestroy(&boxes);
    std::sort(letters.begin(), letters.end(), [](const Letter &a, const Letter &b) { return a.left < b.left; });
    const int32_t tolerance = std::max<int32_t>(1, height / 15);
    for (size_t i = 1; i < letters.size(); ++i) {
        const bool feet = abs(letters[i].bottom - letters[i - 1].bottom) <= tolerance;
        const bool heads = abs(letters[i].top - letters[i - 1].top) <= tolerance;
        if (feet && !heads) ++votes->upright;
        if (heads && !feet) ++votes->turned;
    }
}

// The set bits of every byte, looked up: the target need not have a
// population count instruction.
struct ByteBits {
    uint8_t count[256];
    constexpr ByteBits() : count() {
        for (int i = 0; i < 256; ++i) count[i] = static_cast<uint8_t>((i & 1) + count[i / 2]);
    }
};
constexpr ByteBits kByteBits;

inline bool IsInk(const PageImage &page, int64_t stride, int32_t x, int32_t y) {
    return (page.bits[static_cast<size_t>(y * stride + x / 8)] & (0x80 >> (x % 8))) != 0;
}

// Whether columns left .. right - 1 of rows top .. bottom - 1 hold no ink.
bool Blank(const PageImage &page, int64_t stride, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            if (IsInk(page, stride, x, y)) return false;
    return true;
}

/*
 * LineMarks: the votes of one line's marks (CountMarkVotes).
 * Notes
 *   1. The distance to the ink before and after a mark is taken on the
 *      line's column profile, so the neighbour may be any part of a glyph.
 *      A mark as far from both sides (or alone on its line) votes nothing.
 *   2. Two marks side by side at one end of the line are no stop
 *      (CountMarkVotes, note 4).
 */
void LineMarks(const PageImage &page, Pix *pix, Box line, TurnVotes *votes) {
    const int64_t stride = PageStride(page.width);
    line.left = std::max(0, line.left);
    line.top = std::max(0, line.top);
    line.right = std::min(page.width, line.right);
    line.bottom = std::min(page.height, line.bottom);
    if (line.right - line.left < 8 || line.bottom - line.top < 8) return;
    const int32_t width = line.right - line.left;
    // The line's bytes, their edge bits masked off, or-ed down the rows.
    const int32_t first = line.left / 8, last = (line.right - 1) / 8;
    const uint8_t firstMask = static_cast<uint8_t>(0xFF >> (line.left % 8));
    const uint8_t lastMask = static_cast<uint8_t>(0xFF << (7 - (line.right - 1) % 8));
    std::vector<uint8_t> bytes(static_cast<size_t>(last - first + 1), 0);
    std::vector<uint8_t> above(bytes.size(), 0);
    int64_t ink = 0, starts = 0;  // the line's ink and its runs along the rows and down the columns
    int32_t top = -1, bottom = -1;
    for (int32_t y = line.top; y < line.bottom; ++y) {
        const uint8_t *row = &page.bits[static_cast<size_t>(y * stride)];
        uint8_t any = 0, carry = 0;
        for (int32_t i = first; i <= last; ++i) {
            uint8_t b = row[i];
            if (i == first) b &= firstMask;
            if (i == last) b &= lastMask;
            uint8_t &up = above[static_cast<size_t>(i - first)];
            if (b != 0) {
                ink += kByteBits.count[b];
                starts += kByteBits.count[b & static_cast<uint8_t>(~((b >> 1) | (carry << 7)))];
                starts += kByteBits.count[b & static_cast<uint8_t>(~up)];
            }
            carry = b & 1;
            up = b;
            bytes[static_cast<size_t>(i - first)] |= b;
            any |= b;
        }
        if (any == 0) continue;
        if (top < 0) top = y;
        bottom = y + 1;
    }
    std::vector<uint8_t> column(static_cast<size_t>(width), 0);
    for (int32_t x = line.left; x < line.right; ++x)
        column[static_cast<size_t>(x - line.left)] = (bytes[static_cast<size_t>(x / 8 - first)] & (0x80 >> (x % 8))) != 0;
    const int32_t height = bottom - top;
    if (top < 0 || height < 8) return;
    BOX *clip = boxCreate(line.left, top, width, height);
    PixPtr part(pixClipRectangle(pix, clip, nullptr));
    boxDestroy(&clip);
    if (!part) return;
    BOXA *boxes = pixConnCompBB(part.get(), 8);
    if (boxes == nullptr) return;
    const double most = kMarkSize * height;
    // A stroke of length L and width t starts t runs one way and L the
    // other: the ink over the runs is about the stroke width.
    const double stroke = starts > 0 ? static_cast<double>(ink) / static_cast<double>(starts) : 0.0;
    std::vector<Mark> marks;
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x, y, w, h;
        if (boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h) != 0) continue;
        if (w > most || h > most) continue;
        if (w < stroke || h < stroke) continue;                        // a speck
        if (kMarkLength * std::min(w, h) < std::max(w, h)) continue;  // a piece of a stroke
        const int32_t x0 = std::max(0, x - 1), x1 = std::min(width, x + w + 1);
        const bool foot = 4 * (y + h) >= 3 * height &&
                          Blank(page, stride, line.left + x0, top, line.left + x1, top + y);
        const bool head = !foot && 4 * y <= height &&
                          Blank(page, stride, line.left + x0, top + y + h, line.left + x1, bottom);
        if (foot || head) marks.push_back(Mark{x, x + w, foot});
    }
    boxaDestroy(&boxes);
    std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) { return a.left < b.left; });
    const int32_t pairGap = std::max<int32_t>(2, height / 5);
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark &m = marks[i];
        const bool paired = (i > 0 && marks[i - 1].foot == m.foot && m.left - marks[i - 1].right <= pairGap) ||
                            (i + 1 < marks.size() && marks[i + 1].foot == m.foot &&
                             marks[i + 1].left - m.right <= pairGap);
        if (paired) continue;
        const bool foot = m.foot, head = !m.foot;
        const int32_t x0 = std::max(0, m.left - 1), x1 = std::min(width, m.right + 1);
        int32_t before = x0 - 1, after = x1;
        while (before >= 0 && column[static_cast<size_t>(before)] == 0) --before;
        while (after < width && column[static_cast<size_t>(after)] == 0) ++after;
        const int32_t gapBefore = before < 0 ? INT32_MAX : x0 - before;
        const int32_t gapAfter = after >= width ? INT32_MAX : after - x1 + 1;
        if (gapBefore == gapAfter) continue;
        if (std::max(gapBefore, gapAfter) < kMarkRoom * height) continue;  // inside a glyph or a word
        const bool nearBefore = gapBefore < gapAfter;
        if (foot && nearBefore) ++votes->upright;
        else if (head && !nearBefore) ++votes->turned;
        else ++votes->aside;
    }
}

}  // namespace

namespace {

void WordsVotes(const PageImage &page, Pix *pix, const std::vector<Box> &words, TurnVotes *votes) {
    for (const Box &w : words) {
        Box word = w;
        word.left = std::max(0, word.left);
        word.top = std::max(0, word.top);
        word.right = std::min(page.width, word.right);
        word.bottom = std::min(page.height, word.bottom);
        WordVotes(pix, word, votes);
    }
}

void LinesMarks(const PageImage &page, Pix *pix, const PageLayout &layout, TurnVotes *votes) {
    for (const LayoutBlock &block : layout.blocks)
        for (const LayoutLine &line : block.lines)
            LineMarks(page, pix, Box{block.left, line.top, block.right, line.bottom + 1}, votes);
}

}  // namespace

TurnVotes CountTurnVotes(const PageImage &page, const std::vector<Box> &words) {
    TurnVotes votes;
    if (words.empty()) return votes;
    PixPtr pix = PixFromPage(page);
    if (pix) WordsVotes(page, pix.get(), words, &votes);
    return votes;
}

TurnVotes CountMarkVotes(const PageImage &page, const PageLayout &layout) {
    TurnVotes votes;
    PixPtr pix = PixFromPage(page);
    if (pix) LinesMarks(page, pix.get(), layout, &votes);
    return votes;
}

TurnCues CountCues(const PageImage &page, const PageLayout &layout, const std::vector<Box> &words) {
    TurnCues cues;
    PixPtr pix = PixFromPage(page);
    if (!pix) return cues;
    LinesMarks(page, pix.get(), layout, &cues.marks);
    WordsVotes(page, pix.get(), words, &cues.letters);
    return cues;
}

TurnVerdict JudgeTurn(const TurnVotes &votes) {
    const int32_t total = votes.upright + votes.turned;
    if (total < kMinTurnVotes) return TurnVerdict::Unsure;
    const double lead = static_cast<double>(votes.turned) - votes.upright;
    const double margin = kTurnMargin * sqrt(static_cast<double>(total));
    if (lead >= margin) return TurnVerdict::Turned;
    if (-lead >= margin) return TurnVerdict::Upright;
    return TurnVerdict::Unsure;
}

namespace {

TurnVerdict Lean(const TurnVotes &votes) {
    if (votes.upright > votes.turned) return TurnVerdict::Upright;
    if (votes.turned > votes.upright) return TurnVerdict::Turned;
    return TurnVerdict::Unsure;
}

}  // namespace

TurnVerdict JudgeCues(const TurnCues &cues) {
    const TurnVerdict marks = JudgeTurn(cues.marks);
    const TurnVerdict letters = JudgeTurn(cues.letters);
    if (marks != TurnVerdict::Unsure) return marks;
    const TurnVerdict lean = Lean(cues.marks);
    if (letters != TurnVerdict::Unsure && lean != TurnVerdict::Unsure && lean != letters) return TurnVerdict::Unsure;
    return letters;
}

TurnVerdict LeanOfCues(const TurnCues &cues) {
    const TurnVerdict marks = Lean(cues.marks);
    if (cues.marks.upright + cues.marks.turned >= kMinTurnVotes && marks != TurnVerdict::Unsure) return marks;
    TurnVotes both;
    both.upright = cues.marks.upright + cues.letters.upright;
    both.turned = cues.marks.turned + cues.letters.turned;
    return Lean(both);
}

TurnCues WithHalfTurn(const TurnCues &pass, const TurnCues &halfTurn) {
    TurnCues both = pass;
    both.marks.upright += halfTurn.marks.turned;
    both.marks.turned += halfTurn.marks.upright;
    both.marks.aside += halfTurn.marks.aside;
    both.letters.upright += halfTurn.letters.turned;
    both.letters.turned += halfTurn.letters.upright;
    return both;
}

QuarterTurn ChooseQuarterTurn(const TurnCues &quarter, const TurnCues *threeQuarters) {
    if (MarksLieAside(quarter.marks)) return QuarterTurn::Neither;
    if (JudgeCues(quarter) == TurnVerdict::Upright) return QuarterTurn::Quarter;
    const TurnVerdict lean = LeanOfCues(quarter);
    if (lean == TurnVerdict::Unsure) return QuarterTurn::Neither;
    if (threeQuarters == nullptr) return QuarterTurn::TryThreeQuarters;
    if (MarksLieAside(threeQuarters->marks)) return QuarterTurn::Neither;
    const bool first = lean == TurnVerdict::Upright;
    const TurnCues &kept = first ? quarter : *threeQuarters, &other = first ? *threeQuarters : quarter;
    if (LeanOfCues(kept) != TurnVerdict::Upright || LeanOfCues(other) != TurnVerdict::Turned ||
        JudgeCues(WithHalfTurn(kept, other)) != TurnVerdict::Upright)
        return QuarterTurn::Neither;
    return first ? QuarterTurn::Quarter : QuarterTurn::ThreeQuarters;
}

double StrokeBalance(const PageImage &page) {
    const int64_t stride = PageStride(page.width);
    if (page.width <= 0 || page.height <= 0 || page.bits.size() < static_cast<size_t>(stride * page.height))
        return 1.0;
    // The padding bits of a row's last byte are not the page's.
    const uint8_t lastMask = page.width % 8 == 0 ? 0xFF : static_cast<uint8_t>(0xFF << (8 - page.width % 8));
    int64_t along = 0, down = 0;
    const uint8_t *above = nullptr;
    for (int32_t y = 0; y < page.height; ++y) {
        const uint8_t *row = &page.bits[static_cast<size_t>(y * stride)];
        uint8_t carry = 0;  // the last pixel of the byte before
        for (int64_t i = 0; i < stride; ++i) {
            const uint8_t mask = i == stride - 1 ? lastMask : 0xFF;
            const uint8_t b = row[i] & mask;
            along += std::bitset<8>(b & static_cast<uint8_t>(~((b >> 1) | (carry << 7)))).count();
            carry = b & 1;
            if (above != nullptr) down += std::bitset<8>(b & static_cast<uint8_t>(~(above[i] & mask))).count();
            else down += std::bitset<8>(b).count();
        }
        above = row;
    }
    return along == 0 ? 1.0 : static_cast<double>(down) / static_cast<double>(along);
}

namespace {

// The run starts along the rows and down the columns inside box (x, y, w, h)
// of page, as StrokeBalance counts them.
void RunStarts(const PageImage &page, int64_t stride, l_int32 x, l_int32 y, l_int32 w, l_int32 h, int64_t *along,
               int64_t *down) {
    for (l_int32 row = y; row < y + h; ++row) {
        bool before = false;
        for (l_int32 column = x; column < x + w; ++column) {
            const bool ink = IsInk(page, stride, column, row);
            if (ink && !before) ++*along;
            if (ink && (row == y || !IsInk(page, stride, column, row - 1))) ++*down;
            before = ink;
        }
    }
}

struct Square {
    l_int32 x, y, w, h;
};

constexpr double kSizeStep = 1.05;  // the size steps, 5 %
constexpr int kSizeSteps = 160;     // up to about 2400 px

// The ideograph size of IdeographBalance's note 2 (0 when none): the size
// step, with its two neighbours on each side, that holds the most ink box
// area of the square components.
double IdeographSize(const std::vector<Square> &squares) {
    std::vector<double> area(kSizeSteps, 0.0);
    for (const Square &q : squares) {
        const int step = static_cast<int>(log(static_cast<double>(std::max(q.w, q.h))) / log(kSizeStep));
        if (step >= 0 && step < kSizeSteps) area[static_cast<size_t>(step)] += static_cast<double>(q.w) * q.h;
    }
    int best = -1;
    double most = 0;
    for (int step = 2; step + 2 < kSizeSteps; ++step) {
        double sum = 0;
        for (int k = step - 2; k <= step + 2; ++k) sum += area[static_cast<size_t>(k)];
        if (sum > most) {
            most = sum;
            best = step;
        }
    }
    return best < 0 ? 0.0 : pow(kSizeStep, best + 0.5);
}

}  // namespace

double IdeographBalance(const PageImage &page) {
    const int64_t stride = PageStride(page.width);
    if (page.width <= 0 || page.height <= 0 || page.bits.size() < static_cast<size_t>(stride * page.height))
        return 1.0;
    PixPtr pix = PixFromPage(page);
    if (!pix) return 1.0;
    BOXA *boxes = pixConnCompBB(pix.get(), 8);
    pix.reset();
    if (boxes == nullptr) return 1.0;
    std::vector<Square> squares;
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x, y, w, h;
        if (boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h) != 0) continue;
        const l_int32 longer = std::max(w, h), shorter = std::min(w, h);
        if (longer < 8 || 4 * shorter < 3 * longer) continue;
        squares.push_back(Square{x, y, w, h});
    }
    boxaDestroy(&boxes);
    const double size = IdeographSize(squares);
    int64_t along = 0, down = 0;
    int32_t counted = 0;
    for (const Square &q : squares) {
        const double longer = std::max(q.w, q.h);
        if (longer < 0.8 * size || longer > 1.25 * size) continue;
        RunStarts(page, stride, q.x, q.y, q.w, q.h, &along, &down);
        ++counted;
    }
    if (counted < kMinIdeographs || along == 0) return 1.0;
    return static_cast<double>(down) / static_cast<double>(along);
}

double LineBalance(const PageImage &page) {
    PixPtr pix = PixFromPage(page);
    if (!pix) return 0;
    PixPtr small(pixReduceRankBinaryCascade(pix.get(), 1, 1, 0, 0));
    if (!small) return 0;
    pix.reset();
    l_int32 ink = 0;
    pixCountPixels(small.get(), &ink, nullptr);
    if (ink < 200) return 0;
    PixPtr turned(pixRotate90(small.get(), 1));
    if (!turned) return 0;
    l_float32 rows = 0, columns = 0;
    if (pixFindDifferentialSquareSum(small.get(), &rows) != 0) return 0;
    if (pixFindDifferentialSquareSum(turned.get(), &columns) != 0) return 0;
    return rows > 0 ? static_cast<double>(columns) / rows : 0;
}

bool GlyphsLieSideways(const PageImage &page) {
    const double balance = StrokeBalance(page);
    if (balance < kSidewaysBalance) return true;
    // The components are only found when the page's balance leaves it open.
    return balance < kHangulBalance && IdeographBalance(page) < kUprightBalance;
}

bool LiesSideways(const PageImage &page) { return LineBalance(page) > 1.0 && GlyphsLieSideways(page); }

bool MayLieSideways(const PageImage &page) { return StrokeBalance(page) < kUprightBalance; }

bool MarksLieAside(const TurnVotes &marks) { return marks.aside > marks.upright + marks.turned; }

PageImage TurnQuarters(const PageImage &page, int32_t quarters) {
    PixPtr pix = PixFromPage(page);
    PageImage out;
    if (!pix) return out;
    PixPtr turned(pixRotateOrth(pix.get(), quarters & 3));
    std::string error;
    if (!turned || !PageFromPix(turned.get(), &out, &error)) return PageImage();
    return out;
}

}  // namespace pages
}  // namespace engblock
