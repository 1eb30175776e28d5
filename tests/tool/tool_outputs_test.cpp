// The engblock program's outputs and inputs as the system sees them: what is
// not a regular file, planted links, a failing standard output, outputs that
// would replace inputs or each other, signals between a temporary and its
// rename, names that are not plain text, pipes and devices among the inputs.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "pipeline/formats.h"
#include "support/tool_folder.h"

namespace {

using namespace engblock;

const std::string kExamples = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/";

class ToolOutputs : public ToolFolder {
protected:
    void SetUp() override {
        ToolFolder::SetUp();
        Write("page.pbm", ReadFile(kExamples + "page-zh.pbm"));
        Write("layout.json", ReadFile(kExamples + "page-zh.layout.json"));
    }

    ToolResult Run(const std::vector<std::string> &args, const std::string &out = "") const {
        return RunTool(ENGBLOCK_TOOL_PATH, args, out);
    }

    // The run bounded in time, for inputs that made the tool hang.
    ToolResult RunBounded(std::vector<std::string> args) const {
        args.insert(args.begin(), {"-k", "5", "60", ENGBLOCK_TOOL_PATH});
        return RunTool("timeout", args);
    }

    // Every name in the folder, dot files (temporaries) included.
    std::set<std::string> AllFiles(const std::string &sub = "") const {
        std::set<std::string> names;
        if (DIR *d = opendir((dir_ + sub).c_str())) {
            while (dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.insert(e->d_name);
            closedir(d);
        }
        return names;
    }

    // Writes text into the pipe name from a thread, once the tool opens it;
    // join() after the run. A second open by the tool would wait for a
    // writer that never comes (the run is bounded in time).
    std::thread FeedPipe(const std::string &name, const std::string &text) const {
        EXPECT_EQ(mkfifo(Path(name).c_str(), 0644), 0);
        return std::thread([this, name, text] {
            const int fd = open(Path(name).c_str(), O_WRONLY);
            if (fd < 0) return;
            for (size_t at = 0; at < text.size();) {
                const ssize_t n = write(fd, text.data() + at, text.size() - at);
                if (n <= 0) break;
                at += static_cast<size_t>(n);
            }
            close(fd);
        });
    }
    void Join(std::thread &feeder, const std::string &name) const {
        const int release = open(Path(name).c_str(), O_RDONLY | O_NONBLOCK);  // a writer still waiting
        feeder.join();
        if (release >= 0) close(release);
    }

    bool IsLink(const std::string &name) const {
        struct stat st;
        return lstat(Path(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
};

// A pipe, a link to a device, a link to a file and the tool's own standard
// output are written into, never replaced; "-" is standard output.
TEST_F(ToolOutputs, WhatIsNotARegularFileIsWrittenIntoNeverReplaced) {
    const std::vector<std::string> base = {"page.pbm", "--layout", "layout.json", "--json"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    const ToolResult plain = Run(with({"--print-layout", "layout-ref.json"}));
    ASSERT_EQ(plain.status, 0);
    const std::string layout = ReadFile(Path("layout-ref.json"));
    ASSERT_FALSE(layout.empty());

    ASSERT_EQ(symlink("/dev/null", Path("sink").c_str()), 0);
    ASSERT_EQ(symlink("real.json", Path("link.json").c_str()), 0);
    Write("real.json", "old");
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
    const int reader = open(Path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    ToolResult r = Run(with({"--print-layout", "sink", "--trace", "link.json"}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, plain.out);
    EXPECT_TRUE(IsLink("sink"));
    EXPECT_TRUE(IsLink("link.json"));
    EXPECT_EQ(ReadFile(Path("real.json")).compare(0, 2, "{\n"), 0);

    r = Run(with({"--print-layout", "pipe"}));
    EXPECT_EQ(r.status, 0);
    std::string piped(1 << 20, '\0');
    const ssize_t got = read(reader, &piped[0], piped.size());
    close(reader);
    EXPECT_EQ(got >= 0 ? piped.substr(0, static_cast<size_t>(got)) : "", layout);
    struct stat st;
    EXPECT_TRUE(stat(Path("pipe").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));

    for (const char *self : {"-", "/proc/self/fd/1"}) {
        SCOPED_TRACE(self);
        r = Run(with({"--print-layout", self}));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, plain.out + layout);
        EXPECT_TRUE(r.errLines.empty());
    }
    EXPECT_EQ(AllFiles(), (std::set<std::string>{"page.pbm", "layout.json", "layout-ref.json", "sink", "link.json",
                                                 "real.json", "pipe"}));
}

// A link planted at the name the temporary had (OUT.PID.tmp) is not followed.
TEST_F(ToolOutputs, TemporariesNeverFollowAPlantedName) {
    Write("victim", "keep");
    const std::string command = "cd '" + dir_ + "' && sh -c 'ln -s victim t.json.$$.tmp && exec \"$0\" page.pbm "
                                "--layout layout.json --trace t.json' '" ENGBLOCK_TOOL_PATH "' >/dev/null 2>&1";
    const int raw = system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_EQ(ReadFile(Path("victim")), "keep");
    EXPECT_FALSE(IsLink("t.json"));
    EXPECT_EQ(ReadFile(Path("t.json")).compare(0, 2, "{\n"), 0);
    for (const std::string &name : AllFiles()) EXPECT_NE(name[0], '.') << name;
}

// Standard output failing keeps the previous run's files and ends the batch
// at the first page: one line, not one a page.
TEST_F(ToolOutputs, FailedStandardOutputKeepsThePreviousFilesAndStopsTheBatch) {
    Write("t.json", "old trace");
    Write("l.json", "old layout");
    const ToolResult one = Run({"page.pbm", "--layout", "layout.json", "--json", "--trace", "t.json",
                                "--print-layout", "l.json"},
                               "/dev/full");
    EXPECT_EQ(one.status, 2);
    ASSERT_EQ(one.errLines.size(), 1u);
    EXPECT_NE(one.errLines[0].find("cannot write to standard output"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("t.json")), "old trace");
    EXPECT_EQ(ReadFile(Path("l.json")), "old layout");

    mkdir(Path("in").c_str(), 0755);
    mkdir(Path("out").c_str(), 0755);
    for (const char *name : {"a", "b", "c", "d"}) Write(std::string("in/") + name + ".pbm", ReadFile(Path("page.pbm")));
    const ToolResult batch = Run({"in", "-j", "2", "--layout", "layout.json", "--json", "--trace", "out/{name}.json"},
                                 "/dev/full");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.errLines.size(), 1u);
    EXPECT_TRUE(AllFiles("out").empty());
    EXPECT_EQ(AllFiles().count("t.json"), 1u);
    for (const std::string &name : AllFiles()) EXPECT_NE(name[0], '.') << name;
}

// Plans that would replace an input or write one file twice, or that have
// nowhere to write, are refused with one usage line before any page is read.
TEST_F(ToolOutputs, BadOutputPlansAreRefusedBeforeAnyWork) {
    mkdir(Path("in").c_str(), 0755);
    mkdir(Path("o").c_str(), 0755);
    Write("in/a.pbm", ReadFile(Path("page.pbm")));
    Write("in/a.pnm", ReadFile(Path("page.pbm")));
    const std::set<std::string> before = AllFiles(), beforeIn = AllFiles("in");
    const struct {
        std::vector<std::string> args;
        const char *reason;
    } cases[] = {
        {{"page.pbm", "--trace", "page.pbm"}, "page.pbm is the input page.pbm"},
        {{"page.pbm", "--layout", "layout.json", "--print-layout", "./layout.json"}, "is the input layout.json"},
        {{"in", "--trace", "in/{name}.pnm"}, "is the input in/a.pnm"},
        {{"in", "--trace", "o/{name}.{ext}", "--print-layout", "o/{name}.{ext}"}, "would both write o/a.pbm"},
        {{"in", "--trace", "o/{name}.json"}, "would both be written to o/a.json"},
        {{"page.pbm", "--trace", "missing/t.json"}, "there is no folder missing"},
        {{"page.pbm", "--trace", "o"}, "o is a folder"},
        {{"page.pbm", "--trace", "-", "--print-layout", "-"}, "would both write -"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        const ToolResult r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(r.errLines.size(), 1u);
        EXPECT_NE(r.errLines[0].find(c.reason), std::string::npos) << r.errLines[0];
        EXPECT_EQ(AllFiles(), before);
        EXPECT_EQ(AllFiles("in"), beforeIn);
        EXPECT_TRUE(AllFiles("o").empty());
    }
    EXPECT_EQ(ReadFile(Path("in/a.pnm")), ReadFile(Path("page.pbm")));
    // A device takes every page's files of every option.
    const ToolResult sink = Run({"in", "--layout", "layout.json", "--trace", "/dev/null", "--print-layout", "/dev/null"});
    EXPECT_EQ(sink.status, 0);
    EXPECT_TRUE(sink.errLines.empty());
    // {ext} tells apart the inputs that differ only in their extension.
    const ToolResult r = Run({"in", "--layout", "layout.json", "--trace", "o/{name}.{ext}.json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(AllFiles("o"), (std::set<std::string>{"a.pbm.json", "a.pnm.json"}));
}

// SIGINT or SIGTERM while a temporary waits for its rename (here: while the
// tool waits to write into a pipe nobody reads) leaves no temporary.
TEST_F(ToolOutputs, SignalsRemoveTheTemporaries) {
    for (const int signal_number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal_number);
        unlink(Path("pipe").c_str());
        ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(127);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(ENGBLOCK_TOOL_PATH, ENGBLOCK_TOOL_PATH, "page.pbm", "--layout", "layout.json", "--print-layout",
                  "l.json", "--trace", "pipe", static_cast<char *>(nullptr));
            _exit(127);
        }
        bool staged = false;
        for (int i = 0; i < 2000 && !staged; ++i) {
            for (const std::string &name : AllFiles())
                if (name.compare(0, 8, ".l.json.") == 0) staged = true;
            if (!staged) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(staged);
        kill(child, staged ? signal_number : SIGKILL);
        int raw = 0;
        ASSERT_EQ(waitpid(child, &raw, 0), child);
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal_number);
        EXPECT_EQ(AllFiles(), (std::set<std::string>{"page.pbm", "layout.json", "pipe"}));
    }
}

// The documented escapes, and the tool's names in every format: a line feed,
// a tab and a byte that is not UTF-8 in a name; "--" before a name that
// starts with '-'.
TEST_F(ToolOutputs, NamesAreEscapedInEveryFormat) {
    using pipeline::EscapeJson;
    using pipeline::EscapeText;
    using pipeline::EscapeXml;
    const struct {
        std::string name, text, json, xml;
    } escapes[] = {
        {"a\\b\tc\nd\re", "a\\\\b\\tc\\nd\\re", "a\\\\b\\u0009c\\u000ad\\u000de", "a\\b\tc\nd\\x0de"},
        {"\x01\x7f<&\">'", "\\x01\\x7f<&\">'", "\\u0001\x7f<&\\\">'", "\\x01\x7f&lt;&amp;&quot;&gt;&apos;"},
        {"\xe4\xb8\xad\xf0\x9f\x98\x80", "\xe4\xb8\xad\xf0\x9f\x98\x80", "\xe4\xb8\xad\xf0\x9f\x98\x80",
         "\xe4\xb8\xad\xf0\x9f\x98\x80"},
        // Not well-formed: a lone byte, an overlong '/', a surrogate, a cut character.
        {"\xff\xc0\xaf\xed\xa0\x80\xe4\xb8", "\\xff\\xc0\\xaf\\xed\\xa0\\x80\\xe4\\xb8",
         "\\\\xff\\\\xc0\\\\xaf\\\\xed\\\\xa0\\\\x80\\\\xe4\\\\xb8", "\\xff\\xc0\\xaf\\xed\\xa0\\x80\\xe4\\xb8"},
    };
    for (const auto &e : escapes) {
        EXPECT_EQ(EscapeText(e.name), e.text);
        EXPECT_EQ(EscapeJson(e.name), e.json);
        EXPECT_EQ(EscapeXml(e.name), e.xml);
    }

    mkdir(Path("in").c_str(), 0755);
    const std::vector<std::string> names = {"a\nb.pbm", "c\td.pbm", "e\xff.pbm"};
    for (const std::string &name : names) Write("in/" + name, ReadFile(Path("page.pbm")));
    const ToolResult one = Run({"page.pbm", "--layout", "layout.json"});
    const size_t rectangles = Lines(one.out).size();
    ASSERT_GT(rectangles, 0u);

    const ToolResult plain = Run({"in", "--layout", "layout.json"});
    EXPECT_EQ(plain.status, 0);
    const std::vector<std::string> lines = Lines(plain.out);
    ASSERT_EQ(lines.size(), 3 * rectangles);
    const char *labels[] = {"in/a\\nb.pbm\t", "in/c\\td.pbm\t", "in/e\\xff.pbm\t"};
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(labels[i / rectangles], 0), 0u) << lines[i];

    const ToolResult json = Run({"in", "--layout", "layout.json", "--json"});
    const std::vector<std::string> records = Lines(json.out);
    ASSERT_EQ(records.size(), 3u);
    const char *files[] = {"in/a\nb.pbm", "in/c\td.pbm", "in/e\\xff.pbm"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(nlohmann::json::parse(records[i]).at("file"), files[i]);

    const ToolResult hocr = Run({"in", "--layout", "layout.json", "--hocr"});
    EXPECT_EQ(hocr.status, 0);
    for (size_t i = 0; i < hocr.out.size();) {
        const size_t n = pipeline::Utf8Length(hocr.out, i);
        ASSERT_NE(n, 0u) << "byte " << i;
        i += n;
    }
    EXPECT_NE(hocr.out.find("image &quot;in/e\\xff.pbm&quot;"), std::string::npos);

    Write("-x.pbm", ReadFile(Path("page.pbm")));
    const ToolResult dashed = Run({"--layout", "layout.json", "--json", "--", "-x.pbm"});
    EXPECT_EQ(dashed.status, 0);
    EXPECT_EQ(dashed.out.rfind("{\"file\":\"-x.pbm\"", 0), 0u) << dashed.out;
}

// A folder gives its regular files only (a pipe named like an image is left
// out, said once); a layout is read once, so a pipe will do, and a device
// that never ends is refused at the size cap.
TEST_F(ToolOutputs, PipesAndDevicesAmongTheInputs) {
    mkdir(Path("in").c_str(), 0755);
    Write("in/a.pbm", ReadFile(Path("page.pbm")));
    ASSERT_EQ(mkfifo(Path("in/x.png").c_str(), 0644), 0);
    const ToolResult one = Run({"page.pbm", "--layout", "layout.json"});
    const ToolResult folder = RunBounded({"in", "--layout", "layout.json"});
    EXPECT_EQ(folder.status, 0);
    EXPECT_EQ(folder.out, one.out);
    ASSERT_EQ(folder.errLines.size(), 1u);
    EXPECT_NE(folder.errLines[0].find("in/x.png: not a regular file"), std::string::npos) << folder.errLines[0];

    const ToolResult zero = RunBounded({"page.pbm", "--layout", "/dev/zero"});
    EXPECT_EQ(zero.status, 2);
    ASSERT_EQ(zero.errLines.size(), 1u);
    EXPECT_NE(zero.errLines[0].find("/dev/zero: holds more than"), std::string::npos) << zero.errLines[0];

    std::thread layout = FeedPipe("layout.pipe", ReadFile(Path("layout.json")));
    const ToolResult piped = RunBounded({"page.pbm", "--layout", "layout.pipe"});
    Join(layout, "layout.pipe");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, one.out);

    std::thread page = FeedPipe("page.pipe", ReadFile(Path("page.pbm")));
    const ToolResult pipedPage = RunBounded({"page.pipe", "--layout", "layout.json"});
    Join(page, "page.pipe");
    EXPECT_EQ(pipedPage.status, 0);
    EXPECT_EQ(pipedPage.out, one.out);
}

// An uncompressed 8-bit grey TIFF of pages copies of a 48 x 30 page with
// glyph-like squares.
std::string GreyTiff(int pages) {
    const uint32_t width = 48, height = 30;
    std::string pixels;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) pixels += y % 12 < 8 && x % 12 < 8 && y >= 2 && y < height - 2 ? '\0' : '\xff';
    auto u16 = [](std::string &s, uint16_t v) { s += static_cast<char>(v & 0xff), s += static_cast<char>(v >> 8); };
    auto u32 = [&](std::string &s, uint32_t v) { u16(s, static_cast<uint16_t>(v & 0xffff)), u16(s, static_cast<uint16_t>(v >> 16)); };
    std::string out = "II*";
    out += '\0';
    u32(out, 0);
    size_t link = 4;
    for (int p = 0; p < pages; ++p) {
        const uint32_t data = static_cast<uint32_t>(out.size());
        out += pixels;
        const uint32_t ifd = static_cast<uint32_t>(out.size());
        std::memcpy(&out[link], &ifd, 4);  // little-endian hosts only, as the tests run
        const uint32_t entries[][4] = {{256, 3, 1, width}, {257, 3, 1, height}, {258, 3, 1, 8},
                                       {259, 3, 1, 1},     {262, 3, 1, 1},      {273, 4, 1, data},
                                       {277, 3, 1, 1},     {278, 3, 1, height}, {279, 4, 1, width * height}};
        u16(out, 9);
        for (const auto &e : entries) {
            u16(out, static_cast<uint16_t>(e[0])), u16(out, static_cast<uint16_t>(e[1]));
            u32(out, e[2]), u32(out, e[3]);
        }
        link = out.size();
        u32(out, 0);
    }
    return out;
}

// A multi-page TIFF is read once: its pages take time linear in their
// number (a quadratic reader takes 16 times as long for 4 times the pages),
// and the pages of one read through a pipe are those of the file.
TEST_F(ToolOutputs, AMultiPageTiffIsReadOnceInLinearTime) {
    double seconds[2];
    const int counts[2] = {600, 2400};
    for (int k = 0; k < 2; ++k) {
        Write("book.tif", GreyTiff(counts[k]));
        const auto start = std::chrono::steady_clock::now();
        const ToolResult r = RunBounded({"book.tif", "--json", "-j", "2", "--no-recognizer"});
        seconds[k] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(Lines(r.out).size(), static_cast<size_t>(counts[k]));
    }
    EXPECT_LT(seconds[1], 8 * seconds[0]) << counts[0] << " pages " << seconds[0] << " s, " << counts[1] << " pages "
                                          << seconds[1] << " s";
    Write("book.tif", GreyTiff(3));
    const ToolResult file = Run({"book.tif", "--json", "--no-recognizer"});
    std::thread feeder = FeedPipe("book.pipe", ReadFile(Path("book.tif")));
    const ToolResult piped = RunBounded({"book.pipe", "--json", "--no-recognizer"});
    Join(feeder, "book.pipe");
    EXPECT_EQ(piped.status, 0);
    std::string expected = file.out;
    for (size_t at; (at = expected.find("book.tif")) != std::string::npos;) expected.replace(at, 8, "book.pipe");
    EXPECT_EQ(piped.out, expected);
}

// A 1-bit G4 TIFF of width x height, blank: one code bit a row. Its
// decoded size is the budget's ninth part and more, from a file of a few kB.
std::string BlankG4Tiff(uint32_t width, uint32_t height) {
    const std::string data((height + 7) / 8, '\xff');
    auto u16 = [](std::string &s, uint16_t v) { s += static_cast<char>(v & 0xff), s += static_cast<char>(v >> 8); };
    auto u32 = [&](std::string &s, uint32_t v) { u16(s, static_cast<uint16_t>(v & 0xffff)), u16(s, static_cast<uint16_t>(v >> 16)); };
    std::string out = "II*";
    out += '\0';
    u32(out, 8);
    const uint32_t dataAt = 8 + 2 + 12 * 9 + 4;
    const uint32_t entries[][4] = {{256, 4, 1, width}, {257, 4, 1, height},  {258, 3, 1, 1},
                                   {259, 3, 1, 4},     {262, 3, 1, 0},       {273, 4, 1, dataAt},
                                   {277, 3, 1, 1},     {278, 4, 1, height},  {279, 4, 1, static_cast<uint32_t>(data.size())}};
    u16(out, 9);
    for (const auto &e : entries) {
        u16(out, static_cast<uint16_t>(e[0])), u16(out, static_cast<uint16_t>(e[1]));
        u32(out, e[2]), u32(out, e[3]);
    }
    u32(out, 0);
    return out + data;
}

// Six pages of 40000 x 40000 (200 MB decoded each, the budget holds two)
// among six good ones under -j 8 in 2.5 GiB: the pages in flight together
// stay within the budget, so every page's record comes out. Unbounded, the
// six are decoded at once and some fail for want of memory.
TEST_F(ToolOutputs, PagesInFlightStayWithinTheBudgetUnderJobs) {
    mkdir(Path("in").c_str(), 0755);
    for (int i = 0; i < 6; ++i) {
        Write("in/big" + std::to_string(i) + ".tif", BlankG4Tiff(40000, 40000));
        Write("in/good" + std::to_string(i) + ".pbm", ReadFile(Path("page.pbm")));
    }
#if ENGBLOCK_TEST_SANITIZED
    const std::vector<std::string> limit = {"env", "ASAN_OPTIONS=hard_rss_limit_mb=2560", ENGBLOCK_TOOL_PATH};
#else
    const std::vector<std::string> limit = {"prlimit", "--as=2684354560", ENGBLOCK_TOOL_PATH};
#endif
    std::vector<std::string> args = limit;
    args.insert(args.end(), {"in", "--layout", "layout.json", "--no-recognizer", "--json", "-j", "8"});
    const std::string tool = args[0];
    args.erase(args.begin());
    const ToolResult r = RunTool(tool, args);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.errLines.empty()) << r.errLines[0];
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), 12u);
    for (const std::string &record : records) EXPECT_EQ(record.find("\"error\""), std::string::npos) << record;
}

// Layout values at the limits of their type: the line boxes of the overlay
// and of the printed layout are made without overflow (UBSan checks it).
TEST_F(ToolOutputs, LayoutValuesAtTheInt32LimitsMakeNoOverflow) {
    for (const char *line : {R"({"top":8,"bottom":2147483647})", R"({"top":-2147483648,"bottom":-2147483648})"}) {
        SCOPED_TRACE(line);
        Write("big.json", std::string(R"({"blocks":[{"left":0,"right":1240,"lines":[)") + line + "]}]}");
        const ToolResult r = Run({"page.pbm", "--layout", "big.json", "--overlay", "o.png", "--print-layout", "l.json"});
        EXPECT_TRUE(r.status == 0 || r.status == 2) << r.status;
        EXPECT_LE(r.errLines.size(), 1u);
    }
}

}  // namespace
