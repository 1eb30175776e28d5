/*
 * hocr.cpp - hOCR files read with libxml2.
 *
 *     ClassesOf        the class tokens of an element
 *     IsLine           the classes that make an element a text line
 *     ReadBbox         the bbox property of an element's title
 *     ReadSource       the image and page a page's title names
 *     Walker           pages, blocks and lines in document order; a page
 *                      inside a page, text area or paragraph refused
 *     PageScale, Scaled  an hOCR page of another size than its image
 *     RefuseDeclaration  the parser stopped at a DTD's first declaration
 *     ParseHocr        parse (no declarations, 256 levels at most), walk,
 *                      keep the blocks that have lines
 *     HocrPageOf       the page an image's page index takes
 *     HocrPageLayout   one page as our layout
 *     CheckHocrSource  the page names the image file and page it is given with
 *     LooksLikeHocr    by name or by first character
 */
#include "pages/hocr.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include "pages/layout_finder.h"

namespace engblock {
namespace pages {
namespace {

std::vector<std::string> ClassesOf(xmlNode *node) {
    std::vector<std::string> classes;
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>("class"));
    if (value == nullptr) return classes;
    std::istringstream in(reinterpret_cast<const char *>(value));
    xmlFree(value);
    for (std::string token; in >> token;) classes.push_back(token);
    return classes;
}

bool HasClass(const std::vector<std::string> &classes, const char *name) {
    return std::find(classes.begin(), classes.end(), name) != classes.end();
}

// The classes of a text line: hOCR writers class a running header, a
// caption and a line of floating text apart from a body line, but each is
// one line of text for the engine all the same.
bool IsLine(const std::vector<std::string> &classes) {
    for (const char *name : {"ocr_line", "ocrx_line", "ocr_header", "ocr_caption", "ocr_textfloat"})
        if (HasClass(classes, name)) return true;
    return false;
}

/*
 * ReadBbox: "bbox x0 y0 x1 y1" among the ';'-separated properties of the
 * title attribute.
 * Notes
 *   1. x1 and y1 are taken as exclusive; a box with no area is no box.
 */
bool ReadBbox(xmlNode *node, Box *box) {
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>("title"));
    if (value == nullptr) return false;
    const std::string title(reinterpret_cast<const char *>(value));
    xmlFree(value);
    std::istringstream properties(title);
    for (std::string property; std::getline(properties, property, ';');) {
        std::istringstream words(property);
        std::string name;
        words >> name;
        if (name != "bbox") continue;
        long long x0, y0, x1, y1;
        if (!(words >> x0 >> y0 >> x1 >> y1)) return false;
        const long long limit = INT32_MAX;
        if (x0 < -limit || y0 < -limit || x1 > limit || y1 > limit || x1 <= x0 || y1 <= y0) return false;
        *box = Box{static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
                   static_cast<int32_t>(y1)};
        return true;
    }
    return false;
}

/*
 * ReadSource: the page title's `image "NAME"` (quoted, or one word) and
 * `ppageno N`.
 */
void ReadSource(xmlNode *node, HocrPage *page) {
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>("title"));
    if (value == nullptr) return;
    const std::string title(reinterpret_cast<const char *>(value));
    xmlFree(value);
    std::istringstream properties(title);
    for (std::string property; std::getline(properties, property, ';');) {
        const size_t start = property.find_first_not_of(" \t\r\n");
        if (start == std::string::npos) continue;
        property.erase(0, start);
        if (property.compare(0, 6, "image ") == 0) {
            std::string name = property.substr(6);
            name.erase(0, name.find_first_not_of(' '));
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r' || name.back() == '\n')) name.pop_back();
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
            // Kept to one line: it is named in a refusal.
            for (char &c : name)
                if (static_cast<unsigned char>(c) < 0x20) c = ' ';
            page->image = name;
        } else if (property.compare(0, 8, "ppageno ") == 0) {
            std::istringstream words(property.substr(8));
            long long n = -1;
            if (words >> n && n >= 0 && n <= INT32_MAX) page->ppageno = static_cast<int>(n);
        }
    }
}

/*
 * Walker: one pass over the tree.
 * Notes
 *   1. `block` is the innermost paragraph, else text area, else page block
 *      around the current element; a line is added to it. Lines nested in
 *      lines are taken once, by the outer line.
 *   2. An `ocr_page` inside another page, a text area or a paragraph is
 *      refused: the blocks around it belong to the page before it, and no
 *      reading of such a file says which page their later lines are on.
 *      *error is set, the walk stops and Walk returns false.
 */
struct Walker {
    HocrDocument *document;
    std::string *error;
    bool sawPage = false;
    int loose = -1;  // the block of lines straight in the page

    HocrPage &Page() {
        if (document->pages.empty()) document->pages.emplace_back();
        return document->pages.back();
    }

    bool Walk(xmlNode *node, int areaBlock, int parBlock, bool inPage) {
        for (xmlNode *n = node; n != nullptr; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            const std::vector<std::string> classes = ClassesOf(n);
            int area = areaBlock, par = parBlock;
            bool page = inPage;
            if (HasClass(classes, "ocr_page")) {
                if (inPage || area >= 0 || par >= 0) {
                    *error = "line " + std::to_string(xmlGetLineNo(n)) +
                             ": an ocr_page inside another page, text area or paragraph";
                    return false;
                }
                page = true;
                if (sawPage || !document->pages.empty()) document->pages.emplace_back();
                sawPage = true;
                loose = area = par = -1;
                HocrPage &p = Page();
                p.haveBox = ReadBbox(n, &p.box);
                ReadSource(n, &p);
            }
            if (IsLine(classes)) {
                Box box;
                if (!ReadBbox(n, &box)) continue;
                HocrPage &p = Page();
                int *target = par >= 0 ? &par : area >= 0 ? &area : &loose;
                if (*target < 0) {
                    // The container is made at its first line.
                    p.blocks.emplace_back();
                    *target = static_cast<int>(p.blocks.size()) - 1;
                }
                p.blocks[static_cast<size_t>(*target)].lines.push_back(box);
                continue;
            }
            if (HasClass(classes, "ocr_carea") || HasClass(classes, "ocr_par")) {
                HocrPage &p = Page();
                p.blocks.emplace_back();
                const int index = static_cast<int>(p.blocks.size()) - 1;
                HocrBlock &b = p.blocks.back();
                b.haveBox = ReadBbox(n, &b.box);
                if (HasClass(classes, "ocr_par"))
                    par = index;
                else
                    area = index, par = -1;
                if (!Walk(n->children, area, par, page)) return false;
                // The lines of inner paragraphs went to those.
                continue;
            }
            if (!Walk(n->children, area, par, page)) return false;
        }
        return true;
    }
};

// libxml2's message without its line end.
std::string OneLine(const char *message) {
    std::string text = message == nullptr ? "malformed" : message;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    for (char &c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

/*
 * PageScale: the factors that take the page's boxes to the image's pixels.
 * Notes
 *   1. A page with no bbox, or one of the image's size, is taken as it is.
 *   2. Otherwise each side's factor is the image's side over the page's;
 *      they must agree to within kHocrScaleTolerance of each other (the
 *      same page drawn at another resolution), or the hOCR was made for
 *      another page and is refused.
 */
bool PageScale(const HocrPage &page, const PageImage &image, double *scaleX, double *scaleY, std::string *error) {
    *scaleX = *scaleY = 1;
    if (!page.haveBox) return true;
    const int64_t width = static_cast<int64_t>(page.box.right) - page.box.left;
    const int64_t height = static_cast<int64_t>(page.box.bottom) - page.box.top;
    if (width == image.width && height == image.height) return true;
    const double sx = static_cast<double>(image.width) / static_cast<double>(width);
    const double sy = static_cast<double>(image.height) / static_cast<double>(height);
    if (std::fabs(sx - sy) > kHocrScaleTolerance * std::max(sx, sy)) {
        *error = "the hOCR's page is " + std::to_string(width) + "x" + std::to_string(height) + ", the image " +
                 std::to_string(image.width) + "x" + std::to_string(image.height) + " (not the same page)";
        return false;
    }
    *scaleX = sx;
    *scaleY = sy;
    return true;
}

// A scaled coordinate, held within half the int32 range so that a box
// scaled far off the page still has a right past its left.
int32_t ScaledCoordinate(double value) {
    const double limit = INT32_MAX / 2;
    return static_cast<int32_t>(std::max(-limit, std::min(limit, value)));
}

// box on a page scaled by sx, sy (kept at least one pixel each way).
Box Scaled(const Box &box, double sx, double sy) {
    Box out;
    out.left = ScaledCoordinate(std::floor(box.left * sx));
    out.top = ScaledCoordinate(std::floor(box.top * sy));
    out.right = std::max(out.left + 1, ScaledCoordinate(std::ceil(box.right * sx)));
    out.bottom = std::max(out.top + 1, ScaledCoordinate(std::ceil(box.bottom * sy)));
    return out;
}

/*
 * RefuseDeclaration: the parser's callback for every declaration of a
 * DTD's internal subset (entities, elements, attribute lists, notations).
 * Notes
 *   1. A layout file needs no DTD of its own, and an entity declared there
 *      and referenced many times in an attribute is expanded by every read
 *      of that attribute: a 40 kB file took seconds, a 160 kB one hours and
 *      gigabytes. The parse stops at the first declaration, before any
 *      expansion. A DOCTYPE naming an external DTD only (as hOCR writers
 *      put it) is taken; that DTD is never loaded.
 */
struct ParseState {
    xmlParserCtxtPtr context = nullptr;
    bool declared = false;
};

void StopAtDeclaration(void *userData) {
    xmlParserCtxtPtr context = static_cast<xmlParserCtxtPtr>(userData);
    static_cast<ParseState *>(context->_private)->declared = true;
    xmlStopParser(context);
}
void OnEntityDecl(void *ctx, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *) {
    StopAtDeclaration(ctx);
}
void OnElementDecl(void *ctx, const xmlChar *, int, xmlElementContentPtr) { StopAtDeclaration(ctx); }
void OnAttributeDecl(void *ctx, const xmlChar *, const xmlChar *, int, int, const xmlChar *,
                     xmlEnumerationPtr tree) {
    xmlFreeEnumeration(tree);  // the callback owns it
    StopAtDeclaration(ctx);
}
void OnNotationDecl(void *ctx, const xmlChar *, const xmlChar *, const xmlChar *) { StopAtDeclaration(ctx); }

// libxml2's own limit on the depth of elements (without XML_PARSE_HUGE).
constexpr int kMaxXmlDepth = 256;

}  // namespace

bool ParseHocr(const std::string &text, HocrDocument *document, std::string *error) {
    xmlResetLastError();
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    ParseState state;
    state.context = xmlNewParserCtxt();
    if (state.context == nullptr) {
        *error = "out of memory for the hOCR parser";
        return false;
    }
    state.context->_private = &state;
    state.context->sax->entityDecl = OnEntityDecl;
    state.context->sax->elementDecl = OnElementDecl;
    state.context->sax->attributeDecl = OnAttributeDecl;
    state.context->sax->notationDecl = OnNotationDecl;
    xmlDoc *doc = xmlCtxtReadMemory(state.context, text.data(),
                                    static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)), "layout.hocr",
                                    nullptr, options);
    xmlFreeParserCtxt(state.context);
    if (state.declared) {
        xmlFreeDoc(doc);
        *error = "a layout file takes no DTD declarations (entities, elements, attributes)";
        return false;
    }
    if (doc == nullptr) {
        const xmlError *e = xmlGetLastError();
        if (e != nullptr && e->message != nullptr && strstr(e->message, "Excessive depth") != nullptr)
            *error = "elements nested more than " + std::to_string(kMaxXmlDepth) + " deep";
        else
            *error = "not XML: " + (e != nullptr ? "line " + std::to_string(e->line) + ": " + OneLine(e->message)
                                                 : std::string("malformed"));
        return false;
    }
    HocrDocument result;
    std::string walkError;
    Walker walker{&result, &walkError};
    const bool walked = walker.Walk(xmlDocGetRootElement(doc), -1, -1, false);
    xmlFreeDoc(doc);
    if (!walked) {
        *error = "hOCR " + walkError;
        return false;
    }
    if (result.pages.empty()) result.pages.emplace_back();
    // Containers whose lines all went to inner paragraphs are no blocks.
    for (HocrPage &page : result.pages)
        page.blocks.erase(std::remove_if(page.blocks.begin(), page.blocks.end(),
                                         [](const HocrBlock &b) { return b.lines.empty(); }),
                          page.blocks.end());
    *document = std::move(result);
    return true;
}

bool ReadHocrFile(const std::string &path, HocrDocument *document, std::string *error) {
    std::string text;
    if (!ReadWholeFile(path, &text, error)) return false;
    std::string why;
    if (!ParseHocr(text, document, &why)) {
        *error = path + ": " + why;
        return false;
    }
    return true;
}

const HocrPage *HocrPageOf(const HocrDocument &document, int index, std::string *error) {
    const size_t pageIndex = document.pages.size() == 1 ? 0 : static_cast<size_t>(index);
    if (index < 0 || pageIndex >= document.pages.size()) {
        *error = "the hOCR has no page " + std::to_string(index);
        return nullptr;
    }
    return &document.pages[pageIndex];
}

bool HocrPageFor(const HocrDocument &document, int index, const PageImage &image, HocrPage *scaled,
                 std::string *error) {
    const HocrPage *page = HocrPageOf(document, index, error);
    if (page == nullptr) return false;
    double scaleX = 1, scaleY = 1;
    if (!PageScale(*page, image, &scaleX, &scaleY, error)) return false;
    *scaled = *page;
    if (scaleX != 1 || scaleY != 1) {
        for (HocrBlock &b : scaled->blocks) {
            if (b.haveBox) b.box = Scaled(b.box, scaleX, scaleY);
            for (Box &l : b.lines) l = Scaled(l, scaleX, scaleY);
        }
        scaled->box = Box{0, 0, image.width, image.height};
    }
    return true;
}

bool HocrPageLayout(const HocrDocument &document, int index, const PageImage &image, PageLayout *layout,
                    std::string *error) {
    HocrPage page;
    if (!HocrPageFor(document, index, image, &page, error)) return false;
    PageLayout result;
    for (const HocrBlock &b : page.blocks) {
        LayoutBlock block;
        Box span = b.lines.front();
        for (const Box &l : b.lines) {
            span.left = std::min(span.left, l.left);
            span.right = std::max(span.right, l.right);
        }
        block.left = b.haveBox ? b.box.left : span.left;
        block.right = b.haveBox ? b.box.right : span.right;
        for (const Box &l : b.lines) {
            LayoutLine line;
            line.top = l.top;
            line.bottom = l.bottom - 1;
            TightenLine(image, l.left, l.right, &line);
            block.lines.push_back(line);
        }
        result.blocks.push_back(std::move(block));
    }
    *layout = std::move(result);
    return true;
}

bool CheckHocrSource(const HocrDocument &document, int index, const std::string &file, int page,
                     std::string *error) {
    const size_t pageIndex = document.pages.size() == 1 ? 0 : static_cast<size_t>(index);
    if (index < 0 || pageIndex >= document.pages.size()) {
        *error = "the hOCR has no page " + std::to_string(index);
        return false;
    }
    const HocrPage &p = document.pages[pageIndex];
    const auto baseName = [](const std::string &path) {
        const size_t slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    const bool otherImage = !p.image.empty() && baseName(p.image) != baseName(file);
    const bool otherPage = p.ppageno >= 0 && p.ppageno != page;
    if (otherImage || otherPage) {
        *error = "the hOCR was made for " + (p.image.empty() ? std::string("another image") : p.image) +
                 (p.ppageno >= 0 ? " page " + std::to_string(p.ppageno) : std::string());
        return false;
    }
    return true;
}

bool LooksLikeHocr(const std::string &path, const std::string &text) {
    const size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && path.find_first_of("/\\", dot) == std::string::npos) {
        std::string ext = path.substr(dot + 1);
        for (char &c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        if (ext == "hocr" || ext == "html" || ext == "htm" || ext == "xhtml" || ext == "xml") return true;
    }
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '<') return true;
    return text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && text.find('<') != std::string::npos &&
           text.find_first_not_of(" \t\r\n", 3) == text.find('<');
}

}  // namespace pages
}  // namespace engblock
