/*
 * engine_timing.cpp - the benchmark without Google Benchmark: every case of
 * bench_support timed best of N with std::chrono, then the same summary.
 *
 *     main   engine_timing --pages DIR --examples DIR [--runs N] [--pathological]
 *
 * Built for Windows (32-bit, run under Wine) and for Linux. Exit status 0
 * whatever the targets say (their PASS/FAIL lines are the report); 2 when a
 * page cannot be read or the arguments are wrong.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "bench_support.h"

using namespace engblock::bench;

int main(int argc, char **argv) {
    SuiteOptions options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (strcmp(argv[i], "--pages") == 0 && hasValue) {
            options.generatedDir = argv[++i];
        } else if (strcmp(argv[i], "--examples") == 0 && hasValue) {
            options.examplesDir = argv[++i];
        } else if (strcmp(argv[i], "--runs") == 0 && hasValue) {
            options.runs = atoi(argv[++i]);
        } else if (strcmp(argv[i], "--pathological") == 0) {
            options.pathological = true;
        } else {
            fprintf(stderr, "usage: engine_timing --pages DIR --examples DIR [--runs N] [--pathological]\n");
            return 2;
        }
    }
    if (options.generatedDir.empty() || options.examplesDir.empty() || options.runs < 1) {
        fprintf(stderr, "engine_timing: --pages and --examples are needed, --runs at least 1\n");
        return 2;
    }
    Suite suite;
    std::string error;
    if (!BuildSuite(options, &suite, &error)) {
        fprintf(stderr, "engine_timing: %s\n", error.c_str());
        return 2;
    }
    Results results;
    for (const Case &c : suite.cases) {
        for (int run = 0; run < c.runs; ++run) results.Offer(c.name, RunCase(c));
        printf("%-40s best of %2d: %12.3f ms\n", c.name.c_str(), c.runs, results.Find(c.name)->seconds * 1e3);
        fflush(stdout);
    }
    results.PrintSummary(suite, stdout);
    return 0;
}
