/*
 * engine_bench.cpp - time of one whole call per example page.
 *
 *     BM_FindBlocks/<page>          lock, extract, classify, group, recognize, select
 *     BM_FindBlocksRefined/<page>   the same call in the refined mode (every refinement)
 *
 * Pages are read from examples/ (PBM and layout JSON written by the page
 * generator). The recognizer is the one beside this program (bin/), as the
 * engine loads it for any statically linked host; pass --no-recognizer as the
 * first argument to time the engine alone, and --corpus DIR to time the
 * pages of a generated corpus (every NAME.pbm with its NAME.layout.json)
 * instead of the example pages.
 */
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/entry.h"
#include "engine/refinements.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"

using namespace engblock;

namespace {

struct Page {
    std::string name;
    PageImage image;
    LinkedLayout layout;
    std::unique_ptr<MoveablePage> block;
};

EngineOptions gOptions = {nullptr, nullptr};
EngineOptions gRefined = {nullptr, nullptr};

void Run(benchmark::State &state, Page *page, const EngineOptions *options) {
    size_t found = 0;
    for (auto _ : state) {
        EngBlock *list = FindEngBlocks(page->block->handle(), page->image.width, page->image.height, page->layout.first(),
                                       options);
        found = 0;
        for (EngBlock *node = list; node != nullptr; node = node->next) ++found;
        ReleaseEngBlock(list);
    }
    state.counters["blocks"] = static_cast<double>(found);
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(page->image.width) * page->image.height,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FindBlocks(benchmark::State &state, Page *page) { Run(state, page, &gOptions); }
void BM_FindBlocksRefined(benchmark::State &state, Page *page) { Run(state, page, &gRefined); }

// NAME of every NAME.pbm in folder that has a NAME.layout.json beside it, by name.
std::vector<std::string> CorpusPages(const std::string &folder) {
    std::vector<std::string> names;
    DIR *dir = opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (dirent *e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pbm") == 0) names.push_back(name.substr(0, name.size() - 4));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

int main(int argc, char **argv) {
    std::string folder = std::string(ENGBLOCK_SOURCE_DIR) + "/examples";
    std::vector<std::string> names = {"page-zh", "page-ja", "page-ko", "page-zh-nolatin"};
    // Our own options come first; the rest are Google Benchmark's. Each one
    // taken is dropped by moving the program's name over it.
    for (;;) {
        int taken = 0;
        if (argc > 1 && strcmp(argv[1], "--no-recognizer") == 0) {
            gOptions.recognizerPath = "";
            taken = 1;
        } else if (argc > 2 && strcmp(argv[1], "--corpus") == 0) {
            folder = argv[2];
            names = CorpusPages(folder);
            taken = 2;
        } else {
            break;
        }
        argv[taken] = argv[0];
        argv += taken;
        argc -= taken;
    }
    gRefined = gOptions;
    gRefined.refinements = kAllRefinements;
    static std::vector<std::unique_ptr<Page>> pages;
    for (const std::string &name : names) {
        std::unique_ptr<Page> page(new Page);
        page->name = name;
        const std::string base = folder + "/" + name;
        PageLayout layout;
        std::string error;
        if (!ReadPbmFile(base + ".pbm", &page->image, &error) ||
            !ReadLayoutFile(base + ".layout.json", &layout, &error)) {
            fprintf(stderr, "engine_bench: %s\n", error.c_str());
            return 1;
        }
        page->layout.Link(layout);
        page->block.reset(new MoveablePage(page->image));
        pages.push_back(std::move(page));
    }
    for (auto &page : pages) {
        benchmark::RegisterBenchmark(("BM_FindBlocks/" + page->name).c_str(), BM_FindBlocks, page.get());
        benchmark::RegisterBenchmark(("BM_FindBlocksRefined/" + page->name).c_str(), BM_FindBlocksRefined,
                                     page.get());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
