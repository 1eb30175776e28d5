/*
 * page_layout.cpp - the text layout file and the engine's linked records.
 *
 *     ByteSource           the layout's bytes, from memory or from a file in chunks
 *     LayoutBuilder        SAX handler: blocks and lines built as the parser goes,
 *                          each field checked by its JSON path
 *     ParseSource          one pass of the parser over a source
 *     ParseLayout          ParseSource over a text in memory
 *     ReadLayoutFile       ParseSource over a file, read 64 KiB at a time
 *     LayoutToJson         a layout written back as the file's JSON
 *     LinkedLayout::Link   plain blocks and lines to linked engine records
 *
 * Runs after the page is read and before the engine is called. Every value
 * must be a JSON integer within the width of the record field it fills; the
 * first field, in file order, that is missing, duplicated or does not fit is
 * named, as blocks[2].lines[0].bottom. The file is never held whole, nor as
 * a JSON tree: memory is the layout's own records and one read buffer.
 */
#include "host/page_layout.h"

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <cmath>
#include <iterator>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace engblock {

using nlohmann::json;

namespace {

/*
 * ByteSource: the layout's bytes, one at a time, refilled from a file when
 * one is given.
 * Notes
 *   1. A NUL byte is delivered like any other, but remembered: the JSON
 *      parser takes it for the end of the input, so without this a layout
 *      followed by a NUL and anything at all would be read as good.
 *   2. A read error ends the bytes; readErrno keeps its cause.
 */
class ByteSource {
public:
    ByteSource(const char *bytes, size_t size) : next_(bytes), end_(bytes + size) {}
    explicit ByteSource(FILE *file) : file_(file), buffer_(new char[kChunk]) {}
    ~ByteSource() { delete[] buffer_; }
    ByteSource(const ByteSource &) = delete;
    ByteSource &operator=(const ByteSource &) = delete;

    bool AtEnd() { return next_ == end_ && !Refill(); }
    char Peek() const { return *next_; }
    void Advance() {
        if (*next_ == '\0' && nulOffset_ < 0) nulOffset_ = static_cast<long long>(offset_);
        ++next_;
        ++offset_;
    }
    long long nulOffset() const { return nulOffset_; }
    int readErrno() const { return readErrno_; }

private:
    static constexpr size_t kChunk = 65536;

    bool Refill() {
        if (file_ == nullptr || readErrno_ != 0) return false;
        const size_t count = fread(buffer_, 1, kChunk, file_);
        if (count == 0) {
            if (ferror(file_)) readErrno_ = errno != 0 ? errno : EIO;
            return false;
        }
        next_ = buffer_;
        end_ = buffer_ + count;
        return true;
    }

    const char *next_ = nullptr;
    const char *end_ = nullptr;
    FILE *file_ = nullptr;
    char *buffer_ = nullptr;
    size_t offset_ = 0;
    long long nulOffset_ = -1;
    int readErrno_ = 0;
};

// An input iterator over a ByteSource, as the parser's iterator adapter reads
// it: only an iterator at the end compares equal to the end.
class SourceIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char *;
    using reference = char;

    explicit SourceIterator(ByteSource *source) : source_(source) {}
    char operator*() const { return source_->Peek(); }
    SourceIterator &operator++() {
        source_->Advance();
        return *this;
    }
    bool operator==(const SourceIterator &other) const { return AtEnd() == other.AtEnd(); }
    bool operator!=(const SourceIterator &other) const { return !(*this == other); }

private:
    bool AtEnd() const { return source_ == nullptr || source_->AtEnd(); }
    ByteSource *source_;
};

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

// A key as it appears in a message: quoted, control characters escaped, so
// that the message stays one line.
std::string QuotedKey(const std::string &key) {
    std::string text = "\"";
    for (const char c : key) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

/*
 * LayoutBuilder: the SAX handler that builds the layout as the parser reads.
 * Notes
 *   1. The document has three levels of objects that are read (the layout,
 *      a block, a line) and two arrays (blocks, a block's lines); the value
 *      of any other key is skipped whole, by depth, without being looked at.
 *   2. A key given twice in one object that is read, known or not, is
 *      refused: the old way, where the last one won, let a good layout
 *      followed by `"blocks": []` read as an empty page.
 *   3. Type and range errors are named when the value is read, a missing
 *      field when its object closes (in field order: left, right, lines;
 *      top, bottom), so the first fault in the file is the one named.
 *   4. A number beyond any double (1e999) is invalid JSON, wherever it is,
 *      as the parser's own tree builder has it.
 *   5. Returning false stops the parser at once; error() then holds the
 *      one-line reason.
 */
class LayoutBuilder {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    explicit LayoutBuilder(PageLayout *layout) : layout_(layout) {}

    bool null() { return Scalar(ValueKind::Other, 0, 0); }
    bool boolean(bool) { return Scalar(ValueKind::Other, 0, 0); }
    bool number_integer(number_integer_t value) { return Scalar(ValueKind::Signed, value, 0); }
    bool number_unsigned(number_unsigned_t value) { return Scalar(ValueKind::Unsigned, 0, value); }
    bool number_float(number_float_t value, const string_t &text) {
        if (!std::isfinite(value)) return Fail("invalid JSON: number overflow parsing '" + text + "'");
        return Scalar(ValueKind::Other, 0, 0);
    }
    bool string(string_t &) { return Scalar(ValueKind::Other, 0, 0); }
    bool binary(binary_t &) { return Scalar(ValueKind::Other, 0, 0); }

    bool start_object(std::size_t);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool key(string_t &name);

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &e) {
        return Fail("invalid JSON: " + ParserMessage(e.what()));
    }

    const std::string &error() const { return error_; }
    bool finished() const { return context_ == Context::Done; }

private:
    enum class Context { Start, Layout, Blocks, Block, Lines, Line, Done };
    enum class Field { None, Blocks, Left, Right, Skip, Lines, Top, Bottom, Ignored };
    enum class ValueKind { Signed, Unsigned, Other };
    enum Level { kLayoutLevel, kBlockLevel, kLineLevel, kLevels };

    static unsigned Bit(Field field) { return 1u << static_cast<unsigned>(field); }

    bool Fail(const std::string &reason) {
        if (error_.empty()) error_ = reason;
        return false;
    }
    std::string BlockPath() const { return "blocks[" + std::to_string(layout_->blocks.size() - 1) + "]"; }
    std::string LinePath() const {
        return BlockPath() + ".lines[" + std::to_string(layout_->blocks.back().lines.size() - 1) + "]";
    }
    // The JSON path of the object being read (empty for the layout itself).
    std::string ObjectPath() const {
        return context_ == Context::Block ? BlockPath() : context_ == Context::Line ? LinePath() : std::string();
    }
    std::string FieldPath(const char *name) const {
        const std::string path = ObjectPath();
        return path.empty() ? std::string(name) : path + "." + name;
    }
    static const char *FieldName(Field field);

    bool Scalar(ValueKind kind, int64_t signedValue, uint64_t unsignedValue);
    bool Container(bool isObject);
    bool Integer(ValueKind kind, int64_t signedValue, uint64_t unsignedValue, int64_t low, int64_t high,
                 int64_t *value);

    PageLayout *layout_;
    Context context_ = Context::Start;
    Field field_ = Field::None;  // the field whose value comes next
    long skipDepth_ = 0;         // > 0: inside a skipped value, this many containers deep
    unsigned seen_[kLevels] = {0, 0, 0};
    std::unordered_set<std::string> otherKeys_[kLevels];
    std::string error_;
};

const char *LayoutBuilder::FieldName(Field field) {
    switch (field) {
        case Field::Blocks: return "blocks";
        case Field::Left: return "left";
        case Field::Right: return "right";
        case Field::Skip: return "skip";
        case Field::Lines: return "lines";
        case Field::Top: return "top";
        case Field::Bottom: return "bottom";
        default: return "";
    }
}

/*
 * Integer: a field's value as an integer within low..high inclusive.
 * Notes
 *   1. Only JSON integers are taken: 3.0, "3" and true are refused, so a
 *      layout written with fractions is not silently truncated.
 */
bool LayoutBuilder::Integer(ValueKind kind, int64_t signedValue, uint64_t unsignedValue, int64_t low, int64_t high,
                            int64_t *value) {
    const std::string where = FieldPath(FieldName(field_));
    if (kind == ValueKind::Other) return Fail(where + " must be an integer");
    const bool inRange = kind == ValueKind::Unsigned
                             ? unsignedValue <= static_cast<uint64_t>(high) && static_cast<int64_t>(unsignedValue) >= low
                             : signedValue >= low && signedValue <= high;
    if (!inRange)
        return Fail(where + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    *value = kind == ValueKind::Unsigned ? static_cast<int64_t>(unsignedValue) : signedValue;
    return true;
}

bool LayoutBuilder::Scalar(ValueKind kind, int64_t signedValue, uint64_t unsignedValue) {
    if (skipDepth_ > 0) return true;
    switch (context_) {
        case Context::Start: return Fail("the layout must be a JSON object");
        case Context::Blocks: return Fail("blocks[" + std::to_string(layout_->blocks.size()) + "] must be an object");
        case Context::Lines:
            return Fail(BlockPath() + ".lines[" + std::to_string(layout_->blocks.back().lines.size()) +
                        "] must be an object");
        default: break;
    }
    int64_t value = 0;
    switch (field_) {
        case Field::Ignored: break;
        case Field::Blocks:
        case Field::Lines: return Fail(FieldPath(FieldName(field_)) + " must be an array");
        case Field::Left:
        case Field::Right:
            if (!Integer(kind, signedValue, unsignedValue, INT32_MIN, INT32_MAX, &value)) return false;
            (field_ == Field::Left ? layout_->blocks.back().left : layout_->blocks.back().right) =
                static_cast<int32_t>(value);
            break;
        case Field::Skip:
            if (!Integer(kind, signedValue, unsignedValue, 0, UINT16_MAX, &value)) return false;
            layout_->blocks.back().skip = static_cast<uint16_t>(value);
            break;
        case Field::Top:
        case Field::Bottom:
            if (!Integer(kind, signedValue, unsignedValue, INT32_MIN, INT32_MAX, &value)) return false;
            (field_ == Field::Top ? layout_->blocks.back().lines.back().top
                                  : layout_->blocks.back().lines.back().bottom) = static_cast<int32_t>(value);
            break;
        case Field::None: break;
    }
    field_ = Field::None;
    return true;
}
/*
 * Container: an object or an array begins.
 * Notes
 *   1. An element of blocks or of a block's lines is added when its object
 *      opens, so that the paths of its fields count it.
 */
bool LayoutBuilder::Container(bool isObject) {
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    switch (context_) {
        case Context::Start:
            if (!isObject) return Fail("the layout must be a JSON object");
            context_ = Context::Layout;
            seen_[kLayoutLevel] = 0;
            return true;
        case Context::Blocks:
            if (!isObject) return Fail("blocks[" + std::to_string(layout_->blocks.size()) + "] must be an object");
            layout_->blocks.emplace_back();
            context_ = Context::Block;
            seen_[kBlockLevel] = 0;
            otherKeys_[kBlockLevel].clear();
            return true;
        case Context::Lines:
            if (!isObject)
                return Fail(BlockPath() + ".lines[" + std::to_string(layout_->blocks.back().lines.size()) +
                            "] must be an object");
            layout_->blocks.back().lines.emplace_back();
            context_ = Context::Line;
            seen_[kLineLevel] = 0;
            otherKeys_[kLineLevel].clear();
            return true;
        default: break;
    }
    const Field field = field_;
    field_ = Field::None;
    switch (field) {
        case Field::Ignored: skipDepth_ = 1; return true;
        case Field::Blocks:
        case Field::Lines:
            if (isObject) return Fail(FieldPath(FieldName(field)) + " must be an array");
            context_ = field == Field::Blocks ? Context::Blocks : Context::Lines;
            return true;
        default: return Fail(FieldPath(FieldName(field)) + " must be an integer");
    }
}

bool LayoutBuilder::start_object(std::size_t) { return Container(true); }
bool LayoutBuilder::start_array(std::size_t) { return Container(false); }

bool LayoutBuilder::end_array() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return true;
    }
    context_ = context_ == Context::Lines ? Context::Block : Context::Layout;
    return true;
}

bool LayoutBuilder::end_object() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return true;
    }
    const auto missing = [this](Level level, Field field) {
        return (seen_[level] & Bit(field)) == 0 ? Fail(FieldPath(FieldName(field)) + " is missing") : true;
    };
    switch (context_) {
        case Context::Line:
            if (!missing(kLineLevel, Field::Top) || !missing(kLineLevel, Field::Bottom)) return false;
            context_ = Context::Lines;
            return true;
        case Context::Block:
            if (!missing(kBlockLevel, Field::Left) || !missing(kBlockLevel, Field::Right) ||
                !missing(kBlockLevel, Field::Lines))
                return false;
            context_ = Context::Blocks;
            return true;
        default:
            if (!missing(kLayoutLevel, Field::Blocks)) return false;
            context_ = Context::Done;
            return true;
    }
}

bool LayoutBuilder::key(string_t &name) {
    if (skipDepth_ > 0) return true;
    const Level level = context_ == Context::Block ? kBlockLevel : context_ == Context::Line ? kLineLevel : kLayoutLevel;
    Field field = Field::Ignored;
    if (level == kLayoutLevel && name == "blocks") field = Field::Blocks;
    if (level == kBlockLevel) {
        if (name == "left") field = Field::Left;
        if (name == "right") field = Field::Right;
        if (name == "skip") field = Field::Skip;
        if (name == "lines") field = Field::Lines;
    }
    if (level == kLineLevel) {
        if (name == "top") field = Field::Top;
        if (name == "bottom") field = Field::Bottom;
    }
    const bool repeated = field == Field::Ignored ? !otherKeys_[level].insert(name).second
                                                  : (seen_[level] & Bit(field)) != 0;
    if (repeated) {
        const std::string path = ObjectPath();
        return Fail((path.empty() ? std::string() : path + ": ") + "duplicate key " + QuotedKey(name));
    }
    seen_[level] |= Bit(field);
    field_ = field;
    return true;
}

/*
 * ParseSource: the whole of a source through the parser into *layout.
 * Notes
 *   1. Nothing of *layout changes unless the whole text is good.
 *   2. A NUL byte anywhere the parser reached is refused by its offset,
 *      whatever the parser made of it (an end of input, early or not).
 */
bool ParseSource(ByteSource *source, PageLayout *layout, std::string *error) {
    PageLayout result;
    LayoutBuilder builder(&result);
    bool good = false;
    try {
        good = json::sax_parse(SourceIterator(source), SourceIterator(nullptr), &builder);
    } catch (const json::exception &e) {
        // Not expected from the SAX parser; kept so that no input ends the host.
        *error = "invalid JSON: " + ParserMessage(e.what());
        return false;
    }
    if (source->nulOffset() >= 0) {
        *error = "invalid JSON: a NUL byte at offset " + std::to_string(source->nulOffset());
        return false;
    }
    if (!good || !builder.finished()) {
        *error = builder.error().empty() ? "invalid JSON: the layout ends early" : builder.error();
        return false;
    }
    *layout = std::move(result);
    return true;
}

}  // namespace

bool ParseLayout(const std::string &text, PageLayout *layout, std::string *error) {
    ByteSource source(text.data(), text.size());
    return ParseSource(&source, layout, error);
}

/*
 * ReadLayoutFile: a layout file, read in 64 KiB chunks as the parser goes.
 * Notes
 *   1. A read error outweighs whatever the parser made of the bytes before
 *      it, which may look like a layout that ends early.
 */
bool ReadLayoutFile(const std::string &path, PageLayout *layout, std::string *error) {
    FILE *file = fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = path + ": cannot open: " + strerror(errno);
        return false;
    }
    std::string why;
    bool good;
    int readErrno;
    {
        ByteSource source(file);
        good = ParseSource(&source, layout, &why);
        readErrno = source.readErrno();
    }
    fclose(file);
    if (readErrno != 0) {
        *error = path + ": cannot read: " + strerror(readErrno);
        return false;
    }
    if (!good) {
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
