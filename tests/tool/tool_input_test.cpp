// The tool's two input readers: binary PBM pages and JSON layouts, each good
// form and each refusal with the reason it gives.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "host/page_image.h"
#include "host/page_layout.h"

namespace {

using namespace engblock;

// Passes the string's bytes with their explicit length, so high bytes and bytes after a NUL reach
// ParsePbm instead of ending the input early.
bool Parse(const std::string &data, PageImage *page, std::string *error) {
    return ParsePbm(reinterpret_cast<const uint8_t *>(data.data()), data.size(), page, error);
}

// One accepted input and what must come out of it. bits is the expected raster still packed, eight
// pixels to a byte, with each row filling whole bytes.
struct GoodPbm {
    const char *name;
    std::string data;
    int32_t width;
    int32_t height;
    std::string bits;
};

TEST(ToolPbm, ReadsHeadersAndRasters) {
    // The explicit length keeps the count independent of the byte values. A row of 10 pixels takes
    // (10 + 7) / 8 = 2 bytes, so two rows take 4. The low six bits of each row's second byte are
    // padding.
    const std::string raster("\x80\x40\x01\xC0", 4);  // 10 x 2: two bytes a row
    // Exactly one whitespace byte separates the height from the raster. In the space code case the
    // newline after "8 1" is that byte, the space is the single raster byte, and the last newline
    // is surplus. In the "# note" case the newline that ends the comment does the separating. At
    // width 16 a row is still 2 bytes; rounding up with 16 / 8 + 1 would ask for 6 bytes and
    // refuse the page.
    const GoodPbm cases[] = {
        {"plain", "P4\n10 2\n" + raster, 10, 2, raster},
        {"comments between fields", "P4# made by hand\n#second\n10 # width\n2\n" + raster, 10, 2, raster},
        {"comment right after the height", "P4 10 2# note\n" + raster, 10, 2, raster},
        {"bytes after the raster", "P4\n10 2\n" + raster + "P4\n1 1\n\x80", 10, 2, raster},
        {"raster starting with a space code", std::string("P4\n8 1\n \n", 9), 8, 1, std::string(" ")},
        {"width a multiple of 8", "P4\n16 2\n" + raster, 16, 2, raster},
    };
    for (const GoodPbm &c : cases) {
        SCOPED_TRACE(c.name);
        PageImage page;
        std::string error;
        ASSERT_TRUE(Parse(c.data, &page, &error)) << error;
        EXPECT_EQ(page.width, c.width);
        EXPECT_EQ(page.height, c.height);
        EXPECT_EQ(std::string(page.bits.begin(), page.bits.end()), c.bits);
    }
}

TEST(ToolPbm, RefusesWhatIsNotAWholeBinaryPbm) {
    // The cases follow the header from left to right, then the raster. 2147483648 is one more than
    // an int32_t holds, so that width fails by itself. 131072 and 65536 each fit, but together
    // they need 16384 bytes a row times 65536 rows, 1 GiB, so the size is refused as a whole and
    // not reported as truncated.
    const struct {
        std::string data;
        const char *reason;
    } cases[] = {
        {"", "does not start with P4"},
        {"P1\n2 2\n0 1\n1 0\n", "does not start with P4"},
        {"P410 2\n", "no whitespace after P4"},
        {"P4\n", "ends before the width"},
        {"P4\n10\n", "ends before the height"},
        {"P4\nx 2\n", "width in the header is not a number"},
        {"P4\n10x 2\n", "width in the header is not a number"},
        {"P4\n10 y\n", "height in the header is not a number"},
        {"P4\n10 2", "truncated: the header ends after the height"},
        {"P4\n10 2#", "truncated: the header ends in a comment"},
        {"P4\n10 2\n\x80\x40\x01", "truncated: the pixel data needs 4 bytes, the file has 3"},
        {"P4\n10 2\n", "needs 4 bytes, the file has 0"},
        {"P4\n0 2\n", "no pixels"},
        {"P4\n8 0\n", "no pixels"},
        {"P4\n2147483648 1\n", "width in the header is too large"},
        {"P4\n131072 65536\n", "too large (131072 x 65536)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data);
        PageImage page;
        std::string error;
        EXPECT_FALSE(Parse(c.data, &page, &error));
        // The reason only has to occur somewhere in the message, so wording around it may change.
        // The next check keeps the message to one line even when the input holds line feeds.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ToolLayout, LinksBlocksAndLinesInFileOrder) {
    PageLayout parsed;
    std::string error;
    ASSERT_TRUE(ParseLayout(R"({"blocks":[
        {"left":-2147483648,"right":2147483647,"lines":[{"top":1,"bottom":9},{"top":12,"bottom":20}]},
        {"left":5,"right":50,"skip":65535,"lines":[],"note":"other keys are ignored"},
        {"left":0,"right":8,"skip":0,"lines":[{"top":-3,"bottom":-1}]}]})",
                            &parsed, &error))
        << error;
    // A named object, since b walks its linked records through the rest of the checks and they
    // must stay alive that long.
    const LinkedLayout layout(parsed);
    const BlockRecord *b = layout.first();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->left, INT32_MIN);
    EXPECT_EQ(b->right, INT32_MAX);
    // The first block has no "skip" key, so this checks the default of an optional field.
    EXPECT_EQ(b->skip, 0);
    ASSERT_NE(b->lines, nullptr);
    EXPECT_EQ(b->lines->top, 1);
    EXPECT_EQ(b->lines->bottom, 9);
    ASSERT_NE(b->lines->next, nullptr);
    EXPECT_EQ(b->lines->next->top, 12);
    EXPECT_EQ(b->lines->next->next, nullptr);

    b = b->next;
    ASSERT_NE(b, nullptr);
    // The largest skip that is accepted; 65536 is refused in the next test.
    EXPECT_EQ(b->skip, 65535);
    // An empty "lines" array gives a null list head, not a record without content, so code that
    // walks the list must accept null at once.
    EXPECT_EQ(b->lines, nullptr);

    b = b->next;
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->lines, nullptr);
    EXPECT_EQ(b->lines->top, -3);
    EXPECT_EQ(b->lines->next, nullptr);
    EXPECT_EQ(b->next, nullptr);

    PageLayout none;
    ASSERT_TRUE(ParseLayout(R"({"blocks":[]})", &none, &error));
    // No blocks likewise means a null head. The temporary lives to the end of this statement, and
    // the pointer is only compared, not followed.
    EXPECT_EQ(LinkedLayout(none).first(), nullptr);
}

TEST(ToolLayout, NamesTheFirstBadFieldByItsPath) {
    // Indexes in the paths count from 0, so blocks[2] is the third block. The number 1e999 is too
    // large for a double and fails as invalid JSON before any range check, while 2147483648 is
    // valid JSON and fails as out of range for left. For syntax errors only the prefix is
    // compared, which leaves the parser's own wording free.
    const struct {
        const char *json;
        const char *reason;
    } cases[] = {
        {R"({"blocks":[)", "invalid JSON: "},
        {R"({"blocks":[]} extra)", "invalid JSON: "},
        {R"({"blocks":[{"left":0,"right":1e999,"lines":[]}]})", "invalid JSON: "},
        {R"([])", "must be a JSON object"},
        {R"({})", "blocks is missing"},
        {R"({"blocks":{}})", "blocks must be an array"},
        {R"({"blocks":[7]})", "blocks[0] must be an object"},
        {R"({"blocks":[{"right":5,"lines":[]}]})", "blocks[0].left is missing"},
        {R"({"blocks":[{"left":0,"right":"5","lines":[]}]})", "blocks[0].right must be an integer"},
        {R"({"blocks":[{"left":1.5,"right":5,"lines":[]}]})", "blocks[0].left must be an integer"},
        {R"({"blocks":[{"left":true,"right":5,"lines":[]}]})", "blocks[0].left must be an integer"},
        {R"({"blocks":[{"left":2147483648,"right":5,"lines":[]}]})", "blocks[0].left is out of range"},
        {R"({"blocks":[{"left":-2147483649,"right":5,"lines":[]}]})", "blocks[0].left is out of range"},
        {R"({"blocks":[{"left":0,"right":5,"skip":-1,"lines":[]}]})", "blocks[0].skip is out of range (0 to 65535)"},
        {R"({"blocks":[{"left":0,"right":5,"skip":65536,"lines":[]}]})", "blocks[0].skip is out of range"},
        {R"({"blocks":[{"left":0,"right":5}]})", "blocks[0].lines is missing"},
        {R"({"blocks":[{"left":0,"right":5,"lines":{"top":1}}]})", "blocks[0].lines must be an array"},
        {R"({"blocks":[{"left":0,"right":5,"lines":[{"top":1,"bottom":2},3]}]})",
         "blocks[0].lines[1] must be an object"},
        {R"({"blocks":[{"left":0,"right":5,"lines":[]},{"left":0,"right":5,"lines":[]},
             {"left":0,"right":5,"lines":[{"top":1}]}]})",
         "blocks[2].lines[0].bottom is missing"},
        {R"({"blocks":[{"left":0,"right":5,"lines":[{"top":null,"bottom":2}]}]})",
         "blocks[0].lines[0].top must be an integer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        PageLayout layout;
        std::string error;
        EXPECT_FALSE(ParseLayout(c.json, &layout, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// What the old reader took silently: a key given twice (the last one won, so a
// good layout followed by an empty "blocks" found nothing) and a NUL byte (the
// parser ended the input there, so anything could follow). Each is named
// exactly, by the path of the object that holds it.
TEST(ToolLayout, RefusesRepeatedKeysAndNulBytes) {
    // Left without its final brace, so that a case can append another key to the same outer object
    // and close it there.
    const std::string good = R"({"blocks":[{"left":0,"right":9,"lines":[{"top":1,"bottom":2}]}])";
    const struct {
        std::string json;
        const char *error;
    } cases[] = {
        {good + R"(, "blocks": []})", R"(duplicate key "blocks")"},
        {R"({"blocks":[{"left":0,"left":1,"right":9,"lines":[]}]})", R"(blocks[0]: duplicate key "left")"},
        {R"({"blocks":[{"left":0,"right":9,"lines":[]},{"left":0,"right":9,"skip":0,"lines":[],"skip":1}]})",
         R"(blocks[1]: duplicate key "skip")"},
        {R"({"blocks":[{"left":0,"right":9,"lines":[{"top":1,"bottom":2,"top":3}]}]})",
         R"(blocks[0].lines[0]: duplicate key "top")"},
        {R"({"blocks":[{"left":0,"right":9,"lines":[],"lines":[]}]})", R"(blocks[0]: duplicate key "lines")"},
        {R"({"note":1,"blocks":[],"note":2})", R"(duplicate key "note")"},
        {R"({"blocks":[{"a\nb":0,"a\nb":1}]})", R"(blocks[0]: duplicate key "a\u000ab")"},
        {std::string("{\"blocks\":[]}\0 garbage", 22), "invalid JSON: a NUL byte at offset 13"},
        {std::string("{\"blocks\":[]}\0", 14), "invalid JSON: a NUL byte at offset 13"},
        {std::string("{\"blocks\":[\0]}", 14), "invalid JSON: a NUL byte at offset 11"},
        {std::string("{\"blocks\":[],\"n\":\"a\0b\"}", 23), "invalid JSON: a NUL byte at offset 19"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        PageLayout layout;
        // Three blocks is a count that none of the inputs has, so a partly stored result would
        // show in the size check below.
        layout.blocks.resize(3);
        std::string error;
        EXPECT_FALSE(ParseLayout(c.json, &layout, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(layout.blocks.size(), 3u) << "a refused layout leaves the old one";
    }
    // The same keys in different objects, and in ignored values, are not repeats.
    PageLayout layout;
    std::string error;
    // The accepted counterpart: "left" occurs twice inside "note", but that value is ignored and
    // its keys are not checked. The block's own left must still be 1, not the "x" nested in it.
    ASSERT_TRUE(ParseLayout(R"({"blocks":[{"left":0,"right":9,"lines":[{"top":1,"bottom":2},{"top":3,"bottom":4}]},
        {"left":1,"right":8,"lines":[],"note":{"left":"x","left":[{"lines":5}],"blocks":7}}],
        "more":[{"blocks":1},{"blocks":2}]})",
                            &layout, &error))
        << error;
    ASSERT_EQ(layout.blocks.size(), 2u);
    EXPECT_EQ(layout.blocks[1].left, 1);
    EXPECT_EQ(layout.blocks[0].lines.size(), 2u);
}

// A file is read a chunk (64 KiB) at a time as the parser goes: values that
// straddle a chunk boundary read whole, a fault far into the file is named by
// its path, and a NUL after the layout in a later chunk is still seen.
TEST(ToolLayout, ReadsAFileInChunks) {
    PageLayout big;
    // Values change from block to block, in sign and in number of digits, so records differ in
    // length and a lost or misread one changes the text compared below.
    for (int32_t b = 0; b < 4000; ++b) big.blocks.push_back({0, -b, 1000000 + b, {{b, 2 * b}, {-b, b + 7}}});
    const std::string text = LayoutToJson(big);
    // More than three chunks of text, so at least three boundaries are crossed.
    ASSERT_GT(text.size(), 3u * 65536);
    // Named for this process: test trees of other builds may run at the same time.
    const std::string path = testing::TempDir() + "/chunked." + std::to_string(getpid()) + ".layout.json";
    // Writes contents to the file and parses it back. The file is closed before the read because
    // buffered bytes might not have reached it yet. A failed write also returns false, which is
    // why the refusals below compare the error text as well.
    const auto readBack = [&](const std::string &contents, PageLayout *layout, std::string *error) {
        FILE *file = fopen(path.c_str(), "wb");
        if (file == nullptr || fwrite(contents.data(), 1, contents.size(), file) != contents.size()) return false;
        fclose(file);
        return ReadLayoutFile(path, layout, error);
    };

    PageLayout layout;
    std::string error;
    ASSERT_TRUE(readBack(text, &layout, &error)) << error;
    EXPECT_EQ(LayoutToJson(layout), text);

    std::string late = text;
    // rfind picks the last "bottom" in the text, that of the second line of block 3999. The 8 is
    // the key's length with its quotes; the replacement puts a complete "bottom":1 before it, so
    // the original key becomes the repeat.
    late.replace(late.rfind("\"bottom\""), 8, "\"bottom\":1,\"bottom\"");
    EXPECT_FALSE(readBack(late, &layout, &error));
    EXPECT_EQ(error, path + ": blocks[3999].lines[1]: duplicate key \"bottom\"");

    EXPECT_FALSE(readBack(text + std::string("\0{}", 3), &layout, &error));
    // The NUL directly follows the text, so its offset is text.size(), counted from the start of
    // the file and not of the chunk.
    EXPECT_EQ(error, path + ": invalid JSON: a NUL byte at offset " + std::to_string(text.size()));
    EXPECT_EQ(LayoutToJson(layout), text) << "a refused file leaves the layout as it was";
    remove(path.c_str());
}

}  // namespace
