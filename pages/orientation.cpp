/*
 * orientation.cpp - upright or upside down, by the feet and heads of Latin
 * letters.
 *
 *     WordVotes        one word's neighbouring letters compared
 *     CountTurnVotes   every word of the page, on one Leptonica image
 *     JudgeTurn        the thresholds
 *     TurnHalf         Leptonica's 180° turn
 */
#include "pages/orientation.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>

#include <leptonica/allheaders.h>

#include "pages/pix_page.h"

namespace engblock {
namespace pages {
namespace {

struct Letter {
    int32_t left, top, bottom;  // bottom exclusive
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

}  // namespace

TurnVotes CountTurnVotes(const PageImage &page, const std::vector<Box> &words) {
    TurnVotes votes;
    PixPtr pix = PixFromPage(page);
    if (!pix) return votes;
    for (const Box &w : words) {
        Box word = w;
        word.left = std::max(0, word.left);
        word.top = std::max(0, word.top);
        word.right = std::min(page.width, word.right);
        word.bottom = std::min(page.height, word.bottom);
        WordVotes(pix.get(), word, &votes);
    }
    return votes;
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

PageImage TurnHalf(const PageImage &page) {
    PixPtr pix = PixFromPage(page);
    PageImage out;
    if (!pix) return out;
    PixPtr turned(pixRotate180(nullptr, pix.get()));
    std::string error;
    if (!turned || !PageFromPix(turned.get(), &out, &error)) return PageImage();
    return out;
}

}  // namespace pages
}  // namespace engblock
