/*
 * read_rects.cpp - the text of rectangles of a page, for the reading report
 * (quality/read_text.py) until the tool reads them itself.
 *
 *     main   read_rects IMAGE [DPI] < RECTANGLES
 *
 * RECTANGLES are lines "left top right bottom" (right and bottom exclusive),
 * as the tool prints them. For each, one JSON line: the rectangle, its text,
 * its confidence and its words with their boxes; then a last line with the
 * seconds spent reading.
 */
#include <leptonica/allheaders.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "pages/pix_page.h"
#include "pages/read_text.h"

using engblock::pages::LineReader;
using engblock::pages::PixPtr;
using engblock::pages::ReadLine;
using PageBox = engblock::pages::Box;

namespace {

std::string Json(const std::string &text) {
    std::string out = "\"";
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char code[8];
            snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string BoxJson(const PageBox &b) {
    return "[" + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + "]";
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: read_rects IMAGE [DPI] < RECTANGLES\n");
        return 2;
    }
    engblock::pages::QuietLeptonica();
    PixPtr page(pixRead(argv[1]));
    if (!page) {
        fprintf(stderr, "read_rects: %s: cannot read the image\n", argv[1]);
        return 1;
    }
    const int dpi = argc == 3 ? atoi(argv[2]) : 300;
    std::string error;
    std::unique_ptr<LineReader> reader = LineReader::Open(&error);
    if (!reader) {
        fprintf(stderr, "read_rects: %s\n", error.c_str());
        return 1;
    }
    std::vector<PageBox> boxes;
    PageBox box;
    while (scanf("%d %d %d %d", &box.left, &box.top, &box.right, &box.bottom) == 4) boxes.push_back(box);
    std::vector<ReadLine> lines;
    const auto start = std::chrono::steady_clock::now();
    if (!engblock::pages::ReadRectangles(reader.get(), page.get(), boxes, dpi, &lines, &error)) {
        fprintf(stderr, "read_rects: %s\n", error.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (size_t r = 0; r < boxes.size(); ++r) {
        const ReadLine &line = lines[r];
        std::string out = "{\"rect\":" + BoxJson(boxes[r]) + ",\"text\":" + Json(line.text) +
                          ",\"conf\":" + std::to_string(line.conf) + ",\"words\":[";
        for (size_t i = 0; i < line.words.size(); ++i)
            out += std::string(i == 0 ? "" : ",") + "{\"box\":" + BoxJson(line.words[i].box) +
                   ",\"text\":" + Json(line.words[i].text) + ",\"conf\":" + std::to_string(line.words[i].conf) + "}";
        printf("%s]}\n", out.c_str());
    }
    printf("{\"seconds\":%.6f}\n", seconds);
    return 0;
}
