/*
 * formats.cpp - plain lines, JSON Lines and hOCR.
 *
 *     FormatBlocks             one page's text in the chosen format
 *     FailedJson               the JSON record of a page that failed
 *     EscapeText               the escape of names in plain and TSV lines
 *     EscapeJson, EscapeXml    quoting for the two structured formats
 *     Utf8Length               well-formed UTF-8, character by character
 *     HocrHeader, HocrFooter   the document's head (with the version) and end
 */
#include "pipeline/formats.h"

#include <stdio.h>

#include "engblock_version.h"

namespace engblock {
namespace pipeline {

namespace {

std::string Number(long long value) { return std::to_string(value); }

// The parameter is unsigned so that a high byte prints as two digits: 0xff gives "\xff", where a
// negative char would widen to eight digits.
std::string HexByte(unsigned char c) {
    char code[8];
    snprintf(code, sizeof code, "\\x%02x", c);
    return code;
}

std::string Angle(double degrees) {
    char text[32];
    snprintf(text, sizeof text, "%.3f", degrees);
    return text;
}

// The '*' in the format takes decimals, which is why it is passed ahead of the value.
std::string Fixed(double value, int decimals) {
    char text[48];
    snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// Builds the whole text and returns it; nothing is written here. A page without rectangles still
// gives its JSON object or its ocr_page, but an empty string in the plain format.
std::string FormatBlocks(OutputFormat format, bool batch, const PageOutline &outline, const std::vector<Box> &blocks,
                         const std::vector<BlockText> *texts) {
    std::string out;
    // texts[i] belongs to blocks[i], so a list of another length is ignored as a whole rather than
    // paired wrongly.
    const bool withText = texts != nullptr && texts->size() == blocks.size();
    switch (format) {
        case OutputFormat::Tsv:
            break;
        case OutputFormat::Plain:
            for (const Box &b : blocks) {
                // The label is escaped so that a tab or line feed in a file name cannot add a
                // field or a line.
                if (batch) out += EscapeText(outline.label) + "\t";
                out += Number(b.left) + " " + Number(b.top) + " " + Number(b.right) + " " + Number(b.bottom) + "\n";
            }
            break;
        case OutputFormat::Json:
            out = "{\"file\":\"" + EscapeJson(outline.file) + "\",\"page\":" + Number(outline.page) +
                  ",\"width\":" + Number(outline.width) + ",\"height\":" + Number(outline.height) +
                  ",\"angle\":" + Angle(outline.angle) +
                  (outline.dpi > 0 ? ",\"dpi\":" + Fixed(outline.dpi, 2) : std::string()) + ",\"blocks\":[";
            for (size_t i = 0; i < blocks.size(); ++i) {
                const Box &b = blocks[i];
                // The comma goes before every block but the first, so no blocks give a valid "[]".
                if (i != 0) out += ",";
                out += "{\"left\":" + Number(b.left) + ",\"top\":" + Number(b.top) + ",\"right\":" + Number(b.right) +
                       ",\"bottom\":" + Number(b.bottom);
                if (withText)
                    out += ",\"text\":\"" + EscapeJson((*texts)[i].text) + "\",\"conf\":" + Fixed((*texts)[i].conf, 2);
                out += "}";
            }
            out += "]}\n";
            break;
        case OutputFormat::Hocr: {
            // Ids count from 1 while sequence counts from 0: the second rectangle of the first
            // page is "block_1_2". ppageno below stays the zero-based index within the file, so it
            // can repeat in a batch where the ids do not.
            const std::string id = Number(outline.sequence + 1);
            // The attribute's own quotes are escaped by hand, the file name by EscapeXml, or a
            // quote in the name would end the title early. scan_res takes one rounded figure for
            // both directions: 299.7 becomes "300 300".
            out += "  <div class=\"ocr_page\" id=\"page_" + id + "\" title=\"image &quot;" + EscapeXml(outline.file) +
                   "&quot;; bbox 0 0 " + Number(outline.width) + " " + Number(outline.height) + "; ppageno " +
                   Number(outline.page) +
                   (outline.dpi > 0 ? "; scan_res " + Number(static_cast<long long>(outline.dpi + 0.5)) + " " +
                                          Number(static_cast<long long>(outline.dpi + 0.5))
                                    : std::string()) +
                   "\">\n";
            for (size_t i = 0; i < blocks.size(); ++i) {
                const Box &b = blocks[i];
                const std::string n = id + "_" + Number(static_cast<long long>(i) + 1);
                // One box serves all three levels, as each rectangle is written as one area
                // holding one line holding one word.
                const std::string bbox =
                    "bbox " + Number(b.left) + " " + Number(b.top) + " " + Number(b.right) + " " + Number(b.bottom);
                out += "   <div class=\"ocr_carea\" id=\"block_" + n + "\" title=\"" + bbox + "\">\n";
                out += "    <span class=\"ocr_line\" id=\"line_" + n + "\" title=\"" + bbox + "\">";
                // The confidence is rounded by adding a half and cutting: 87.6 gives 88. Without
                // texts the word element is still written, empty, so the nesting is the same
                // either way.
                if (withText)
                    out += "<span class=\"ocrx_word\" id=\"word_" + n + "\" lang=\"en\" title=\"" + bbox + "; x_wconf " +
                           Number(static_cast<long long>((*texts)[i].conf + 0.5f)) + "\">" + EscapeXml((*texts)[i].text) +
                           "</span></span>\n";
                else
                    out += "<span class=\"ocrx_word\" id=\"word_" + n + "\" lang=\"en\" title=\"" + bbox +
                           "\"></span></span>\n";
                out += "   </div>\n";
            }
            out += "  </div>\n";
            break;
        }
    }
    return out;
}

// Starts with the same file and page keys as a good page's record; a reader tells the two apart by
// "error" standing where "blocks" would be.
std::string FailedJson(const std::string &file, int page, const std::string &error) {
    return "{\"file\":\"" + EscapeJson(file) + "\",\"page\":" + Number(page) + ",\"error\":\"" + EscapeJson(error) +
           "\"}\n";
}

// Callers keep i below text.size(): at the size itself the string's closing NUL would count as a
// character of length 1.
size_t Utf8Length(const std::string &text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    size_t n;
    unsigned low = 0x80, high = 0xbf;  // the bounds of the second byte
    // The first byte alone fixes the length. 0xc0 and 0xc1 could only start overlong forms, 0x80
    // to 0xbf only continue a character, and 0xf5 upward lies past U+10FFFF, so all of them fall
    // through to 0.
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        if (c == 0xe0) low = 0xa0;   // no overlong forms
        if (c == 0xed) high = 0x9f;  // no surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        if (c == 0xf0) low = 0x90;
        if (c == 0xf4) high = 0x8f;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (i + n > text.size()) return 0;
    // Only the second byte has the narrowed bounds; later ones take 0x80 to 0xbf. So ED A0 80, the
    // surrogate U+D800, fails at k = 1 because a0 is above 9f.
    for (size_t k = 1; k < n; ++k) {
        const unsigned char b = static_cast<unsigned char>(text[i + k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xbf)) return 0;
    }
    return n;
}

// The backslash is doubled so that the result can be read back: a tab becomes \t, while a
// backslash followed by a t becomes \\t.
std::string EscapeText(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = Utf8Length(text, i);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (n == 0 || c < 0x20 || c == 0x7f) {
            // Only one byte is consumed here and the next is judged afresh, so a cut-off E2 82
            // comes out as \xe2\x82 and a good character after a bad byte is kept.
            out += HexByte(c);
        } else {
            // The whole character is copied and stepped over at once; the continue keeps the ++i
            // below from skipping a further byte.
            out.append(text, i, n);
            i += n;
            continue;
        }
        ++i;
    }
    return out;
}

std::string EscapeJson(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = Utf8Length(text, i);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (n == 0) {
            // HexByte brings one backslash and this adds another, so a JSON parser reads back the
            // four characters \xff; a single one would be an invalid JSON escape.
            out += "\\" + HexByte(c);
        } else if (c < 0x20) {
            char code[8];
            snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out.append(text, i, n);
            i += n;
            continue;
        }
        ++i;
    }
    return out;
}

// Serves both element text and quoted attributes, hence the two kinds of quote among the entities.
std::string EscapeXml(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = Utf8Length(text, i);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // A carriage return is not exempt and becomes \x0d.
                if (n == 0 || (c < 0x20 && c != '\t' && c != '\n')) {
                    out += HexByte(c);
                } else {
                    out.append(text, i, n);
                    i += n;
                    // Inside the switch, continue goes on with the for loop, past the ++i, while
                    // break only leaves the switch and reaches it.
                    continue;
                }
                break;
        }
        ++i;
    }
    return out;
}

// Leaves html and body open for HocrFooter to close, so a document is the header once, the pages'
// FormatBlocks texts, then the footer once.
std::string HocrHeader() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"\n"
           "    \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n"
           " <head>\n"
           "  <title>Latin blocks</title>\n"
           "  <meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n"
           "  <meta name=\"ocr-system\" content=\"engblock " ENGBLOCK_VERSION_STRING "\"/>\n"
           "  <meta name=\"ocr-capabilities\" content=\"ocr_page ocr_carea ocr_line ocrx_word\"/>\n"
           " </head>\n"
           " <body>\n";
}

std::string HocrFooter() { return " </body>\n</html>\n"; }

}  // namespace pipeline
}  // namespace engblock
