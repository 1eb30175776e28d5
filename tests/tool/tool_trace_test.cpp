// The trace of one engine call: each key from the stage that makes it, in
// fixed order, at the record fields' own widths, valid JSON whatever the values.
#include <gtest/gtest.h>

#include <math.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/refinements.h"
#include "pipeline/trace.h"

using namespace engblock;
using namespace engblock::pipeline;

namespace {

// Only the three parameters vary; the other fields are fixed so that the expected texts can spell
// them out. The width is signed and the left edge unsigned, which lets a test pass -1 and 65535.
Cell TraceCell(uint16_t left, int16_t width, uint8_t lineIndex) {
    // Zeroes the kind fields as well. A test sets those itself just before the report of the stage
    // that decides them.
    Cell c = {};
    c.lineTop = 8;
    c.lineHeight = 23;
    c.lineCount = 1;
    c.lineIndex = lineIndex;
    c.lineRunCount = 2;
    c.runOrdinal = 1;
    c.pieceCount = 1;
    c.top = 10;
    c.left = left;
    c.height = 20;
    c.width = width;
    c.bitmapOffset = 60;
    return c;
}

StageReport Report(EngineStage stage, const Cell *cells, int32_t cellCount) {
    // Leaves the pointers null and the counts zero, so a test adds only what its stage brings. The
    // cells are passed by pointer, so their array has to live at least until Observe returns.
    StageReport r = {};
    r.stage = stage;
    r.width = 120;
    r.height = 40;
    r.storeUsed = 120;
    r.cells = cells;
    r.cellCount = cellCount;
    return r;
}

// Without an Extracted report there is not even a page size to print, and the result is still
// valid JSON with its newline.
TEST(ToolTrace, NoExtractionGivesAnEmptyObject) {
    TraceRecorder recorder;
    EXPECT_EQ(recorder.ToJson(), "{}\n");
}

TEST(ToolTrace, WholeCallInPipelineOrder) {
    // Cell 1 has the widest values its fields hold: a line index of 255 and a
    // width read back as signed 16 bits.
    Cell cells[2] = {TraceCell(5, 18, 0), TraceCell(65535, -1, 255)};
    // Shows that the offset is printed with its sign.
    cells[1].bitmapOffset = -7;
    TraceRecorder recorder;
    recorder.Observe(Report(EngineStage::Extracted, cells, 2));

    // In order: mean and deviation of the aspect, of the width and of the height, then the Latin,
    // mixed and full gaps. 0.1f and 1e-10f have no exact binary value, so they show the digits
    // that get printed.
    PageStats stats = {1.5f, 0.1f, 18.0f, 0.0f, 20.0f, 1e-10f, 0.0f, 0.0f, 0.0f};
    StageReport r = Report(EngineStage::PageStats, cells, 2);
    r.stats = &stats;
    recorder.Observe(r);

    // The same array is changed between reports, so the recorder has to take the kinds as each one
    // arrives. For cell 0, Latin at Labelled becomes labelKind, Unsure at Relabelled becomes
    // recognizerKind and Single at Regrouped becomes kind. Keeping only the pointer would print
    // the last value three times.
    cells[0].firstKind = Full;
    cells[0].kind = Latin;
    cells[1].firstKind = Single;
    cells[1].kind = 9;  // no kind: printed as its number
    // Sent with a later stage to show that the newer statistics replace the first ones: the gaps
    // were 0 and are expected as null, since JSON has no NaN or infinity.
    PageStats labelled = stats;
    labelled.gapLatin = NAN;
    labelled.gapMixed = INFINITY;
    labelled.gapFull = -INFINITY;
    r = Report(EngineStage::Labelled, cells, 2);
    r.stats = &labelled;
    recorder.Observe(r);

    // The fields run first, count, right, left, bottom, top, while the trace prints left, top,
    // right, bottom. So {0, 1, 24, 4, 31, 9} comes out as left 4, top 9, right 24, bottom 31. The
    // second group has its left beyond its right, and is printed as it stands.
    const Group initial[2] = {{0, 1, 24, 4, 31, 9}, {1, 1, 0, 65534, 31, 9}};
    r = Report(EngineStage::Grouped, cells, 2);
    r.stats = &labelled;
    r.groups = initial;
    r.groupCount = 2;
    recorder.Observe(r);

    cells[0].kind = Unsure;
    cells[1].kind = Full;
    // The report is reused with only its stage changed, so it still carries the groups and
    // statistics from above.
    r.stage = EngineStage::Relabelled;
    recorder.Observe(r);

    cells[0].kind = Single;
    cells[1].kind = Latin;
    // One group over both cells. It has to appear under groups and leave initialGroups as it was:
    // the stage decides the key.
    const Group regrouped[1] = {{0, 2, 65534, 5, 30, 10}};
    r = Report(EngineStage::Regrouped, cells, 2);
    r.stats = &labelled;
    r.groups = regrouped;
    r.groupCount = 1;
    recorder.Observe(r);

    r.stage = EngineStage::Accepted;
    // An integer in the report, but printed as true or false.
    r.accepted = 1;
    recorder.Observe(r);

    // Built back to front because the first block points to the second. The trace follows the
    // links, so first is printed before second.
    EngBlock second = {7, 8, 9, 10, nullptr};
    EngBlock first = {5, 10, 65534, 30, &second};
    r.stage = EngineStage::Selected;
    r.blocks = &first;
    recorder.Observe(r);

    // Compared as text, so the spacing, the order and the line breaks count too: one cell, group
    // or block a line. The unknown kind 9 stands without quotes, as a number.
    const std::string expected =
        "{\n"
        "\"width\":120,\n"
        "\"height\":40,\n"
        "\"storeUsed\":120,\n"
        "\"cells\":[\n"
        "{\"left\":5,\"top\":10,\"width\":18,\"height\":20,\"lineIndex\":0,\"lineTop\":8,\"lineHeight\":23,"
        "\"lineCount\":1,\"lineRunCount\":2,\"runOrdinal\":1,\"pieceCount\":1,\"bitmapOffset\":60,"
        "\"firstKind\":\"Full\",\"labelKind\":\"Latin\",\"recognizerKind\":\"Unsure\",\"kind\":\"Single\"},\n"
        "{\"left\":65535,\"top\":10,\"width\":-1,\"height\":20,\"lineIndex\":255,\"lineTop\":8,\"lineHeight\":23,"
        "\"lineCount\":1,\"lineRunCount\":2,\"runOrdinal\":1,\"pieceCount\":1,\"bitmapOffset\":-7,"
        "\"firstKind\":\"Single\",\"labelKind\":9,\"recognizerKind\":\"Full\",\"kind\":\"Latin\"}\n"
        "],\n"
        "\"stats\":{\"meanAspect\":1.5,\"aspectStd\":0.100000001,\"meanWidth\":18,\"widthStd\":0,"
        "\"meanHeight\":20,\"heightStd\":1.00000001e-10,\"gapLatin\":null,\"gapMixed\":null,\"gapFull\":null},\n"
        "\"initialGroups\":[\n"
        "{\"first\":0,\"count\":1,\"left\":4,\"top\":9,\"right\":24,\"bottom\":31},\n"
        "{\"first\":1,\"count\":1,\"left\":65534,\"top\":9,\"right\":0,\"bottom\":31}\n"
        "],\n"
        "\"groups\":[\n"
        "{\"first\":0,\"count\":2,\"left\":5,\"top\":10,\"right\":65534,\"bottom\":30}\n"
        "],\n"
        "\"accepted\":true,\n"
        "\"blocks\":[\n"
        "{\"left\":5,\"top\":10,\"right\":65534,\"bottom\":30},\n"
        "{\"left\":7,\"top\":8,\"right\":9,\"bottom\":10}\n"
        "]\n"
        "}\n";
    const std::string trace = recorder.ToJson();
    EXPECT_EQ(trace, expected);
    // Checks the syntax on its own account, so that a slip copied into the expected text does not
    // pass as valid JSON.
    EXPECT_NO_THROW(nlohmann::json::parse(trace));
}

// The refined mode: the mode and its switches after the page fields, each
// cell's kind after the output refinements and what changed it, each group's
// changes, and the table after the output refinements with what dropped a
// group. Bits that name no refinement print as their numbers.
TEST(ToolTrace, RefinedModeRecordsWhatEachRefinementChanged) {
    // The right edges used in the groups below come from these cells: 5 + 18 = 23 and 30 + 12 =
    // 42.
    Cell cells[2] = {TraceCell(5, 18, 0), TraceCell(30, 12, 0)};
    // Bit 20 has no name, so it is expected as the number 1048576 after the named ones.
    const uint32_t refinements = kRefineHeightTolerance | kRefineMarks | kRefineVerify | (1u << 20);
    // One set of bits for each cell, parallel to the cells array. The two arrays below do the same
    // for the groups.
    uint32_t cellChanges[2] = {kRefineHeightTolerance, 0};
    uint32_t groupChanges[2] = {0, 0};
    uint32_t dropped[2] = {0, 0};
    TraceRecorder recorder;
    StageReport r = Report(EngineStage::Extracted, cells, 2);
    // A non-zero set is what makes the trace name the refined mode; the exact test leaves it at
    // zero and expects no mode.
    r.refinements = refinements;
    recorder.Observe(r);

    // No Relabelled report follows in this test, so the expected cells have no recognizerKind.
    cells[0].firstKind = cells[0].kind = Latin;
    cells[1].firstKind = cells[1].kind = Single;
    r = Report(EngineStage::Labelled, cells, 2);
    r.refinements = refinements;
    r.cellChanges = cellChanges;
    recorder.Observe(r);

    // Group records: first, count, right, left, bottom, top.
    const Group regrouped[2] = {{0, 1, 23, 5, 30, 10}, {1, 1, 42, 30, 30, 10}};
    // The groups key has to keep this value alone, although more bits are added to the same array
    // later. The changes are therefore taken at Regrouped, not read at the end.
    groupChanges[0] = kRefineLetterGap;
    r = Report(EngineStage::Regrouped, cells, 2);
    r.refinements = refinements;
    r.cellChanges = cellChanges;
    r.groups = regrouped;
    r.groupCount = 2;
    r.groupChanges = groupChanges;
    recorder.Observe(r);

    // Group 0 now takes in the second cell, so its right edge moves from 23 to 42. Group 1 stays
    // in the table, and only its dropped bits tell that it is out.
    const Group refined[2] = {{0, 2, 42, 5, 30, 10}, {1, 1, 42, 30, 30, 10}};
    // Changed after Regrouped, so cell 1 prints Single as its kind and Latin as its refinedKind.
    cells[1].kind = Latin;
    cellChanges[1] = kRefineMarks;
    groupChanges[0] |= kRefineMarks;
    dropped[1] = kRefineMarks;
    // The rest of the report still points to the arrays changed above, so the new bits travel with
    // it without being set again.
    r.stage = EngineStage::Refined;
    r.groups = refined;
    r.groupDropped = dropped;
    recorder.Observe(r);
    r.stage = EngineStage::Accepted;
    r.accepted = 1;
    recorder.Observe(r);
    // Added after the Refined and Accepted reports, yet expected in the changes of refinedGroups:
    // the recorder has to pick up group changes that arrive with the selection as well.
    groupChanges[0] |= kRefineNarrowWords;
    // Only group 0 gives a block, because group 1 was dropped.
    EngBlock block = {5, 10, 42, 30, nullptr};
    r.stage = EngineStage::Selected;
    r.blocks = &block;
    recorder.Observe(r);

    const std::string expected =
        "{\n"
        "\"width\":120,\n"
        "\"height\":40,\n"
        "\"storeUsed\":120,\n"
        "\"mode\":\"refined\",\n"
        "\"refinements\":[\"height-tolerance\",\"marks\",\"verify\",1048576],\n"
        "\"cells\":[\n"
        "{\"left\":5,\"top\":10,\"width\":18,\"height\":20,\"lineIndex\":0,\"lineTop\":8,\"lineHeight\":23,"
        "\"lineCount\":1,\"lineRunCount\":2,\"runOrdinal\":1,\"pieceCount\":1,\"bitmapOffset\":60,"
        "\"firstKind\":\"Latin\",\"labelKind\":\"Latin\",\"kind\":\"Latin\",\"refinedKind\":\"Latin\","
        "\"changedBy\":[\"height-tolerance\"]},\n"
        "{\"left\":30,\"top\":10,\"width\":12,\"height\":20,\"lineIndex\":0,\"lineTop\":8,\"lineHeight\":23,"
        "\"lineCount\":1,\"lineRunCount\":2,\"runOrdinal\":1,\"pieceCount\":1,\"bitmapOffset\":60,"
        "\"firstKind\":\"Single\",\"labelKind\":\"Single\",\"kind\":\"Single\",\"refinedKind\":\"Latin\","
        "\"changedBy\":[\"marks\"]}\n"
        "],\n"
        "\"groups\":[\n"
        "{\"first\":0,\"count\":1,\"left\":5,\"top\":10,\"right\":23,\"bottom\":30,\"changedBy\":[\"letter-gap\"]},\n"
        "{\"first\":1,\"count\":1,\"left\":30,\"top\":10,\"right\":42,\"bottom\":30}\n"
        "],\n"
        "\"refinedGroups\":[\n"
        "{\"first\":0,\"count\":2,\"left\":5,\"top\":10,\"right\":42,\"bottom\":30,"
        "\"changedBy\":[\"letter-gap\",\"marks\",\"narrow-words\"]},\n"
        "{\"first\":1,\"count\":1,\"left\":30,\"top\":10,\"right\":42,\"bottom\":30,\"droppedBy\":[\"marks\"]}\n"
        "],\n"
        "\"accepted\":true,\n"
        "\"blocks\":[\n"
        "{\"left\":5,\"top\":10,\"right\":42,\"bottom\":30}\n"
        "]\n"
        "}\n";
    const std::string trace = recorder.ToJson();
    EXPECT_EQ(trace, expected);
    EXPECT_NO_THROW(nlohmann::json::parse(trace));
}

// The exact mode's reports carry no switch and no trail: none of the refined
// mode's keys appear (WholeCallInPipelineOrder gives the whole exact trace).
TEST(ToolTrace, ExactModeHasNoRefinedKeys) {
    Cell cells[1] = {TraceCell(5, 18, 0)};
    cells[0].firstKind = cells[0].kind = Latin;
    TraceRecorder recorder;
    for (EngineStage stage : {EngineStage::Extracted, EngineStage::Labelled, EngineStage::Regrouped}) {
        // Lives for one turn of the loop, while ToJson is called after it. The recorder must have
        // copied the groups by then, or it would read an array that is gone.
        const Group groups[1] = {{0, 1, 23, 5, 30, 10}};
        StageReport r = Report(stage, cells, 1);
        if (stage == EngineStage::Regrouped) {
            r.groups = groups;
            r.groupCount = 1;
        }
        recorder.Observe(r);
    }
    const std::string trace = recorder.ToJson();
    // A plain text search finds the keys at any depth, in cells and groups too.
    for (const char *key : {"mode", "refinements", "refinedKind", "changedBy", "refinedGroups", "droppedBy"})
        EXPECT_EQ(trace.find(key), std::string::npos) << key;
}

TEST(ToolTrace, StagesNotReachedAreLeftOut) {
    Cell cells[1] = {TraceCell(5, 18, 0)};
    cells[0].kind = 200;  // not a kind yet: printed only once labelling reports it
    TraceRecorder recorder;
    recorder.Observe(Report(EngineStage::Extracted, cells, 1));
    PageStats stats = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 0.0f, 0.0f, 0.0f};
    StageReport r = Report(EngineStage::PageStats, cells, 1);
    r.stats = &stats;
    recorder.Observe(r);

    const std::string trace = recorder.ToJson();
    // Parsed with the ordered type so that the keys can be compared in the order they were
    // printed.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(trace);
    std::vector<std::string> keys;
    for (const auto &item : doc.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"width", "height", "storeUsed", "cells", "stats"}));
    EXPECT_EQ(doc["stats"]["heightStd"], 6.0);
    // A gap of zero is a value and stays 0; null is kept for numbers that are not finite.
    EXPECT_EQ(doc["stats"]["gapFull"], 0.0);
    EXPECT_FALSE(doc["cells"][0].contains("kind"));
    EXPECT_FALSE(doc["cells"][0].contains("firstKind"));

    // A page that is not accepted has a verdict but no rectangles.
    r = Report(EngineStage::Labelled, cells, 1);
    // The same recorder goes on after its first ToJson, so printing must not use up or close what
    // it has gathered.
    r.stats = &stats;
    recorder.Observe(r);
    r.stage = EngineStage::Accepted;
    // A verdict of no is printed as false. An absent accepted key means instead that the stage was
    // not reached.
    r.accepted = 0;
    recorder.Observe(r);
    const nlohmann::ordered_json rejected = nlohmann::ordered_json::parse(recorder.ToJson());
    EXPECT_EQ(rejected["accepted"], false);
    EXPECT_FALSE(rejected.contains("blocks"));
    // Reaching Accepted does not bring in groups by itself, since no grouping stage was reported.
    EXPECT_FALSE(rejected.contains("groups"));
    EXPECT_EQ(rejected["cells"][0]["labelKind"], 200);
}

TEST(ToolTrace, FloatsKeepTheirSinglePrecisionValue) {
    // Nine significant digits are enough to read the same float back. The float nearest to 0.1 is
    // about 0.10000000149, hence the final 1.
    EXPECT_EQ(FormatTraceFloat(0.1f), "0.100000001");
    // Floats of this size are 8 apart, so 123456789 is stored as its nearest neighbour, 123456792,
    // and printed without an exponent.
    EXPECT_EQ(FormatTraceFloat(123456789.0f), "123456792");
    // Negative zero keeps its sign, which JSON allows.
    EXPECT_EQ(FormatTraceFloat(-0.0f), "-0");
    EXPECT_EQ(FormatTraceFloat(3.4e38f), "3.39999995e+38");
    // The smallest float above zero, to show that tiny values are not flushed to 0.
    EXPECT_EQ(FormatTraceFloat(1e-45f), "1.40129846e-45");
    EXPECT_EQ(FormatTraceFloat(NAN), "null");
    EXPECT_EQ(FormatTraceFloat(-INFINITY), "null");
}

}  // namespace
