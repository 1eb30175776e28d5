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

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/entry.h"
#include "platform/platform.h"

using namespace engblock;

namespace {

struct Page {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    HGLOBAL handle = nullptr;
    std::vector<BlockRecord> blocks;
    std::vector<std::vector<LineRecord>> lines;
};

bool ReadPbm(const std::string &path, Page *page) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic;
    if (magic != "P4") return false;
    auto skip = [&in]() {
        while (in) {
            int c = in.peek();
            if (c == '#') {
                std::string comment;
                std::getline(in, comment);
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                in.get();
            } else {
                break;
            }
        }
    };
    skip();
    in >> page->width;
    skip();
    in >> page->height;
    in.get();
    if (!in || page->width <= 0 || page->height <= 0) return false;
    const size_t bytes = static_cast<size_t>((page->width + 7) / 8) * static_cast<size_t>(page->height);
    page->handle = GlobalAlloc(GMEM_MOVEABLE, bytes);
    char *bits = static_cast<char *>(GlobalLock(page->handle));
    in.read(bits, static_cast<std::streamsize>(bytes));
    GlobalUnlock(page->handle);
    return static_cast<size_t>(in.gcount()) == bytes;
}

bool ReadLayout(const std::string &path, Page *page) {
    std::ifstream in(path);
    nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    if (layout.is_discarded() || !layout.contains("blocks")) return false;
    for (const auto &block : layout["blocks"]) {
        BlockRecord record = {};
        record.left = block.at("left").get<int32_t>();
        record.right = block.at("right").get<int32_t>();
        record.skip = block.value("skip", 0);
        std::vector<LineRecord> lines;
        for (const auto &line : block.at("lines")) {
            LineRecord lineRecord = {};
            lineRecord.top = line.at("top").get<int32_t>();
            lineRecord.bottom = line.at("bottom").get<int32_t>();
            lines.push_back(lineRecord);
        }
        page->blocks.push_back(record);
        page->lines.push_back(lines);
    }
    for (size_t b = 0; b < page->blocks.size(); ++b) {
        std::vector<LineRecord> &lines = page->lines[b];
        for (size_t l = 0; l < lines.size(); ++l) lines[l].next = l + 1 < lines.size() ? &lines[l + 1] : nullptr;
        page->blocks[b].lines = lines.empty() ? nullptr : &lines[0];
        page->blocks[b].next = b + 1 < page->blocks.size() ? &page->blocks[b + 1] : nullptr;
    }
    return !page->blocks.empty();
}

EngineOptions gOptions = {nullptr, nullptr};

void BM_FindBlocks(benchmark::State &state, Page *page) {
    size_t found = 0;
    for (auto _ : state) {
        EngBlock *list = FindEngBlocks(page->handle, page->width, page->height, page->blocks.data(), &gOptions);
        found = 0;
        for (EngBlock *node = list; node != nullptr; node = node->next) ++found;
        ReleaseEngBlock(list);
    }
    state.counters["blocks"] = static_cast<double>(found);
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(page->width) * page->height,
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
    static std::vector<Page> pages;
    pages.reserve(16);
    for (const char *name : {"page-zh", "page-ja", "page-ko", "page-zh-nolatin"}) {
        Page page;
        page.name = name;
        const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name;
        if (!ReadPbm(base + ".pbm", &page) || !ReadLayout(base + ".layout.json", &page)) {
            fprintf(stderr, "engine_bench: skipping %s (not readable)\n", name);
            continue;
        }
        pages.push_back(std::move(page));
    }
    for (Page &page : pages) benchmark::RegisterBenchmark(("BM_FindBlocks/" + page.name).c_str(), BM_FindBlocks, &page);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
