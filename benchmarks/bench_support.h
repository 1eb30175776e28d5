/*
 * bench_support.h - what both benchmark programs time, and how they report it.
 *
 *     BenchPage        a page, its layout as plain values and as engine records,
 *                      and the page in a moveable global block
 *     LoadPage         a PBM page with its layout file
 *     TiledPage        the same page repeated across and down, layout and all
 *     RepeatedLines    the same page with every line listed k times
 *     BlankPageWithLines  the pathological layouts: a blank page, lines built in memory
 *     LineBoxArea      pixels of the line boxes clipped to the page
 *     FloorRead        every row's bytes of each clipped box once, as 64-bit words
 *     Case, RunCase    one timed thing (floor, call, per-pixel call, staged call)
 *     Results          the best run of each case, and the summary: ratios,
 *                      stages, memory, growth, PASS/FAIL lines
 *
 * Shared by engine_bench (Google Benchmark, Linux) and engine_timing (plain
 * best-of-N, Linux and Windows). Host-side code: never part of the engine.
 */
#ifndef ENGBLOCK_BENCH_SUPPORT_H
#define ENGBLOCK_BENCH_SUPPORT_H

#include <stdint.h>
#include <stdio.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engblock.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"

namespace engblock {
namespace bench {

struct BenchPage {
    std::string name;
    PageImage image;
    PageLayout layout;
    LinkedLayout linked;
    std::unique_ptr<MoveablePage> block;
    int64_t boxArea = 0;  // LineBoxArea of the layout

    int64_t BitmapBytes() const { return PageStride(image.width) * image.height; }
};

// Takes the page and layout over: links the records, fills the global block.
std::unique_ptr<BenchPage> MakePage(const std::string &name, PageImage image, PageLayout layout);
// base + ".pbm" and base + ".layout.json"; null with *error set when unreadable.
std::unique_ptr<BenchPage> LoadPage(const std::string &name, const std::string &base, std::string *error);
// The page `across` times side by side and `down` times one below the other,
// each copy with its own copy of the layout (blocks in tile order, row by row).
std::unique_ptr<BenchPage> TiledPage(const BenchPage &page, const std::string &name, int across, int down);
// The same page, every line of every block listed k times in a row.
std::unique_ptr<BenchPage> RepeatedLines(const BenchPage &page, const std::string &name, int k);
// A blank page and one block across it holding `lines` lines of `rows` rows
// each, their tops spread evenly from the first row to height - rows.
std::unique_ptr<BenchPage> BlankPageWithLines(const std::string &name, int32_t width, int32_t height,
                                              int64_t lines, int32_t rows);

// Pixels of every line box of the blocks not skipped, clipped to the page.
int64_t LineBoxArea(const BlockRecord *blocks, int32_t width, int32_t height);
// The floor of extraction: each row of each clipped box read once, its bytes
// as 64-bit words (the last partial word byte by byte), all OR-ed together.
uint64_t FloorRead(const uint8_t *bits, int32_t width, int32_t height, const BlockRecord *blocks);

enum class CaseKind {
    Floor,     // FloorRead over the page as the engine gets it (locked handle)
    Call,      // one whole call: GetEngBlock with the recognizer beside the
               // program, FindEngBlocks with no recognizer otherwise
    PerPixel,  // the same call with pixelByPixel = 1
    Stages,    // the same call as Call with an observer taking timestamps
    Refined,   // the same call in the refined mode, every refinement on
    OneCall,   // EngBlockFind, exact mode: open, find, close in the call (not Windows)
    Engine,    // EngBlockEngineFind, exact mode, on an engine opened once (not Windows)
};

// The parts of a staged call; they add up to the whole call.
enum StagePart { kExtraction, kClassification, kRecognizer, kGrouping, kStageParts };
extern const char *const kStagePartNames[kStageParts];

struct Sample {
    double seconds = 0;
    double parts[kStageParts] = {0, 0, 0, 0};  // Stages only
    int64_t peakBytes = -1;                     // Stages only, where the platform counts them
    int blocks = 0;                             // rectangles found (calls)
    int cells = 0;                              // cells the call built (Stages only)
};

struct Case {
    std::string name;  // "<kind>/<page>/<recognizer>"
    CaseKind kind;
    const BenchPage *page;
    bool recognizer;  // the one beside the program, or none
    int runs;         // best of this many (the plain harness; Google Benchmark decides its own)
};

// One run of the case.
Sample RunCase(const Case &c);

// The cases of one benchmark run, in the order they run.
struct Suite {
    std::vector<std::unique_ptr<BenchPage>> pages;   // A4 300 and 600 dpi, examples
    std::vector<std::unique_ptr<BenchPage>> growth;  // area 1x 2x 4x, lines 1x 2x 4x
    std::vector<std::unique_ptr<BenchPage>> pathological;
    std::vector<Case> cases;
};

struct SuiteOptions {
    std::string generatedDir;  // the pages of make_pages.py
    std::string examplesDir;
    bool pathological = false;
    int runs = 5;  // best of N for the plain harness
};

// Reads the pages and lists the cases; false with *error set when a page is missing.
bool BuildSuite(const SuiteOptions &options, Suite *suite, std::string *error);

// Best sample of each case (least seconds; stages of that run).
class Results {
public:
    void Offer(const std::string &name, const Sample &sample);
    const Sample *Find(const std::string &name) const;
    // Ratios, stages, memory and growth tables, then the PASS/FAIL lines.
    // Returns the number of FAIL lines.
    int PrintSummary(const Suite &suite, FILE *out) const;

private:
    std::map<std::string, Sample> best_;
};

std::string CaseName(CaseKind kind, const std::string &page, bool recognizer);

}  // namespace bench
}  // namespace engblock

#endif  // ENGBLOCK_BENCH_SUPPORT_H
