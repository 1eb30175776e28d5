/*
 * pages_bench.cpp - time of each step of a page from its file, one thread.
 *
 *     main   decode alone, then read + skew check + layout + engine + output,
 *            each the median of the repetitions
 *
 * usage: pages_bench PAGE [REPETITIONS] [--no-recognizer]
 * Prints one line per step with its median time in milliseconds and the
 * ratio of the whole page to decoding alone (benchmarks/pages_bench.sh).
 */
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <leptonica/allheaders.h>

#include "pipeline/engine_call.h"
#include "pages/deskew.h"
#include "pages/image_file.h"
#include "pages/layout_finder.h"
#include "pages/pix_page.h"

namespace {

using namespace engblock;
using namespace engblock::pipeline;

// Readings come from a steady clock with an arbitrary start, so only the difference of two of them
// means anything.
double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper of
// the two middle values: 4 samples give index 2, the third smallest. The vector must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: pages_bench PAGE [REPETITIONS] [--no-recognizer]\n");
        return 2;
    }
    const std::string path = argv[1];
    // A second argument starting with '-' is taken as an option and leaves 15 repetitions. A count
    // of 0 is raised to 1, so Median has a sample to return.
    const int reps = argc > 2 && argv[2][0] != '-' ? std::max(1, atoi(argv[2])) : 15;
    EngineChoice choice;
    for (int i = 2; i < argc; ++i) choice.noRecognizer = choice.noRecognizer || strcmp(argv[i], "--no-recognizer") == 0;
    engblock::pages::QuietLeptonica();
    std::string bytes, error;
    // Loaded once before the loop, so the decode-alone figure holds no file reading.
    if (!engblock::ReadWholeFile(path, &bytes, &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::vector<double> decode, read, skew, layout, engine, whole;
    size_t blocks = 0;
    for (int r = 0; r < reps; ++r) {
        double t0 = Now();
        PIX *pix = pixReadMem(reinterpret_cast<const l_uint8 *>(bytes.data()), bytes.size());
        decode.push_back(Now() - t0);
        // Freed after the sample is stored, so the release is not timed.
        pixDestroy(&pix);

        // The clock restarts here: the whole-page time leaves out the separate decode above, but
        // reading from the path does its own.
        t0 = Now();
        engblock::PageImage page, work;
        if (!engblock::pages::ReadImagePage(path, 0, engblock::pages::Binarisation(), &page, &error)) {
            fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        const double t1 = Now();
        engblock::pages::PageTransform transform;
        engblock::pages::Skew s;
        // The answer is dropped; the call is here so that its cost counts in the skew step.
        engblock::pages::LooksVertical(page);
        engblock::pages::StraightenPage(page, &work, &transform, &s);
        const double t2 = Now();
        engblock::PageLayout found;
        engblock::pages::FindLayoutProjection(work, &found);
        const double t3 = Now();
        std::vector<FoundBlock> out;
        CallEngine(work, found, choice, nullptr, &out, &error);
        // Never printed; building it adds the cost of formatting the output to the engine step.
        std::string text;
        for (const FoundBlock &b : out)
            text += std::to_string(b.left) + " " + std::to_string(b.top) + " " + std::to_string(b.right) + " " +
                    std::to_string(b.bottom) + "\n";
        const double t4 = Now();
        blocks = out.size();
        read.push_back(t1 - t0);
        skew.push_back(t2 - t1);
        layout.push_back(t3 - t2);
        engine.push_back(t4 - t3);
        // Within one repetition this is the sum of the four steps, but the printed medians are
        // taken separately and need not add up.
        whole.push_back(t4 - t0);
    }
    printf("page %s, %zu blocks, median of %d\n", path.c_str(), blocks, reps);
    printf("decode alone          %8.2f ms\n", Median(decode));
    printf("read and binarise     %8.2f ms\n", Median(read));
    printf("skew check (+ turn)   %8.2f ms\n", Median(skew));
    printf("layout (projection)   %8.2f ms\n", Median(layout));
    printf("engine and output     %8.2f ms\n", Median(engine));
    printf("whole page            %8.2f ms  = %.1f x decode alone\n", Median(whole), Median(whole) / Median(decode));
    return 0;
}
