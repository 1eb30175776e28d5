/*
 * engblock_pages.cpp - the page library and the page pipeline behind a C interface
 * (engblock_pages.h), for the Python module.
 *
 *     EngBlockPagesBinarise   the pixels as a Leptonica image, BinarisePix, packed
 *     EngBlockPagesCount      CountImagePages
 *     EngBlockPagesRun        RunPage with the tool's --json settings
 *     EngBlockPagesFind       RunPage or RunPageImage with a layout text and a mode
 *     EngBlockPagesList       ListInputs
 *     EngBlockPagesLayout     ParseLayout, and the layout written back
 *     EngBlockPagesFree       free
 *     ReturnText              a std::string as a malloc'd C text
 *
 * The work of a page is the tool's own (pipeline/page_run.h), so a record
 * from here is the line `engblock FILE --json` prints for the page.
 */
#include "engblock_pages.h"

#include <stdlib.h>
#include <string.h>

#include <leptonica/allheaders.h>

#include <new>
#include <string>
#include <vector>

#include "host/page_layout.h"
#include "engine/entry.h"
#include "engine/recognizer_library.h"
#include "engine/refinements.h"
#include "pipeline/page_run.h"
#include "pages/image_file.h"
#include "pages/pix_page.h"

namespace engblock {
namespace {

// A copy the caller frees with EngBlockPagesFree; null when memory runs out.
char *ReturnText(const std::string &text) {
    char *copy = static_cast<char *>(malloc(text.size() + 1));
    if (copy != nullptr) memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

int Failed(const std::string &why, char **error) {
    if (error != nullptr) *error = ReturnText(why);
    return 1;
}

/*
 * PixFromPixels: grey, RGB or RGBA rows as the Leptonica image the tool
 * would have read from a file holding them.
 * Notes
 *   1. RGB becomes a 32 bpp image with 3 samples a pixel, RGBA one with 4,
 *      as Leptonica's readers make them; BinarisePix then blends the alpha
 *      over white and takes the luminance, as for a file.
 */
pages::PixPtr PixFromPixels(const uint8_t *pixels, int32_t width, int32_t height, int32_t channels, size_t stride) {
    pages::PixPtr pix(pixCreate(width, height, channels == 1 ? 8 : 32));
    if (!pix) return pix;
    if (channels != 1) pixSetSpp(pix.get(), channels);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t *row = pixels + stride * static_cast<size_t>(y);
        l_uint32 *line = pixGetData(pix.get()) + static_cast<size_t>(pixGetWpl(pix.get())) * static_cast<size_t>(y);
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t *p = row + static_cast<size_t>(x) * static_cast<size_t>(channels);
            if (channels == 1) {
                SET_DATA_BYTE(line, x, p[0]);
            } else {
                l_uint32 value = 0;
                composeRGBAPixel(p[0], p[1], p[2], channels == 4 ? p[3] : 255, &value);
                line[x] = value;
            }
        }
    }
    return pix;
}

}  // namespace
}  // namespace engblock

using namespace engblock;
using namespace engblock::pipeline;

extern "C" int EngBlockPagesBinarise(const uint8_t *pixels, int32_t width, int32_t height, int32_t channels,
                                     size_t stride, int32_t threshold, uint8_t *packed, size_t packedBytes,
                                     char **error) {
    if (pixels == nullptr || packed == nullptr || width <= 0 || height <= 0 ||
        (channels != 1 && channels != 3 && channels != 4) || stride < static_cast<size_t>(width) * channels)
        return Failed("bad argument", error);
    if (width > kMaxPageSide || height > kMaxPageSide) return Failed(kPageTooLarge, error);
    const size_t rowBytes = static_cast<size_t>(PageStride(width));
    if (packedBytes < rowBytes * static_cast<size_t>(height)) return Failed("bad argument", error);
    try {
        pages::QuietLeptonica();
        pages::PixPtr pix = PixFromPixels(pixels, width, height, channels, stride);
        if (!pix) return Failed("out of memory", error);
        pages::Binarisation how;
        how.threshold = threshold;
        pages::PixPtr binary = pages::BinarisePix(pix.get(), how);
        PageImage page;
        std::string why;
        if (!binary || !pages::PageFromPix(binary.get(), &page, &why))
            return Failed(why.empty() ? "the image cannot be binarised" : why, error);
        memcpy(packed, page.bits.data(), rowBytes * static_cast<size_t>(height));
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesCount(const char *file, int32_t *count, char **error) {
    if (file == nullptr || count == nullptr) return Failed("bad argument", error);
    try {
        int pagesInFile = 0;
        std::string why;
        if (!pages::CountImagePages(file, &pagesInFile, &why)) return Failed(why, error);
        *count = pagesInFile;
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesRun(const char *file, int32_t page, const char *layoutJson, const char *recognizer,
                                char **record, char **error) {
    if (file == nullptr || record == nullptr || page < 0) return Failed("bad argument", error);
    *record = nullptr;
    try {
        Settings settings;
        settings.format = OutputFormat::Json;
        settings.engine.noRecognizer = recognizer != nullptr && recognizer[0] == '\0';
        settings.engine.haveRecognizer = recognizer != nullptr && recognizer[0] != '\0';
        if (settings.engine.haveRecognizer) {
            std::string why;
            if (!CheckRecognizer(recognizer, &why)) return Failed(why, error);
            settings.engine.recognizer = recognizer;
        }
        if (layoutJson != nullptr) {
            std::string why;
            settings.haveLayout = true;
            if (!ParseLayout(layoutJson, &settings.given.json, &why)) return Failed(std::string(file) + ": " + why, error);
        }
        PageTask task;
        task.file = file;
        task.page = page;
        std::string why;
        int count = 1;
        if (!pages::CountImagePages(file, &count, &why)) task.failure = why;
        task.pageCount = count;
        task.label = count > 1 ? task.file + ":" + std::to_string(page) : task.file;
        if (task.failure.empty() && page >= count)
            return Failed(task.file + ": no page " + std::to_string(page) + " (" + std::to_string(count) + " in the file)",
                          error);
        const PageResult result = RunPage(task, settings);
        if (!result.ok) return Failed(result.error, error);
        std::string line = result.out;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        *record = ReturnText(line);
        if (*record == nullptr) return Failed("out of memory", error);
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

/*
 * EngBlockPagesFind: one page, from a file or from memory, as the tool runs it.
 * Notes
 *   1. The layout text is told apart as the tool tells a layout file apart
 *      (hOCR when it reads as hOCR, else our JSON); a page in memory is
 *      named "" in the record.
 *   2. The mode is the caller's, never the tool's default: refined is every
 *      refinement, as --refine asks for.
 */
extern "C" int EngBlockPagesFind(const char *file, int32_t page, const uint8_t *packed, int32_t width, int32_t height,
                                 const char *layoutText, const char *recognizer, int32_t refined, char **record,
                                 char **error) {
    if (record == nullptr || page < 0) return Failed("bad argument", error);
    *record = nullptr;
    if (file == nullptr && (packed == nullptr || width <= 0 || height <= 0)) return Failed("bad argument", error);
    if (file == nullptr && (width > kMaxPageSide || height > kMaxPageSide)) return Failed(kPageTooLarge, error);
    try {
        Settings settings;
        settings.format = OutputFormat::Json;
        settings.engine.noRecognizer = recognizer != nullptr && recognizer[0] == '\0';
        settings.engine.haveRecognizer = recognizer != nullptr && recognizer[0] != '\0';
        settings.engine.refinements = refined != 0 ? kAllRefinements : 0;
        if (settings.engine.haveRecognizer) {
            std::string why;
            if (!CheckRecognizer(recognizer, &why)) return Failed(why, error);
            settings.engine.recognizer = recognizer;
        }
        const std::string name = file != nullptr ? file : "";
        if (layoutText != nullptr) {
            std::string why;
            settings.haveLayout = true;
            if (!ParseGivenLayout(layoutText, &settings.given, &why))
                return Failed(name.empty() ? why : name + ": " + why, error);
        }
        PageTask task;
        task.file = name;
        task.page = page;
        task.label = name;
        PageResult result;
        if (file != nullptr) {
            std::string why;
            int count = 1;
            if (!pages::CountImagePages(file, &count, &why)) task.failure = why;
            task.pageCount = count;
            if (count > 1) task.label = task.file + ":" + std::to_string(page);
            if (task.failure.empty() && page >= count)
                return Failed(task.file + ": no page " + std::to_string(page) + " (" + std::to_string(count) +
                                  " in the file)",
                              error);
            result = RunPage(task, settings);
        } else {
            PageImage image;
            image.width = width;
            image.height = height;
            image.bits.assign(packed, packed + static_cast<size_t>(PageStride(width)) * static_cast<size_t>(height));
            result = RunPageImage(task, settings, image);
        }
        if (!result.ok) return Failed(result.error, error);
        std::string line = result.out;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        *record = ReturnText(line);
        if (*record == nullptr) return Failed("out of memory", error);
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" void EngBlockPagesFree(char *text) { free(text); }

extern "C" int EngBlockPagesList(const char *const *inputs, int32_t count, char **files, size_t *length,
                                 char **error) {
    if (inputs == nullptr || count < 0 || files == nullptr || length == nullptr) return Failed("bad argument", error);
    *files = nullptr;
    *length = 0;
    try {
        std::vector<std::string> given;
        for (int32_t i = 0; i < count; ++i) {
            if (inputs[i] == nullptr) return Failed("bad argument", error);
            given.push_back(inputs[i]);
        }
        std::vector<std::string> listed;
        std::string why;
        if (!ListInputs(given, &listed, &why)) return Failed(why, error);
        std::string joined;
        for (const std::string &file : listed) {
            joined += file;
            joined += '\0';
        }
        char *copy = static_cast<char *>(malloc(joined.size() + 1));
        if (copy == nullptr) return Failed("out of memory", error);
        memcpy(copy, joined.data(), joined.size());
        copy[joined.size()] = '\0';
        *files = copy;
        *length = joined.size();
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}

extern "C" int EngBlockPagesLayout(const char *layoutJson, char **layout, char **error) {
    if (layoutJson == nullptr || layout == nullptr) return Failed("bad argument", error);
    *layout = nullptr;
    try {
        PageLayout read;
        std::string why;
        if (!ParseLayout(layoutJson, &read, &why)) return Failed(why, error);
        *layout = ReturnText(LayoutToJson(read));
        if (*layout == nullptr) return Failed("out of memory", error);
        return 0;
    } catch (const std::bad_alloc &) {
        return Failed("out of memory", error);
    }
}
