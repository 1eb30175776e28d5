/*
 * page_source_images.cpp - the page source of the Linux build: the page
 * library (pages/) behind page_source.h.
 *
 *     CountPages, ReadPage   every image format, grey and colour binarised
 *     ReadGivenLayout        hOCR or our JSON, told apart by the file
 *     ParseGivenLayout       the same from the layout's text
 *     TakeGivenLayout        the JSON layout, or the hOCR page's
 *     FindPageLayout         straighten, then the projection or textlines finder
 *     DrawOverlay            the overlay picture
 *     PageMapping::ToInput   the page library's turn back
 */
#include "pipeline/page_source.h"

#include "pages/deskew.h"
#include "pages/hocr.h"
#include "pages/image_file.h"
#include "pages/layout_finder.h"
#include "pages/overlay.h"

namespace engblock {
namespace pipeline {

const bool kReadsImages = true;

struct HocrLayout {
    pages::HocrDocument document;
};

namespace {

pages::Box ToPages(const Box &b) {
    pages::Box out;
    out.left = b.left;
    out.top = b.top;
    out.right = b.right;
    out.bottom = b.bottom;
    return out;
}

Box FromPages(const pages::Box &b) {
    Box out;
    out.left = b.left;
    out.top = b.top;
    out.right = b.right;
    out.bottom = b.bottom;
    return out;
}

pages::PageTransform ToPages(const PageMapping &m) {
    pages::PageTransform t;
    t.rotated = m.rotated;
    t.degrees = m.degrees;
    t.inputWidth = m.inputWidth;
    t.inputHeight = m.inputHeight;
    t.padX = m.padX;
    t.padY = m.padY;
    t.width = m.width;
    t.height = m.height;
    return t;
}

PageMapping FromPages(const pages::PageTransform &t) {
    PageMapping m;
    m.rotated = t.rotated;
    m.degrees = t.degrees;
    m.inputWidth = t.inputWidth;
    m.inputHeight = t.inputHeight;
    m.padX = t.padX;
    m.padY = t.padY;
    m.width = t.width;
    m.height = t.height;
    return m;
}

pages::LayoutFinder ToPages(LayoutFinder finder) {
    return finder == LayoutFinder::Textlines ? pages::LayoutFinder::Textlines : pages::LayoutFinder::Projection;
}

}  // namespace

Box PageMapping::ToInput(const Box &box) const { return FromPages(ToPages(*this).ToInput(ToPages(box))); }

bool ParseLayoutFinder(const std::string &name, LayoutFinder *finder) {
    pages::LayoutFinder found;
    if (!pages::ParseLayoutFinder(name, &found)) return false;
    *finder = found == pages::LayoutFinder::Textlines ? LayoutFinder::Textlines : LayoutFinder::Projection;
    return true;
}

bool CountPages(const std::string &file, int *count, std::string *error) {
    return pages::CountImagePages(file, count, error);
}

bool ReadPage(const std::string &file, int index, int threshold, PageImage *page, std::string *error) {
    pages::Binarisation how;
    how.threshold = threshold;
    return pages::ReadImagePage(file, index, how, page, error);
}

bool ReadGivenLayout(const std::string &path, GivenLayout *layout, std::string *error) {
    std::string text;
    if (!ReadWholeFile(path, &text, error)) return false;
    if (pages::LooksLikeHocr(path, text)) {
        auto hocr = std::make_shared<HocrLayout>();
        if (!pages::ReadHocrFile(path, &hocr->document, error)) return false;
        layout->hocr = hocr;
        return true;
    }
    return ReadLayoutFile(path, &layout->json, error);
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

bool TakeGivenLayout(const GivenLayout &given, int index, const PageImage &page, PageLayout *layout,
                     std::string *why) {
    if (given.hocr) return pages::HocrPageLayout(given.hocr->document, index, page, layout, why);
    *layout = given.json;
    return true;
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

bool DrawOverlay(const PageImage &page, const std::vector<Box> &lines, const std::vector<Box> &blocks,
                 const std::vector<OverlayCell> &cells, bool showCells, std::string *png, std::string *error) {
    pages::OverlayContent content;
    for (const Box &line : lines) content.lines.push_back(ToPages(line));
    for (const Box &block : blocks) content.blocks.push_back(ToPages(block));
    content.showCells = showCells;
    for (const OverlayCell &c : cells) {
        pages::OverlayCell cell;
        cell.box = ToPages(c.box);
        cell.kind = c.kind;
        content.cells.push_back(cell);
    }
    return pages::RenderOverlay(page, content, png, error);
}

}  // namespace pipeline
}  // namespace engblock
