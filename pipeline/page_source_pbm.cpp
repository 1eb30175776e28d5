/*
 * page_source_pbm.cpp - the page source of the Windows build: binary PBM
 * pages and JSON layouts, nothing found or drawn (page_source.h).
 *
 *     CountPages, ReadPage   one PBM page a file
 *     ReadGivenLayout, ParseGivenLayout   our JSON
 *     StraightenWithLayout   the layout as given: pages are never turned here
 *     CheckHalfTurn, JudgeHalfTurn   unsure, TurnPageHalf refuses: never run here
 *     FindPageLayout         refuses: a layout must be given
 *     DrawOverlay            refuses: the tool refuses --overlay before
 *
 * Pages are never turned here, so every mapping is the identity.
 */
#include "pipeline/page_source.h"

namespace engblock {
namespace pipeline {

const bool kReadsImages = false;

struct HocrLayout {};

Box PageMapping::ToInput(const Box &box) const { return box; }

bool ParseLayoutFinder(const std::string &, LayoutFinder *) { return false; }

bool CountPages(const std::string &, int *count, std::string *) {
    *count = 1;
    return true;
}

const int64_t kPagesInFlightBytes = INT64_MAX;

bool ReadPage(const std::string &file, int, int, PageImage *page, std::string *error, bool *decoded,
              const std::function<void(int64_t)> &) {
    if (decoded != nullptr) *decoded = false;
    return ReadPbmFile(file, page, error);
}

bool ReadGivenLayout(const std::string &path, GivenLayout *layout, std::string *error) {
    return ReadLayoutFile(path, &layout->json, error);
}

bool ParseGivenLayout(const std::string &text, GivenLayout *layout, std::string *error) {
    return ParseLayout(text, &layout->json, error);
}

bool TakeGivenLayout(const GivenLayout &given, int, const PageImage &, PageLayout *layout, std::string *) {
    *layout = given.json;
    return true;
}

bool StraightenWithLayout(const std::string &, const GivenLayout &given, int index, const PageImage &page,
                          PageImage *work, PageLayout *layout, PageMapping *, std::string *, std::string *why) {
    *work = page;
    return TakeGivenLayout(given, index, page, layout, why);
}

HalfTurn CheckHalfTurn(const PageImage &, const std::vector<Box> &, int32_t *upright, int32_t *turned) {
    *upright = *turned = 0;
    return HalfTurn::Unsure;
}

HalfTurn JudgeHalfTurn(int32_t, int32_t) { return HalfTurn::Unsure; }

bool TurnPageHalf(const PageImage &, PageImage *) { return false; }

bool FindPageLayout(const std::string &label, LayoutFinder, bool, const PageImage &, PageImage *, PageLayout *,
                    PageMapping *, std::string *, std::string *error) {
    *error = label + ": no layout given";
    return false;
}

bool DrawOverlay(const PageImage &, const std::vector<Box> &, const std::vector<Box> &,
                 const std::vector<OverlayCell> &, bool, std::string *, std::string *error) {
    *error = "no overlay in this build";
    return false;
}

}  // namespace pipeline
}  // namespace engblock
