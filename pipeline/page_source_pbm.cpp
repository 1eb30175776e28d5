/*
 * page_source_pbm.cpp - the page source of the Windows build: binary PBM
 * pages and JSON layouts, nothing found or drawn (page_source.h).
 *
 *     CountPages, ReadPage   one PBM page a file (or standard input's bytes)
 *     ReadGivenLayout, ParseGivenLayout   our JSON
 *     StraightenWithLayout   the layout as given: pages are never turned here
 *     CountTurnTally, JudgeTally, LeanOfTally, ChooseQuarterTally, PageLinesRunDown,
 *     PageLiesSideways, PageMayLieSideways   no votes, unsure; TurnPageQuarters refuses:
 *                            never run here
 *     FindPageLayout         refuses: a layout must be given
 *     ScaleEnginePage, ThinStrokes   refuse, MeasureStrokes gives 0: never run here
 *     DrawOverlay, CropRectangles, ReadRectanglesText   refuse: the tool
 *                            refuses --overlay, --crops and --read before
 *
 * Pages are never turned here, so every mapping is the identity.
 */
#include "pipeline/page_source.h"

namespace engblock {
namespace pipeline {

const bool kReadsImages = false;
const bool kReadsText = false;
const int kMinPdfDpi = 0, kMaxPdfDpi = 0;

struct HocrLayout {};
struct PagePicture {};

Box PageMapping::ToInput(const Box &box) const { return box; }

bool ParseLayoutFinder(const std::string &, LayoutFinder *) { return false; }

bool CountPages(const std::string &, const std::string *, int *count, std::string *) {
    *count = 1;
    return true;
}

const int64_t kPagesInFlightBytes = INT64_MAX;

bool ReadPage(const std::string &file, const std::string *bytes, int, const PageReading &, PageImage *page,
              PageRead *, std::string *error, const std::function<void(int64_t)> &) {
    if (bytes == nullptr) return ReadPbmFile(file, page, error);
    std::string why;
    if (!ParsePbm(reinterpret_cast<const uint8_t *>(bytes->data()), bytes->size(), page, &why)) {
        *error = file + ": " + why;
        return false;
    }
    return true;
}

bool ReadGivenLayout(const std::string &path, GivenLayout *layout, std::string *error) {
    return ReadLayoutFile(path, &layout->json, error);
}

bool ParseGivenLayout(const std::string &text, GivenLayout *layout, std::string *error) {
    return ParseLayout(text, &layout->json, error);
}

bool TakeGivenLayout(const GivenLayout &given, const std::string &, int, const PageImage &, PageLayout *layout,
                     std::string *) {
    *layout = given.json;
    return true;
}

bool StraightenWithLayout(const std::string &, const std::string &file, const GivenLayout &given, int index,
                          const PageImage &page, PageImage *work, PageLayout *layout, PageMapping *, std::string *,
                          std::string *why) {
    *work = page;
    return TakeGivenLayout(given, file, index, page, layout, why);
}

TurnTally CountTurnTally(const PageImage &, const PageLayout &, const std::vector<Box> &) { return TurnTally(); }

HalfTurn JudgeTally(const TurnTally &) { return HalfTurn::Unsure; }

HalfTurn LeanOfTally(const TurnTally &) { return HalfTurn::Unsure; }

QuarterChoice ChooseQuarterTally(const TurnTally &, const TurnTally *) { return QuarterChoice::Neither; }

bool PageLinesRunDown(const PageImage &) { return false; }

bool PageLiesSideways(const PageImage &) { return false; }

bool PageMayLieSideways(const PageImage &) { return false; }

bool TurnPageQuarters(const PageImage &, int32_t, PageImage *) { return false; }

bool FindPageLayout(const std::string &label, LayoutFinder, bool, const PageImage &, PageImage *, PageLayout *,
                    PageMapping *, std::string *, std::string *error) {
    *error = label + ": no layout given";
    return false;
}

bool ScaleEnginePage(const PageImage &, double, PageImage *, PageMapping *) { return false; }

void MeasureStrokes(const PageImage &, int32_t *stroke, int32_t *line) { *stroke = *line = 0; }

bool ThinStrokes(const PageImage &, int32_t, PageImage *) { return false; }

bool PictureFormatFor(const std::string &, PictureFormat *, std::string *error) {
    *error = "no overlay in this build";
    return false;
}

bool DrawOverlay(const PageImage &, const std::vector<Box> &, const std::vector<Box> &,
                 const std::vector<OverlayCell> &, bool, PictureFormat, std::string *, std::string *error) {
    *error = "no overlay in this build";
    return false;
}

bool CropRectangles(const PagePicture &, const std::vector<Box> &, std::vector<std::string> *, std::string *error) {
    *error = "no crops in this build";
    return false;
}

bool CheckTextReader(std::string *error) {
    *error = "no text reader in this build";
    return false;
}

bool ReadRectanglesText(const PagePicture &, const std::vector<Box> &, double, std::vector<TextRead> *,
                        std::string *error) {
    *error = "no text reader in this build";
    return false;
}

bool ParsePageList(const std::string &, std::vector<PageRange> *, std::string *error) {
    *error = "no pages to pick in this build";
    return false;
}

std::vector<int> PickedPages(const std::vector<PageRange> &, int) { return std::vector<int>(1, 0); }

}  // namespace pipeline
}  // namespace engblock
