/*
 * page_layout.cpp - the text layout file and the engine's linked records.
 *
 *     ParseLayout          blocks and their lines, each field checked by its JSON path
 *     ReadLayoutFile       ParseLayout on the contents of a file
 *     LayoutToJson         a layout written back as the file's JSON
 *     LinkedLayout::Link   plain blocks and lines to linked engine records
 *
 * Runs after the page is read and before the engine is called. Every value
 * must be a JSON integer within the width of the record field it fills; the
 * first field that is missing or does not fit is named, as blocks[2].lines[0].bottom.
 */
#include "host/page_layout.h"

#include <stdint.h>

#include <nlohmann/json.hpp>

#include "host/page_image.h"

namespace engblock {

using nlohmann::json;

namespace {

/*
 * ReadInteger: the integer field `key` of `object`, whose JSON path is path.key.
 * Notes
 *   1. Only JSON integers are taken: 3.0, "3" and true are refused, so a
 *      layout written with fractions is not silently truncated.
 *   2. The bounds are inclusive: a value equal to either is taken.
 */
bool ReadInteger(const json &object, const char *key, const std::string &path, int64_t low, int64_t high,
                 bool optional, int64_t *value, std::string *error) {
    const std::string where = path.empty() ? std::string(key) : path + "." + key;
    const auto it = object.find(key);
    if (it == object.end()) {
        if (optional) return true;
        *error = where + " is missing";
        return false;
    }
    if (!it->is_number_integer()) {
        *error = where + " must be an integer";
        return false;
    }
    bool inRange;
    int64_t v = 0;
    if (it->is_number_unsigned()) {
        const uint64_t u = it->get<uint64_t>();
        inRange = u <= static_cast<uint64_t>(high) && static_cast<int64_t>(u) >= low;
        v = inRange ? static_cast<int64_t>(u) : 0;
    } else {
        v = it->get<int64_t>();
        inRange = v >= low && v <= high;
    }
    if (!inRange) {
        *error = where + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")";
        return false;
    }
    *value = v;
    return true;
}

// The array field `key` of `object`; null with *error set when it is not one.
const json *ReadArray(const json &object, const char *key, const std::string &path, std::string *error) {
    const std::string where = path.empty() ? std::string(key) : path + "." + key;
    const auto it = object.find(key);
    if (it == object.end()) {
        *error = where + " is missing";
        return nullptr;
    }
    if (!it->is_array()) {
        *error = where + " must be an array";
        return nullptr;
    }
    return &*it;
}

// One-line form of a parser message, without the library's exception tag.
std::string ParserMessage(const char *what) {
    std::string text(what);
    if (!text.empty() && text[0] == '[') {
        const size_t close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    for (char &c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

/*
 * ParseLayout: the layout file's text to blocks and lines.
 * Notes
 *   1. Nothing of *layout changes unless the whole text is good.
 */
bool ParseLayout(const std::string &text, PageLayout *layout, std::string *error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error &e) {
        *error = "invalid JSON: " + ParserMessage(e.what());
        return false;
    } catch (const json::exception &e) {
        // A number beyond any double (1e999) is refused by the parser this way.
        *error = "invalid JSON: " + ParserMessage(e.what());
        return false;
    }
    if (!doc.is_object()) {
        *error = "the layout must be a JSON object";
        return false;
    }
    const json *blocks = ReadArray(doc, "blocks", "", error);
    if (blocks == nullptr) return false;

    PageLayout result;
    for (size_t b = 0; b < blocks->size(); ++b) {
        const json &block = (*blocks)[b];
        const std::string path = "blocks[" + std::to_string(b) + "]";
        if (!block.is_object()) {
            *error = path + " must be an object";
            return false;
        }
        int64_t left = 0, right = 0, skip = 0;
        if (!ReadInteger(block, "left", path, INT32_MIN, INT32_MAX, false, &left, error)) return false;
        if (!ReadInteger(block, "right", path, INT32_MIN, INT32_MAX, false, &right, error)) return false;
        if (!ReadInteger(block, "skip", path, 0, UINT16_MAX, true, &skip, error)) return false;
        const json *lines = ReadArray(block, "lines", path, error);
        if (lines == nullptr) return false;

        LayoutBlock record;
        record.skip = static_cast<uint16_t>(skip);
        record.left = static_cast<int32_t>(left);
        record.right = static_cast<int32_t>(right);
        for (size_t l = 0; l < lines->size(); ++l) {
            const json &line = (*lines)[l];
            const std::string linePath = path + ".lines[" + std::to_string(l) + "]";
            if (!line.is_object()) {
                *error = linePath + " must be an object";
                return false;
            }
            int64_t top = 0, bottom = 0;
            if (!ReadInteger(line, "top", linePath, INT32_MIN, INT32_MAX, false, &top, error)) return false;
            if (!ReadInteger(line, "bottom", linePath, INT32_MIN, INT32_MAX, false, &bottom, error)) return false;
            LayoutLine lineRecord;
            lineRecord.top = static_cast<int32_t>(top);
            lineRecord.bottom = static_cast<int32_t>(bottom);
            record.lines.push_back(lineRecord);
        }
        result.blocks.push_back(std::move(record));
    }
    *layout = std::move(result);
    return true;
}

bool ReadLayoutFile(const std::string &path, PageLayout *layout, std::string *error) {
    std::string text;
    if (!ReadWholeFile(path, &text, error)) return false;
    std::string why;
    if (!ParseLayout(text, layout, &why)) {
        *error = path + ": " + why;
        return false;
    }
    return true;
}

std::string LayoutToJson(const PageLayout &layout) {
    std::string text = "{\"blocks\":[";
    for (size_t b = 0; b < layout.blocks.size(); ++b) {
        const LayoutBlock &block = layout.blocks[b];
        text += b == 0 ? "\n" : ",\n";
        text += "{\"left\":" + std::to_string(block.left) + ",\"right\":" + std::to_string(block.right);
        if (block.skip != 0) text += ",\"skip\":" + std::to_string(block.skip);
        text += ",\"lines\":[";
        for (size_t l = 0; l < block.lines.size(); ++l) {
            if (l != 0) text += ",";
            text += "{\"top\":" + std::to_string(block.lines[l].top) +
                    ",\"bottom\":" + std::to_string(block.lines[l].bottom) + "}";
        }
        text += "]}";
    }
    text += "\n]}\n";
    return text;
}

size_t PageLayout::LineCount() const {
    size_t count = 0;
    for (const LayoutBlock &block : blocks) count += block.lines.size();
    return count;
}

void LinkedLayout::Link(const PageLayout &layout) {
    blocks_.assign(layout.blocks.size(), BlockRecord{});
    lines_.assign(layout.LineCount(), LineRecord{});
    size_t line = 0;
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const LayoutBlock &block = layout.blocks[b];
        BlockRecord &record = blocks_[b];
        record.skip = block.skip;
        record.left = block.left;
        record.right = block.right;
        record.next = b + 1 < blocks_.size() ? &blocks_[b + 1] : nullptr;
        record.lines = block.lines.empty() ? nullptr : &lines_[line];
        for (size_t l = 0; l < block.lines.size(); ++l, ++line) {
            lines_[line].top = block.lines[l].top;
            lines_[line].bottom = block.lines[l].bottom;
            lines_[line].next = l + 1 < block.lines.size() ? &lines_[line + 1] : nullptr;
        }
    }
}

}  // namespace engblock
