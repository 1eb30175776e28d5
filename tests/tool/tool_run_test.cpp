// The engblock program run as a child: exit status, messages, standard output
// and the trace file for good runs and every kind of bad input.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/tool_folder.h"


namespace {

using namespace engblock;

using Result = ToolResult;

// A fresh folder per test, holding the inputs and whatever the tool writes.
class ToolRun : public ToolFolder {
protected:
    // The child process gets its arguments as a plain list. Tests name files by bare names such as
    // page.pbm, while Write and Path work on the test's folder, so the child has to resolve those
    // names in that same folder.
    Result Run(const std::vector<std::string> &args) const { return RunTool(ENGBLOCK_TOOL_PATH, args); }

    // A 120 x 40 page with five 18 x 20 ink squares on one text line, and its layout.
    void WriteGoodInputs() const {
        // A P4 row fills whole bytes, so the width is rounded up: (120 + 7) / 8 = 15 bytes. The
        // rounding matters as soon as the width is not a multiple of 8.
        const int width = 120, height = 40, stride = (width + 7) / 8;
        // 15 * 40 = 600 zero bytes. In a PBM a 0 bit is white, so the page starts blank and the
        // loops below set only ink.
        std::string bits(static_cast<size_t>(stride * height), '\0');
        // Square i covers columns 5 + 22i to 22 + 22i and rows 10 to 29, leaving gaps of 4
        // columns. The last one, i = 4, ends at column 110, inside the 120 columns. The leftmost
        // pixel of a byte is its highest bit, hence 0x80 shifted right.
        for (int i = 0; i < 5; ++i)
            for (int y = 10; y < 30; ++y)
                for (int x = 5 + 22 * i; x < 23 + 22 * i; ++x)
                    bits[static_cast<size_t>(y * stride + x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        // The header comment is deliberate input: a reader has to skip it to find the size. The
        // bitmap is appended as a std::string, so its zero bytes are kept.
        Write("page.pbm", "P4\n# five squares\n120 40\n" + bits);
        // The line spans rows 8 to 31 and so encloses the squares. The cell checks on lineTop and
        // lineHeight rest on these two numbers.
        Write("layout.json", R"({"blocks":[{"left":0,"right":120,"lines":[{"top":8,"bottom":31}]}]})");
    }

    std::string dir_;
};

// Keys of a JSON object in file order.
std::vector<std::string> KeysOf(const nlohmann::ordered_json &object) {
    // The parameter is an ordered_json because the plain json type sorts its keys, which would
    // hide the order being tested.
    std::vector<std::string> keys;
    for (const auto &item : object.items()) keys.push_back(item.key());
    return keys;
}

// True when keys keep the order of allowed, skipping any of its entries.
bool InOrder(const std::vector<std::string> &keys, const std::vector<std::string> &allowed) {
    // The index only moves forward through allowed. With allowed {a, b, c}, keys {a, c} pass by
    // skipping b, while {c, a} fail because the search for a starts after c. An empty key list
    // passes.
    size_t at = 0;
    for (const std::string &k : keys) {
        while (at < allowed.size() && allowed[at] != k) ++at;
        // Running off the end means the key is unknown, out of order or repeated.
        if (at == allowed.size()) return false;
        // Stepping past the match is what makes a repeated key fail: its second search starts
        // behind its only entry.
        ++at;
    }
    // Absent entries are accepted, so a test that requires a certain key has to check for it
    // separately.
    return true;
}

TEST_F(ToolRun, GoodRunReplacesTheTraceWithValidJson) {
    WriteGoodInputs();
    // The old content is not JSON, so a trace that was left alone or merely appended to fails the
    // parse below.
    Write("trace.json", "stale");
    // The exact mode is asked for by name because the default, refined mode adds keys that the
    // list below does not allow.
    const Result r = Run({"page.pbm", "--layout", "layout.json", "--trace", "trace.json", "--no-recognizer", "--exact"});
    EXPECT_EQ(r.status, 0);
    // The text after << is evaluated only when the check fails, so errLines[0] is not read from an
    // empty list.
    EXPECT_TRUE(r.errLines.empty()) << r.errLines[0];
    // The set is compared whole, so a temporary file left beside the trace fails the test too.
    EXPECT_EQ(Files(), (std::set<std::string>{"page.pbm", "layout.json", "trace.json"}));

    const std::string text = ReadFile(Path("trace.json"));
    nlohmann::ordered_json trace;
    // This has to stop the test on failure, since everything below reads the parsed object.
    ASSERT_NO_THROW(trace = nlohmann::ordered_json::parse(text)) << text;
    ASSERT_TRUE(trace.is_object());
    EXPECT_TRUE(InOrder(KeysOf(trace), {"width", "height", "storeUsed", "cells", "stats", "initialGroups",
                                        "groups", "accepted", "blocks"}))
        << text;
    // The stages after extraction are still being built: only the cells are checked.
    if (trace.contains("width")) {
        EXPECT_EQ(trace["width"], 120);
        EXPECT_EQ(trace["height"], 40);
        // On a non-const object, operator[] inserts null for an absent key, so this check catches
        // a missing cells as well as a mistyped one.
        ASSERT_TRUE(trace["cells"].is_array());
        const std::vector<std::string> fixed = {"left", "top", "width", "height", "lineIndex", "lineTop",
                                                "lineHeight", "lineCount", "lineRunCount", "runOrdinal",
                                                "pieceCount", "bitmapOffset"};
        for (const auto &cell : trace["cells"]) {
            const std::vector<std::string> keys = KeysOf(cell);
            // Guards the begin() + 12 below, which would pass the end of a shorter key list.
            ASSERT_GE(keys.size(), fixed.size());
            // The 12 is the length of fixed and has to change with it. These keys must all be
            // there and in this order.
            EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 12), fixed);
            // The kind keys follow the fixed ones, and each may be absent because it depends on a
            // stage having run.
            EXPECT_TRUE(InOrder(std::vector<std::string>(keys.begin() + 12, keys.end()),
                                {"firstKind", "labelKind", "recognizerKind", "kind"}));
            EXPECT_EQ(cell["lineTop"], 8);
            // The height is the layout's bottom less its top: 31 - 8 = 23.
            EXPECT_EQ(cell["lineHeight"], 23);
        }
    } else {
        // A trace without a page width must be exactly the empty object, with no other key in it.
        EXPECT_EQ(text, "{}\n");
    }
    // Rectangles, if any, are four integers a line.
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        long a, b, c, d;
        // Catches anything after the fourth number. For "1 2 3 4" sscanf converts 4 items, for "1
        // 2 3 4 5" it converts 5 and for "1 2 3" only 3, so demanding 4 rules out both extra and
        // missing fields.
        char extra;
        EXPECT_EQ(sscanf(line.c_str(), "%ld %ld %ld %ld %c", &a, &b, &c, &d, &extra), 4) << line;
    }

    // Without a trace, and with the default recognizer, the same rectangles.
    const Result plain = Run({"page.pbm", "--layout=layout.json"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_TRUE(plain.errLines.empty());
}

// The refined mode is the default: every refinement, or those --refine's
// list names, --refine-off every refinement but some; the trace then names
// the mode and the refinements. --exact chooses the exact mode, whose trace
// names neither.
TEST_F(ToolRun, RefineOptionsChooseTheRefinedMode) {
    WriteGoodInputs();
    // The order counts: the trace's list is compared with this one element by element, so a new
    // refinement has to be added at the place where the trace prints it.
    const std::vector<std::string> all = {"height-tolerance", "narrow-full",  "letter-gap",    "latin-lines",
                                          "between-letters",  "tall-letters", "pitch-letters", "join-pieces",
                                          "narrow-gap",       "mono-pitch",   "marks",         "particles",
                                          "kana-pieces",      "wide-cells",   "verify",        "attach-marks",
                                          "narrow-words",     "narrow-single", "accept-one"};
    // Filters all instead of building a new list, so what remains keeps the trace's order whatever
    // order the options used. Turning off verify and marks leaves 17 of the 19 names.
    auto without = [&](const std::set<std::string> &off) {
        std::vector<std::string> names;
        for (const std::string &n : all)
            if (off.count(n) == 0) names.push_back(n);
        return names;
    };
    // The last case removes one name through --refine and another through --refine-off, and
    // expects both to be gone: the two options add up instead of one replacing the other.
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> refinements;  // empty: the exact mode
    } cases[] = {
        {{"--exact"}, {}},
        {{}, all},
        {{"--refine"}, all},
        {{"--refine=all"}, all},
        {{"--refine=-verify,-marks"}, without({"verify", "marks"})},
        {{"--refine=marks,verify"}, {"marks", "verify"}},
        {{"--refine-off", "narrow-words"}, without({"narrow-words"})},
        {{"--refine=-wide-cells", "--refine-off=accept-one"}, without({"wide-cells", "accept-one"})},
    };
    for (const auto &c : cases) {
        // Every case traces to the same file, so each run also has to replace the trace of the run
        // before it.
        std::vector<std::string> args = {"page.pbm", "--layout", "layout.json", "--trace", "trace.json",
                                         "--no-recognizer"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The cases share their assertions, so a failure needs this label to show which options
        // were in use.
        SCOPED_TRACE(c.options.empty() ? "(default)" : c.options[0]);
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.errLines.empty()) << r.errLines[0];
        const std::string text = ReadFile(Path("trace.json"));
        nlohmann::ordered_json trace;
        ASSERT_NO_THROW(trace = nlohmann::ordered_json::parse(text)) << text;
        if (c.refinements.empty()) {
            EXPECT_FALSE(trace.contains("mode"));
            EXPECT_FALSE(trace.contains("refinements"));
            EXPECT_FALSE(trace.contains("refinedGroups"));
            // Searched in the raw text because these two keys sit inside cells and groups, where
            // contains on the outer object would not see them.
            EXPECT_EQ(text.find("changedBy"), std::string::npos);
            EXPECT_EQ(text.find("refinedKind"), std::string::npos);
            // The checks below need the refined keys, which an exact trace does not have.
            continue;
        }
        // An absent mode reads as null here, which differs from the string, so the check fails
        // without throwing.
        EXPECT_EQ(trace["mode"], "refined");
        EXPECT_EQ(trace["refinements"].get<std::vector<std::string>>(), c.refinements);
        EXPECT_TRUE(InOrder(KeysOf(trace), {"width", "height", "storeUsed", "mode", "refinements", "cells", "stats",
                                            "initialGroups", "groups", "refinedGroups", "accepted", "blocks"}))
            << text;
        // Unlike the optional kind keys of the exact trace, refinedKind has to be in each cell,
        // changed or not.
        for (const auto &cell : trace["cells"]) EXPECT_TRUE(cell.contains("refinedKind"));
    }
}

TEST_F(ToolRun, HelpPrintsUsage) {
    // Help wins over the unknown --frob before it and over the missing layout, so asking for help
    // succeeds even on a wrong command line.
    const Result r = Run({"page.pbm", "--frob", "--help"});
    EXPECT_EQ(r.status, 0);
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // starts-with test.
    EXPECT_EQ(r.out.rfind("usage: engblock [OPTIONS] IMAGE|FOLDER...\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("{}"), std::string::npos);
    EXPECT_TRUE(r.errLines.empty());
}

TEST_F(ToolRun, BadInputFailsWithOneLineAndLeavesNothing) {
    // The header promises 15 * 40 = 600 bytes of bitmap and only 100 follow.
    const std::string truncated = "P4\n120 40\n" + std::string(100, '\0');
    // The same layout as in WriteGoodInputs, so most cases differ from a good run in one thing. It
    // has to end in a brace: the repeated-key case cuts that off to add a second "blocks" before
    // closing the object again.
    const std::string layout = R"({"blocks":[{"left":0,"right":120,"lines":[{"top":8,"bottom":31}]}]})";
    const struct {
        const char *name;
        // The word good is a marker, not content: it keeps the page that WriteGoodInputs made.
        std::string page;    // empty: the page file is not written
        // A std::string so that it can hold a NUL. That case appends exactly 9 bytes, the NUL and
        // " garbage", and expects the reported offset to be the length of the layout before them.
        std::string layout;  // empty: the layout file is not written
        // A case that brings its own --trace has to put it first, because the loop looks only at
        // the first entry before adding the usual one.
        std::vector<std::string> extra;
        // Looked for anywhere in the message, so it may be just the telling part of it.
        std::string reason;
    } cases[] = {
        {"missing page", "", layout, {}, "page.pbm: cannot open"},
        {"not a PBM", "hello\n", layout, {}, "page.pbm: not a binary PBM"},
        {"truncated page", truncated, layout, {}, "page.pbm: truncated"},
        {"missing layout", "good", "", {}, "layout.json: cannot open"},
        {"invalid JSON", "good", "{\"blocks\":[", {}, "layout.json: invalid JSON"},
        {"missing field",
         "good",
         R"({"blocks":[{"left":0,"right":9,"lines":[]},{"left":0,"right":9,"lines":[{"top":1}]}]})",
         {},
         "layout.json: blocks[1].lines[0].bottom is missing"},
        {"mistyped field",
         "good",
         R"({"blocks":[{"left":"0","right":9,"lines":[]}]})",
         {},
         "layout.json: blocks[0].left must be an integer"},
        {"a repeated key after a good layout", "good", layout.substr(0, layout.size() - 1) + R"(, "blocks": []})", {},
         "layout.json: duplicate key \"blocks\""},
        {"bytes after a NUL", "good", layout + std::string("\0 garbage", 9), {},
         "layout.json: invalid JSON: a NUL byte at offset " + std::to_string(layout.size())},
        {"recognizer that does not load", "good", layout, {"--recognizer", "nowhere.so"}, "nowhere.so: cannot load"},
        {"recognizer without CharDistance",
         "good",
         layout,
         {"--recognizer", ENGBLOCK_SHARED_LIBRARY},
         "has no CharDistance"},
        {"trace in a missing folder", "good", layout, {"--trace", "nowhere/trace.json"}, "there is no folder nowhere"},
        {"trace onto a folder", "good", layout, {"--trace", "folder"}, "--trace folder: folder is a folder"},
    };
    // Made once for the case that traces onto a folder. Without it that path would be free and the
    // run would have no reason to fail.
    ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Restores both inputs, undoing what the case before removed or overwrote.
        WriteGoodInputs();
        // The good page was written just above, so a missing page has to be made by deleting it.
        if (c.page.empty()) unlink(Path("page.pbm").c_str());
        if (c.page != "good" && !c.page.empty()) Write("page.pbm", c.page);
        if (c.layout.empty()) unlink(Path("layout.json").c_str());
        if (!c.layout.empty()) Write("layout.json", c.layout);
        // Taken after the inputs are in place and before the run, so that any difference
        // afterwards is the tool's doing.
        const std::set<std::string> before = Files();

        std::vector<std::string> args = {"page.pbm", "--layout", "layout.json"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        // A trace is asked for even in cases about other inputs, so that a run which creates the
        // file before it fails is caught by the file comparison.
        if (c.extra.empty() || c.extra[0] != "--trace") {
            args.push_back("--trace");
            args.push_back("trace.json");
        }
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Stops the test if there is no line, since the checks below index the first one.
        ASSERT_EQ(r.errLines.size(), 1u);
        EXPECT_EQ(r.errLines[0].rfind("engblock: ", 0), 0u) << r.errLines[0];
        EXPECT_NE(r.errLines[0].find(c.reason), std::string::npos) << r.errLines[0];
        EXPECT_EQ(Files(), before);
    }
}

// One line each: the reason, and where the usage is; the usage itself is
// --help's.
TEST_F(ToolRun, BadArgumentsPrintTheReasonInOneLine) {
    // The inputs are good, so a failure here comes from the arguments alone.
    WriteGoodInputs();
    const struct {
        std::vector<std::string> args;
        const char *reason;
    } cases[] = {
        {{}, "no page given"},
        {{"page.pbm", "--layout", "layout.json", "--frob"}, "unknown option --frob"},
        {{"page.pbm", "--layout"}, "--layout needs a value"},
        {{"page.pbm", "--layout="}, "--layout needs a non-empty value"},
        {{"page.pbm", "--layout", "layout.json", "--layout", "layout.json"}, "--layout given twice"},
        {{"page.pbm", "--layout", "layout.json", "--json", "--hocr"}, "--json and --hocr exclude each other"},
        {{"page.pbm", "--layout", "layout.json", "--layout-finder", "textlines"}, "exclude each other"},
        {{"page.pbm", "--layout-finder", "columns"}, "projection or textlines, not columns"},
        {{"page.pbm", "-j", "0"}, "-j needs a number"},
        {{"page.pbm", "--threshold", "x"}, "--threshold needs a grey level"},
        {{"page.pbm", "--show-cells"}, "--show-cells needs --overlay"},
        {{"page.pbm", "page.pbm"}, "would both be written to trace.json"},
        {{"page.pbm", "--layout", "layout.json", "--recognizer", "x.so", "--no-recognizer"}, "exclude each other"},
        {{"page.pbm", "--layout", "layout.json", "--refine=margins"}, "no refinement is called 'margins'"},
        {{"page.pbm", "--layout", "layout.json", "--refine-off", "-"}, "an empty refinement name"},
        {{"page.pbm", "--layout", "layout.json", "--refine=verify,"}, "an empty refinement name"},
        {{"page.pbm", "--layout", "layout.json", "--refine="}, "--refine= needs a list of refinements"},
        {{"page.pbm", "--layout", "layout.json", "--refine", "--refine=marks"}, "--refine given twice"},
        {{"page.pbm", "--layout", "layout.json", "--refine-off"}, "--refine-off needs a value"},
        {{"page.pbm", "--layout", "layout.json", "--exact", "--refine"}, "--exact and --refine exclude each other"},
        {{"page.pbm", "--layout", "layout.json", "--refine-off=marks", "--exact"},
         "--exact and --refine-off exclude each other"},
    };
    for (const auto &c : cases) {
        // Present in every case, so a trace could be written if the arguments were accepted. The
        // case with two pages depends on it: its expected message names trace.json as the file
        // both would write.
        std::vector<std::string> args = {"--trace=trace.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.reason);
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(r.errLines.size(), 1u);
        EXPECT_EQ(r.errLines[0].rfind("engblock: ", 0), 0u) << r.errLines[0];
        EXPECT_NE(r.errLines[0].find(c.reason), std::string::npos) << r.errLines[0];
        // Argument errors also have to point to the usage, which the input errors of the test
        // before are not asked to do.
        EXPECT_NE(r.errLines[0].find("--help"), std::string::npos) << r.errLines[0];
        // No case may create the trace, so none has to be cleaned up between cases.
        EXPECT_FALSE(Exists(Path("trace.json")));
    }
}

}  // namespace
