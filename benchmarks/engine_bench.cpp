/*
 * engine_bench.cpp - the benchmark on Google Benchmark: one benchmark per case
 * of bench_support, then the summary of the best runs.
 *
 *     main   engine_bench --pages DIR --examples DIR [--pathological]
 *                         [Google Benchmark flags]
 *
 * Each iteration is one run of the case, timed by the case itself (manual
 * time), so Google Benchmark and the summary see the same figures. Counters:
 * box_Mpx (line-box area), ns/px (per pixel of it), blocks, and for staged
 * calls the stages in ms and the peak global memory in MiB. The pathological
 * layouts run one iteration each.
 */
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "bench_support.h"

using namespace engblock::bench;

namespace {

Results gResults;

void RunBenchmark(benchmark::State &state, const Case *c) {
    Sample sample;
    for (auto _ : state) {
        sample = RunCase(*c);
        state.SetIterationTime(sample.seconds);
        gResults.Offer(c->name, sample);
    }
    const double area = static_cast<double>(c->page->boxArea);
    state.counters["box_Mpx"] = area / 1e6;
    if (area > 0) state.counters["ns/px"] = gResults.Find(c->name)->seconds * 1e9 / area;
    if (c->kind == CaseKind::Floor) return;
    state.counters["blocks"] = sample.blocks;
    if (c->kind != CaseKind::Stages) return;
    for (int p = 0; p < kStageParts; ++p) state.counters[std::string(kStagePartNames[p]) + "_ms"] = sample.parts[p] * 1e3;
    if (sample.peakBytes >= 0) state.counters["peak_MiB"] = static_cast<double>(sample.peakBytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char **argv) {
    SuiteOptions options;
    // Our flags first; the rest goes to Google Benchmark.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (strcmp(argv[i], "--pages") == 0 && hasValue)
            options.generatedDir = argv[++i];
        else if (strcmp(argv[i], "--examples") == 0 && hasValue)
            options.examplesDir = argv[++i];
        else if (strcmp(argv[i], "--pathological") == 0)
            options.pathological = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (options.generatedDir.empty()) options.generatedDir = ENGBLOCK_BENCH_PAGES;
    if (options.examplesDir.empty()) options.examplesDir = ENGBLOCK_SOURCE_DIR "/examples";
    static Suite suite;
    std::string error;
    if (!BuildSuite(options, &suite, &error)) {
        fprintf(stderr, "engine_bench: %s (make the pages with benchmarks/make_pages.py)\n", error.c_str());
        return 2;
    }
    for (const Case &c : suite.cases) {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(c.name.c_str(), RunBenchmark, &c);
        b->UseManualTime()->Unit(benchmark::kMillisecond);
        if (c.page->boxArea > int64_t(1) << 32) b->Iterations(c.kind == CaseKind::Floor ? 3 : 1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gResults.PrintSummary(suite, stdout);
    return 0;
}
