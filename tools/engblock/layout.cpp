/*
 * layout.cpp - reading the text layout file.
 *
 *     ParseLayout      blocks and their lines, each field checked by its JSON path
 *     ReadLayoutFile   ParseLayout on the contents of a file
 *
 * Runs after the page is read and before the engine is called. Every value
 * must be a JSON integer within the width of the record field it fills; the
 * first field that is missing or does not fit is named, as blocks[2].lines[0].bottom.
 */
#include "layout.h"

#include <stdint.h>

#include <nlohmann/json.hpp>

#include "pbm.h"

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
 * ParseLayout: the layout file's text to linked block and line records.
 * Notes
 *   1. The records are linked only once every one is in place, so the links
 *      never point into storage that was moved while growing.
 *   2. A block with an empty line list gets a null `lines`; an empty block
 *      list gives a layout whose first() is null.
 */
bool ParseLayout(const std::string &text, Layout *layout, std::string *error) {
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

    std::vector<BlockRecord> blockRecords;
    std::vector<LineRecord> lineRecords;
    std::vector<size_t> firstLine;  // per block: index of its first line record
    std::vector<size_t> lineEnd;    // per block: index just past its last line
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

        BlockRecord record = {};
        record.skip = static_cast<uint16_t>(skip);
        record.left = static_cast<int32_t>(left);
        record.right = static_cast<int32_t>(right);
        blockRecords.push_back(record);
        firstLine.push_back(lineRecords.size());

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
            LineRecord lineRecord = {};
            lineRecord.top = static_cast<int32_t>(top);
            lineRecord.bottom = static_cast<int32_t>(bottom);
            lineRecords.push_back(lineRecord);
        }
        lineEnd.push_back(lineRecords.size());
    }

    layout->blocks_ = std::move(blockRecords);
    layout->lines_ = std::move(lineRecords);
    std::vector<BlockRecord> &bs = layout->blocks_;
    std::vector<LineRecord> &ls = layout->lines_;
    for (size_t b = 0; b < bs.size(); ++b) {
        bs[b].next = b + 1 < bs.size() ? &bs[b + 1] : nullptr;
        bs[b].lines = firstLine[b] < lineEnd[b] ? &ls[firstLine[b]] : nullptr;
        for (size_t l = firstLine[b]; l < lineEnd[b]; ++l) ls[l].next = l + 1 < lineEnd[b] ? &ls[l + 1] : nullptr;
    }
    return true;
}

bool ReadLayoutFile(const std::string &path, Layout *layout, std::string *error) {
    std::string text;
    if (!ReadWholeFile(path, &text, error)) return false;
    std::string why;
    if (!ParseLayout(text, layout, &why)) {
        *error = path + ": " + why;
        return false;
    }
    return true;
}
