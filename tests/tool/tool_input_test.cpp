// The tool's two input readers: binary PBM pages and JSON layouts, each good
// form and each refusal with the reason it gives.
#include <gtest/gtest.h>

#include <string>

#include "host/page_image.h"
#include "host/page_layout.h"

namespace {

using namespace engblock;

bool Parse(const std::string &data, PageImage *page, std::string *error) {
    return ParsePbm(reinterpret_cast<const uint8_t *>(data.data()), data.size(), page, error);
}

struct GoodPbm {
    const char *name;
    std::string data;
    int32_t width;
    int32_t height;
    std::string bits;
};

TEST(ToolPbm, ReadsHeadersAndRasters) {
    const std::string raster("\x80\x40\x01\xC0", 4);  // 10 x 2: two bytes a row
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
    const LinkedLayout layout(parsed);
    const BlockRecord *b = layout.first();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->left, INT32_MIN);
    EXPECT_EQ(b->right, INT32_MAX);
    EXPECT_EQ(b->skip, 0);
    ASSERT_NE(b->lines, nullptr);
    EXPECT_EQ(b->lines->top, 1);
    EXPECT_EQ(b->lines->bottom, 9);
    ASSERT_NE(b->lines->next, nullptr);
    EXPECT_EQ(b->lines->next->top, 12);
    EXPECT_EQ(b->lines->next->next, nullptr);

    b = b->next;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->skip, 65535);
    EXPECT_EQ(b->lines, nullptr);

    b = b->next;
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->lines, nullptr);
    EXPECT_EQ(b->lines->top, -3);
    EXPECT_EQ(b->lines->next, nullptr);
    EXPECT_EQ(b->next, nullptr);

    PageLayout none;
    ASSERT_TRUE(ParseLayout(R"({"blocks":[]})", &none, &error));
    EXPECT_EQ(LinkedLayout(none).first(), nullptr);
}

TEST(ToolLayout, NamesTheFirstBadFieldByItsPath) {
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

}  // namespace
