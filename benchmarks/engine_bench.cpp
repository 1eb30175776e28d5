/*
 * engine_bench.cpp - time of one whole call per example page.
 *
 *     BM_FindBlocks/<page>   lock, extract, classify, group, recognize, select
 *
 * Pages are read from examples/ (PBM and layout JSON written by the page
 * generator). The recognizer is the one beside this program (bin/), as the
 * engine loads it for any statically linked host; pass --no-recognizer as the
 * first argument to time the engine alone.
 */
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/entry.h"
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

void BM_FindBlocks(benchmark::State &state, Page *page) {
    size_t found = 0;
    for (auto _ : state) {
        EngBlock *list = FindEngBlocks(page->block->handle(), page->image.width, page->image.height, page->layout.first(),
                                       &gOptions);
        found = 0;
        for (EngBlock *node = list; node != nullptr; node = node->next) ++found;
        ReleaseEngBlock(list);
    }
    state.counters["blocks"] = static_cast<double>(found);
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(page->image.width) * page->image.height,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && strcmp(argv[1], "--no-recognizer") == 0) {
        gOptions.recognizerPath = "";
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    static std::vector<std::unique_ptr<Page>> pages;
    for (const char *name : {"page-zh", "page-ja", "page-ko", "page-zh-nolatin"}) {
        std::unique_ptr<Page> page(new Page);
        page->name = name;
        const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name;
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
    for (auto &page : pages)
        benchmark::RegisterBenchmark(("BM_FindBlocks/" + page->name).c_str(), BM_FindBlocks, page.get());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
