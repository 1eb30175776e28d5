/*
 * page_source.h - what a build reads pages and layouts from: one interface,
 * two bodies chosen by CMake.
 *
 *     page_source_images.cpp  (Linux) every image format, binarising,
 *                             deskewing, the layout finders, hOCR layouts and
 *                             the overlay, through the page library (pages/)
 *     page_source_pbm.cpp     (Windows) binary PBM pages and JSON layouts only
 *
 *     kReadsImages        whether this build has the page library behind it
 *     kReadsText          whether it can read the rectangles' text (--read)
 *     Box, PageMapping    a rectangle, and where the engine's page lies on the
 *                         page as read
 *     LayoutFinder, ParseLayoutFinder   the finder of a page with no layout
 *     GivenLayout         the user's layout: our JSON, or an hOCR document
 *     PageReading, PageRead   how a page is read, and what comes with its pixels
 *     CountPages, ReadPage, ReadGivenLayout, ParseGivenLayout, TakeGivenLayout,
 *     StraightenWithLayout, TurnTally, CountTurnTally, JudgeTally, LeanOfTally,
 *     ChooseQuarterTally, PageLinesRunDown, PageLiesSideways, PageMayLieSideways,
 *     TurnPageQuarters, FindPageLayout, ScaleEnginePage, MeasureStrokes,
 *     ThinStrokes,
 *     DrawOverlay         the steps of a page run that depend on the build
 *     PictureFormat, PictureFormatFor   the overlay's file format, by name
 *     CropRectangles, ReadRectanglesText, CheckTextReader   --crops and --read
 *     PageRange, ParsePageList, PickedPages   --pages (pages/page_ranges.h)
 *     kMinPdfDpi, kMaxPdfDpi   the resolutions --dpi may ask for
 */
#ifndef ENGBLOCK_PIPELINE_PAGE_SOURCE_H
#define ENGBLOCK_PIPELINE_PAGE_SOURCE_H

#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/page_geometry.h"
#include "host/page_image.h"
#include "host/page_layout.h"

namespace engblock {
namespace pipeline {

extern const bool kReadsImages;
extern const bool kReadsText;
extern const int kMinPdfDpi, kMaxPdfDpi;

using engblock::Box;

/*
 * PageMapping: where the page the engine sees (straightened) lies on the
 * page as read.
 * Notes
 *   1. The fields are those of the page library's transform (pages/deskew.h),
 *      in host/page_geometry.h.
 *   2. With no turn (rotated false) ToInput returns the box unchanged.
 */
struct PageMapping : PageGeometry {
    // The bounding box of the box's corners on the page as read, clipped to
    // it; empty boxes stay empty.
    Box ToInput(const Box &box) const;
};

enum class LayoutFinder { Projection, Textlines };

// "projection" or "textlines"; false for any other name.
bool ParseLayoutFinder(const std::string &name, LayoutFinder *finder);

struct HocrLayout;  // an hOCR document, in the images body only

struct GivenLayout {
    PageLayout json;                          // the layout of every page
    std::shared_ptr<const HocrLayout> hocr;   // set: one layout per page
};

// A page's picture as read, before binarising, kept for --crops and --read
// (images body only).
struct PagePicture;

struct PageReading {
    int threshold = -1;  // below 0: the automatic level
    int dpi = 300;       // the resolution a PDF page is drawn at
    bool keepPicture = false;
};

struct PageRead {
    double dpi = 0;  // the page's resolution when it is a PDF's (0: not known)
    std::shared_ptr<const PagePicture> picture;  // with keepPicture
    bool decoded = false;  // read through the image library, not as binary PBM
    bool grey = false;     // a grey or colour page, binarised by the page library
};

// How many pages the file holds (one for a PBM-only build). bytes, when
// set, are the file's contents held in memory (standard input).
bool CountPages(const std::string &file, const std::string *bytes, int *count, std::string *error);

// Page index of file (or of bytes), binarised; PDF pages drawn at
// how.dpi or taken as their scan (pages/pdf.h).
// *read->decoded: the page came through the image library, not the host's
// own reader of binary PBM. admit (when given) is told the page's decoded
// size (bytes) before it is decoded, and may wait (the page run's bound on
// the pages in flight).
bool ReadPage(const std::string &file, const std::string *bytes, int index, const PageReading &how, PageImage *page,
              PageRead *read, std::string *error, const std::function<void(int64_t)> &admit = nullptr);

// The decoded size that the pages worked on at once may take together (a
// page larger alone is still read, alone): the page library's budget of one
// page (pages/image_file.h), so that -j cannot multiply it. No bound in a
// build of PBM pages only.
extern const int64_t kPagesInFlightBytes;

// The most a layout file may hold: 128 MiB, far beyond the hOCR of a long
// book, so that a device or an endless pipe is refused, not read to the end
// of memory.
constexpr uint64_t kMaxLayoutBytes = uint64_t{128} << 20;

// The layout file, read once (a pipe will do): hOCR when it reads as hOCR
// (images body), else our JSON; one of more than kMaxLayoutBytes is refused.
bool ReadGivenLayout(const std::string &path, GivenLayout *layout, std::string *error);

// The same from the layout's text: hOCR when it reads as hOCR (images body).
bool ParseGivenLayout(const std::string &text, GivenLayout *layout, std::string *error);

// The given layout of page index of file; false with *why when the hOCR
// document has no usable layout for it: no such page, a page of another
// size, or one made for another image or page (pages/hocr.h).
bool TakeGivenLayout(const GivenLayout &given, const std::string &file, int index, const PageImage &page,
                     PageLayout *layout, std::string *why);

/*
 * StraightenWithLayout: the given layout of page index, the page straightened
 * with it when it is skewed.
 * Notes
 *   1. The skew is measured as the layout finder's straightening measures
 *      it; when that would straighten the page, *work is the straightened
 *      page, *mapping how it lies on the page and *layout the given layout
 *      carried onto it, each line tightened to its ink again
 *      (pages/straight_layout.h). Otherwise *work is the page and *layout
 *      the given one, as TakeGivenLayout gives them.
 *   2. A slope of at least 0.1° measured with too little confidence to
 *      straighten sets *warning (one line naming label and the angle).
 *   3. False with *why as TakeGivenLayout, or when memory runs out.
 */
bool StraightenWithLayout(const std::string &label, const std::string &file, const GivenLayout &given, int index,
                          const PageImage &page,
                          PageImage *work, PageLayout *layout, PageMapping *mapping, std::string *warning,
                          std::string *why);

/*
 * TurnTally: the votes on whether a page lies upside down: the small marks
 * at the foot or head of its lines and the letters of the Latin words found
 * on it (pages/orientation.h).
 * Notes
 *   1. Together(asLies, halfTurn) adds the votes of the page's half turn the
 *      other way round: its upright votes are the page's turned ones.
 */
struct TurnTally {
    int32_t marksUpright = 0, marksTurned = 0, marksAside = 0;
    int32_t lettersUpright = 0, lettersTurned = 0;

    int32_t Upright() const { return marksUpright + lettersUpright; }
    int32_t Turned() const { return marksTurned + lettersTurned; }
};

inline TurnTally Together(const TurnTally &asLies, const TurnTally &halfTurn) {
    TurnTally t = asLies;
    t.marksUpright += halfTurn.marksTurned;
    t.marksTurned += halfTurn.marksUpright;
    t.lettersUpright += halfTurn.lettersTurned;
    t.lettersTurned += halfTurn.lettersUpright;
    t.marksAside += halfTurn.marksAside;
    return t;
}

// The votes of page (as the engine saw it), the lines of the layout it
// used and the Latin words it found there; none in a build without the
// page library.
TurnTally CountTurnTally(const PageImage &page, const PageLayout &layout, const std::vector<Box> &words);

// The verdict of a tally, and which way it leans (pages/orientation.h's
// JudgeCues and LeanOfCues); Unsure in a build without the page library.
enum class HalfTurn { Upright, Turned, Unsure };
HalfTurn JudgeTally(const TurnTally &tally);
HalfTurn LeanOfTally(const TurnTally &tally);

// Which pass to keep of a page tried by quarter turns, from the tallies of
// its 90° pass and (once made, else null) its 270° pass
// (pages/orientation.h's ChooseQuarterTurn); Neither without the page
// library.
enum class QuarterChoice { Neither, Quarter, ThreeQuarters, TryThreeQuarters };
QuarterChoice ChooseQuarterTally(const TurnTally &quarter, const TurnTally *threeQuarters);

// Whether the page's lines run down (the test of the warning FindPageLayout
// gives, pages/deskew.h's LooksVertical): its layout is not one of lines, so
// its votes do not judge a half turn. False without the page library.
bool PageLinesRunDown(const PageImage &page);

// Whether the page's lines run down while its glyphs lie on their side: a
// page turned by a quarter turn, not vertical text (pages/orientation.h).
// False in a build without the page library.
bool PageLiesSideways(const PageImage &page);

// Whether the page's glyphs may lie on their side (their strokes do not say
// upright plainly): a page whose turn is not settled is then tried turned
// by a quarter turn. False in a build without the page library.
bool PageMayLieSideways(const PageImage &page);

// *out is the page turned clockwise by quarters quarter turns (1 to 3);
// false when memory runs out or the build has no page library.
bool TurnPageQuarters(const PageImage &page, int32_t quarters, PageImage *out);

/*
 * FindPageLayout: a layout for a page that came without one.
 * Notes
 *   1. *work is the page the engine sees (straightened when deskew and the
 *      page is skewed) and *mapping how it lies on the page; *layout is in
 *      *work's coordinates.
 *   2. *warning is set (the run goes on) when the text does not look
 *      horizontal; *error (starting with label) when no layout is had.
 */
bool FindPageLayout(const std::string &label, LayoutFinder finder, bool deskew, const PageImage &page,
                    PageImage *work, PageLayout *layout, PageMapping *mapping, std::string *warning,
                    std::string *error);

/*
 * ScaleEnginePage: *out is page (the engine's page of *mapping) scaled down
 * by scale (0 < scale < 1), *mapping told so (pages/deskew.h,
 * ScalePageDown). False when memory runs out or the build has no page
 * library.
 */
bool ScaleEnginePage(const PageImage &page, double scale, PageImage *out, PageMapping *mapping);

// The page's stroke width (the median horizontal run of ink) and its line
// height (the layout finder's scale); 0 and 0 in a build without the page
// library.
void MeasureStrokes(const PageImage &page, int32_t *stroke, int32_t *line);

// *out is page with every stroke thinned by pixels on each side; false when
// memory runs out or the build has no page library.
bool ThinStrokes(const PageImage &page, int32_t pixels, PageImage *out);

struct OverlayCell {
    Box box;
    uint8_t kind;
};

enum class PictureFormat { Png, Jpeg, Tiff };

// The format a file name's extension names (.png, .jpg/.jpeg, .tif/.tiff);
// false with *error for any other.
bool PictureFormatFor(const std::string &path, PictureFormat *format, std::string *error);

// The page with blocks outlined and lines shaded (cells tinted with
// showCells), as the bytes of a file of that format; false with *error when
// it cannot be made.
bool DrawOverlay(const PageImage &page, const std::vector<Box> &lines, const std::vector<Box> &blocks,
                 const std::vector<OverlayCell> &cells, bool showCells, PictureFormat format, std::string *bytes,
                 std::string *error);

// Each box of the picture as PNG bytes (pages/crop.h).
bool CropRectangles(const PagePicture &picture, const std::vector<Box> &boxes, std::vector<std::string> *pngs,
                    std::string *error);

struct TextRead {
    std::string text;
    float conf = 0;  // 0 to 100
};

// Whether a reader can be had (false with *error: no Tesseract in this
// build, or its model missing).
bool CheckTextReader(std::string *error);

// The text of each box (pages/read_text.h), read by this thread's reader.
bool ReadRectanglesText(const PagePicture &picture, const std::vector<Box> &boxes, double dpi,
                        std::vector<TextRead> *texts, std::string *error);

// One stretch of --pages, counted from 1; last -1: to the file's end.
struct PageRange {
    int first = 1, last = 1;
};

// "2-5,9", "3-" as stretches; false with *error naming the bad item.
bool ParsePageList(const std::string &text, std::vector<PageRange> *ranges, std::string *error);

// The indexes (from 0) of a file of pageCount pages that ranges pick, in order.
std::vector<int> PickedPages(const std::vector<PageRange> &ranges, int pageCount);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_PAGE_SOURCE_H
