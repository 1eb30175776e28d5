/*
 * main.cpp - the engblock command-line tool.
 *
 *     main              arguments, inputs (pipeline/inputs.h), the batch, exit status
 *     ParseArguments    the command line, with a reason for every refusal
 *     NameOutputs       every page's output names, from the templates
 *     RunBatch          pages on worker threads, committed in input order
 *     CommitPage        a page's files and its part of standard output, all or nothing
 *                       (the files through outputs.h)
 *
 * usage: engblock [OPTIONS] IMAGE|FOLDER...
 *        engblock PAGE.pbm --layout LAYOUT.json [--trace TRACE.json] ...
 * (--help and the manual page are made from manual/engblock.txt, through
 * manual/help_text.h)
 *
 * Reads each page and its text layout (given, or found on the page), runs
 * the engine once per page (pipeline/page_run.h) and prints each
 * rectangle found as "left top right bottom" (right and bottom exclusive),
 * one a line, or as JSON or hOCR. Bad input gives one line on standard error;
 * nothing of a page is printed or left on disk unless the whole page
 * succeeds, writing its outputs included. Exit status: 0 when every page
 * succeeded, 1 when some page of a batch failed, 2 for a usage error or a
 * failed single page.
 *
 * The trace's keys are described beside its writer (pipeline/trace.h).
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engblock_version.h"
#include "manual/help_text.h"
#include "engine/recognizer_library.h"
#include "engine/refinements.h"
#include "pipeline/page_run.h"
#include "outputs.h"
#include "pipeline/tsv.h"
#include "tool_system.h"

namespace {

using namespace engblock;
using namespace engblock::pipeline;
using namespace engblock::tool;

// The installed tree's library folder, relative to the program's, where the
// recognizer is looked for when it is not beside the program (empty: only
// beside it, as on Windows). Set by tools/CMakeLists.txt.
const char kInstalledRecognizerFolder[] = ENGBLOCK_TOOL_RECOGNIZER_DIR;

constexpr int kExitOk = 0;
constexpr int kExitSomeFailed = 1;
constexpr int kExitBadInput = 2;

struct Arguments {
    std::vector<std::string> inputs;
    std::string layout, trace, recognizer, finder, printLayout, overlay, threshold, jobs, refine, refineOff;
    std::string dpi, pages, list, crops;
    bool haveDpi = false, havePages = false, haveList = false, haveCrops = false;
    bool tsv = false, read = false, withFilename = false, noFilename = false;
    bool haveRefine = false, haveRefineOff = false;
    bool haveLayout = false, haveTrace = false, haveRecognizer = false, haveFinder = false;
    bool havePrintLayout = false, haveOverlay = false, haveThreshold = false, haveJobs = false;
    bool noRecognizer = false, noDeskew = false, noRotate = false, json = false, hocr = false, showCells = false, exact = false;
    bool help = false, version = false;
};

// One line on standard error: a line break in a name is shown as \n.
void Fail(const std::string &message) {
    std::string line;
    for (const char c : message) line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    fprintf(stderr, "engblock: %s\n", line.c_str());
}

// A usage error: one line, the reason and where the usage is.
void FailUsage(const std::string &message) {
    fprintf(stderr, "engblock: %s (engblock --help lists the options)\n", message.c_str());
}

/*
 * ParseArguments: the command line.
 * Notes
 *   1. Options take their value as the next argument or after '='
 *      (--layout=FILE; -j also as -j4). Each may be given once; a value may
 *      not be empty.
 *   2. --help (or -h) anywhere wins over every other argument, good or bad;
 *      then --version.
 *   3. An argument starting with '-' is an option; every other one is an
 *      input.
 *   4. Options of the page library are refused by a build without it.
 *   5. --refine is a flag that may also take a value after '='
 *      (--refine=LIST); a separate argument after it is an input.
 *   6. "--" ends the options: every argument after it is an input, even
 *      one that starts with '-'.
 */
bool ParseArguments(int argc, char **argv, Arguments *args, std::string *error) {
    int optionsEnd = argc;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--") == 0) {
            optionsEnd = i;
            break;
        }
    for (int i = 1; i < optionsEnd; ++i)
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            args->help = true;
            return true;
        }
    for (int i = 1; i < optionsEnd; ++i)
        if (strcmp(argv[i], "--version") == 0 || strcmp(argv[i], "-v") == 0) {
            args->version = true;
            return true;
        }
    struct ValueOption {
        const char *name;
        std::string *target;
        bool *seen;
        bool pages;  // needs the page library
    };
    const ValueOption values[] = {
        {"--layout", &args->layout, &args->haveLayout, false},
        {"--trace", &args->trace, &args->haveTrace, false},
        {"--recognizer", &args->recognizer, &args->haveRecognizer, false},
        {"--layout-finder", &args->finder, &args->haveFinder, true},
        {"--print-layout", &args->printLayout, &args->havePrintLayout, false},
        {"--overlay", &args->overlay, &args->haveOverlay, true},
        {"--threshold", &args->threshold, &args->haveThreshold, true},
        {"--jobs", &args->jobs, &args->haveJobs, false},
        {"--refine-off", &args->refineOff, &args->haveRefineOff, false},
        {"--dpi", &args->dpi, &args->haveDpi, true},
        {"--pages", &args->pages, &args->havePages, true},
        {"--list", &args->list, &args->haveList, false},
        {"--crops", &args->crops, &args->haveCrops, true},
        {"-j", &args->jobs, &args->haveJobs, false},
    };
    struct FlagOption {
        const char *name;
        bool *target;
        bool pages;
    };
    const FlagOption flags[] = {
        {"--no-recognizer", &args->noRecognizer, false}, {"--no-deskew", &args->noDeskew, true},
        {"--no-rotate", &args->noRotate, true},
        {"--json", &args->json, false},                  {"--hocr", &args->hocr, false},
        {"--show-cells", &args->showCells, true},        {"--exact", &args->exact, false},
        {"--tsv", &args->tsv, true},                     {"--read", &args->read, true},
        {"-H", &args->withFilename, false},              {"--with-filename", &args->withFilename, false},
        {"--no-filename", &args->noFilename, false},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i == optionsEnd) {
            for (++i; i < argc; ++i) args->inputs.push_back(argv[i]);
            break;
        }
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            // "-" is standard input; "@FILE" a list, read with --list's.
            args->inputs.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::string value;
        bool inlineValue = false;
        const size_t eq = arg.find('=');
        if (eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        } else if (arg.size() > 2 && arg.compare(0, 2, "-j") == 0 && arg[2] != '-') {
            name = "-j";
            value = arg.substr(2);
            inlineValue = true;
        }
        if (name == "--refine") {
            // A flag, or with =LIST the refinements to use.
            if (args->haveRefine) {
                *error = name + " given twice";
                return false;
            }
            if (inlineValue && value.empty()) {
                *error = name + "= needs a list of refinements";
                return false;
            }
            args->haveRefine = true;
            args->refine = value;
            continue;
        }
        const FlagOption *flag = nullptr;
        for (const FlagOption &f : flags)
            if (name == f.name && !inlineValue) flag = &f;
        const ValueOption *option = nullptr;
        for (const ValueOption &v : values)
            if (name == v.name) option = &v;
        const bool pagesOption = flag != nullptr ? flag->pages : option != nullptr && option->pages;
        if (pagesOption && !kReadsImages) {
            *error = name + " is not in this build (it reads PBM pages and JSON layouts only)";
            return false;
        }
        if (flag != nullptr) {
            if (*flag->target) {
                *error = name + " given twice";
                return false;
            }
            *flag->target = true;
            continue;
        }
        if (option == nullptr) {
            *error = "unknown option " + arg;
            return false;
        }
        if (*option->seen) {
            *error = (name == "-j" ? std::string("--jobs") : name) + " given twice";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= optionsEnd) {
                *error = name + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (value.empty()) {
            *error = name + " needs a non-empty value";
            return false;
        }
        *option->target = value;
        *option->seen = true;
    }
    if (args->inputs.empty() && !args->haveList) {
        *error = "no page given";
        return false;
    }
    if (!args->haveLayout && !kReadsImages) {
        *error = "no layout given (--layout LAYOUT.json)";
        return false;
    }
    if (args->haveRecognizer && args->noRecognizer) {
        *error = "--recognizer and --no-recognizer exclude each other";
        return false;
    }
    if (static_cast<int>(args->json) + static_cast<int>(args->hocr) + static_cast<int>(args->tsv) > 1) {
        *error = args->json && args->hocr ? "--json and --hocr exclude each other"
                 : args->json             ? "--json and --tsv exclude each other"
                                          : "--hocr and --tsv exclude each other";
        return false;
    }
    if (args->withFilename && args->noFilename) {
        *error = "--with-filename and --no-filename exclude each other";
        return false;
    }

    if (args->haveLayout && args->haveFinder) {
        *error = "--layout and --layout-finder exclude each other";
        return false;
    }
    if (args->exact && (args->haveRefine || args->haveRefineOff)) {
        *error = std::string("--exact and ") + (args->haveRefine ? "--refine" : "--refine-off") + " exclude each other";
        return false;
    }
    if (args->showCells && !args->haveOverlay) {
        *error = "--show-cells needs --overlay";
        return false;
    }
    return true;
}

bool ParseCount(const std::string &text, int low, int high, int *value) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int v = atoi(text.c_str());
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

std::string BaseName(const std::string &path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// The file's extension without its dot ("" when it has none).
std::string Extension(const std::string &path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot != std::string::npos && dot > 0 ? name.substr(dot + 1) : "";
}

// pattern with {name}, {ext}, {page} and (number >= 0) {n} put in.
std::string ExpandName(const std::string &pattern, const PageTask &task, int number = -1) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        if (number >= 0 && pattern.compare(i, 3, "{n}") == 0) {
            out += std::to_string(number);
            i += 3;
        } else if (pattern.compare(i, 6, "{name}") == 0) {
            out += BaseName(task.file);
            i += 6;
        } else if (pattern.compare(i, 5, "{ext}") == 0) {
            out += Extension(task.file);
            i += 5;
        } else if (pattern.compare(i, 6, "{page}") == 0) {
            out += std::to_string(task.page);
            i += 6;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

struct Batch {
    const Arguments *args;
    const Settings *settings;
    std::vector<PageTask> tasks;
    std::vector<std::string> traceNames, layoutNames, overlayNames;
    bool hocrOpen = false;
    bool tsvOpen = false;
    bool stdoutFailed = false;
    bool progress = false;
    int failed = 0;
    int done = 0;
};

void ClearProgress(const Batch &batch) {
    if (batch.progress) fputs("\r\033[K", stderr);
}

void ShowProgress(const Batch &batch) {
    if (!batch.progress) return;
    const int total = static_cast<int>(batch.tasks.size());
    const int width = 30;
    const int filled = total > 0 ? batch.done * width / total : width;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(width - filled), '.');
    fprintf(stderr, "\r[%s] %d/%d pages%s", bar.c_str(), batch.done, total,
            batch.failed > 0 ? (", " + std::to_string(batch.failed) + " failed").c_str() : "");
    fflush(stderr);
}

// The page's crops as files to stage: the --crops template with {n} the
// rectangle's number (from 1).
void CropFiles(const Batch &batch, size_t index, const PageResult &result, std::vector<OutputFile> *files) {
    for (size_t n = 0; n < result.crops.size(); ++n)
        files->push_back(OutputFile{ExpandName(batch.args->crops, batch.tasks[index], static_cast<int>(n) + 1),
                                    "a crop", &result.crops[n]});
}

// In --json a page that failed is a record too (file, page, error), so a
// reader of standard output alone sees every page.
void WriteFailedRecord(const Batch &batch, size_t index, const std::string &error) {
    if (batch.stdoutFailed) return;
    const std::string record = FailedPageRecord(batch.settings->format, batch.tasks[index], error);
    if (record.empty()) return;
    if (fwrite(record.data(), 1, record.size(), stdout) != record.size() || fflush(stdout) != 0) clearerr(stdout);
}

/*
 * CommitPage: a page's outputs, all or nothing; false stops the batch.
 * Notes
 *   1. The page's files are written to temporaries first (outputs.h), then
 *      its part of standard output is written and flushed, and only then
 *      are the files put in place: when standard output fails, the
 *      temporaries are removed and the previous run's files stay as they
 *      were.
 *   2. A failed write of standard output stops the batch: every later page
 *      would fail the same way.
 *   3. The hOCR document's head (the TSV's header row) goes out with the
 *      first page that succeeds.
 *   4. In --json a page that fails leaves its failed-page record.
 */
bool CommitPage(Batch &batch, size_t index, PageResult &result) {
    const Settings &settings = *batch.settings;
    ClearProgress(batch);
    if (!result.warning.empty()) Fail("warning: " + result.warning);
    std::string error;
    bool ok = result.ok;
    if (!ok) error = result.error;
    std::vector<OutputFile> files;
    if (settings.trace) files.push_back(OutputFile{batch.traceNames[index], "the trace", &result.trace});
    if (settings.printLayout) files.push_back(OutputFile{batch.layoutNames[index], "the layout", &result.layout});
    if (settings.overlay) files.push_back(OutputFile{batch.overlayNames[index], "the overlay", &result.overlay});
    if (settings.crops && ok) CropFiles(batch, index, result, &files);
    PageFiles placed;
    if (ok) ok = placed.Stage(files, &error);
    if (ok) {
        std::string out;
        if (settings.format == OutputFormat::Hocr && !batch.hocrOpen) out = HocrHeader();
        if (settings.format == OutputFormat::Tsv && !batch.tsvOpen) out = kTsvHeader;
        out += result.out;
        if (fwrite(out.data(), 1, out.size(), stdout) != out.size() || fflush(stdout) != 0) {
            clearerr(stdout);
            error = "cannot write to standard output";
            placed.Discard();
            batch.stdoutFailed = true;
            ok = false;
        } else {
            batch.hocrOpen = batch.hocrOpen || settings.format == OutputFormat::Hocr;
            batch.tsvOpen = batch.tsvOpen || settings.format == OutputFormat::Tsv;
        }
    }
    if (ok) ok = placed.Place(&error);
    if (!ok) {
        ++batch.failed;
        Fail(error);
        WriteFailedRecord(batch, index, error);
    }
    ++batch.done;
    ShowProgress(batch);
    return !batch.stdoutFailed;
}

// RunBatch: every task, worked on as the system allows (tool_system.h) and
// committed in input order.
void RunBatch(Batch &batch, int jobs) {
    RunInOrder(
        batch.tasks.size(), jobs, [&](size_t i) { return RunPage(batch.tasks[i], *batch.settings); },
        [&](size_t i, PageResult &r) { return CommitPage(batch, i, r); });
}

// Every page's output names for one option, from its template.
OutputOption NameOutputs(const std::string &pattern, const char *option, bool takesStandardOutput,
                         const std::vector<PageTask> &tasks, std::vector<std::string> *names) {
    OutputOption o;
    o.option = option;
    o.pattern = pattern;
    o.takesStandardOutput = takesStandardOutput;
    for (const PageTask &task : tasks) o.names.push_back(ExpandName(pattern, task));
    *names = o.names;
    return o;
}

// Whether a --layout names a template ({name} or {page} in it) rather than
// one file for every page.
bool IsTemplate(const std::string &pattern) {
    return pattern.find("{name}") != std::string::npos || pattern.find("{page}") != std::string::npos;
}

// The --crops template with {n} made a fixed word, so that two pages whose
// crops would share names are found before any is written.
std::string ExpandCropNumber(const std::string &pattern) {
    std::string out = pattern;
    for (size_t at = out.find("{n}"); at != std::string::npos; at = out.find("{n}", at)) out.replace(at, 3, "N");
    return out;
}

/*
 * CheckPageOptions: the values of the page options, into settings.
 * Notes
 *   1. --overlay's format is its extension's; --crops must number its
 *      files ({n}); --dpi lies in the range a PDF page is drawn at.
 */
bool CheckPageOptions(const Arguments &args, Settings *settings, std::string *error) {
    if (args.haveOverlay && !PictureFormatFor(args.overlay, &settings->overlayFormat, error)) return false;
    if (args.haveCrops && args.crops.find("{n}") == std::string::npos) {
        *error = "--crops " + args.crops + ": the name needs {n}, the rectangle's number";
        return false;
    }
    if (args.haveDpi && !ParseCount(args.dpi, kMinPdfDpi, kMaxPdfDpi, &settings->dpi)) {
        *error = "--dpi needs a resolution from " + std::to_string(kMinPdfDpi) + " to " + std::to_string(kMaxPdfDpi) +
                 ", not " + args.dpi;
        return false;
    }
    return true;
}

// The lines of a list of input names: one a line, blank lines left out.
bool ReadNameList(const std::string &path, const std::string &text, std::vector<std::string> *names,
                  std::string *error) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, end - start);
        start = end + 1;
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty()) continue;
        if (name.find('\0') != std::string::npos) {
            *error = path + ": not a list of file names (a NUL byte)";
            return false;
        }
        names->push_back(name);
    }
    return true;
}

// All of standard input.
bool ReadStandardInput(std::string *bytes, std::string *error) {
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, stdin)) > 0) bytes->append(buffer, n);
    if (ferror(stdin) != 0) {
        *error = std::string("-: cannot read standard input: ") + strerror(errno);
        return false;
    }
    return true;
}

/*
 * GatherInputs: the names to list, in order: the arguments with each @FILE
 * replaced by its names, then --list's.
 * Notes
 *   1. A list named "-" is read from standard input; an input "-" is one
 *      image read from it. Standard input serves one of them, once.
 *   2. Names in a list are taken as they are (folders too), never as
 *      further lists or options.
 */
bool GatherInputs(const Arguments &args, std::vector<std::string> *names,
                  std::shared_ptr<const std::string> *standardInput, std::string *error) {
    bool stdinTaken = false;
    const auto takeStdin = [&](const std::string &what) {
        if (stdinTaken) {
            *error = "standard input is read once: " + what + " cannot read it again";
            return false;
        }
        stdinTaken = true;
        return true;
    };
    const auto readList = [&](const std::string &path) {
        std::string text;
        if (path == "-") {
            if (!takeStdin("the list -") || !ReadStandardInput(&text, error)) return false;
        } else if (!ReadWholeFile(path, &text, error)) {
            return false;
        }
        return ReadNameList(path, text, names, error);
    };
    for (const std::string &input : args.inputs) {
        if (input.size() > 1 && input[0] == '@') {
            if (!readList(input.substr(1))) return false;
        } else {
            names->push_back(input);
        }
    }
    if (args.haveList && !readList(args.list)) return false;
    size_t dashes = 0;
    for (const std::string &name : *names) dashes += name == "-" ? 1 : 0;
    if (dashes > 1) {
        *error = "- is given twice: standard input holds one image";
        return false;
    }
    if (dashes == 1) {
        auto bytes = std::make_shared<std::string>();
        if (!takeStdin("the image -") || !ReadStandardInput(bytes.get(), error)) return false;
        *standardInput = bytes;
    }
    return true;
}

/*
 * PickPages: the tasks of the pages --pages picks (counted from 1 in each
 * file), numbered anew in batch order.
 * Notes
 *   1. A file that could not be counted keeps its one failing task; a file
 *      none of whose pages is picked becomes one task that fails, naming
 *      its page count, so nothing is skipped silently.
 */
bool PickPages(const std::string &text, std::vector<PageTask> *tasks, std::string *error) {
    std::vector<PageRange> ranges;
    if (!ParsePageList(text, &ranges, error)) {
        *error = "--pages " + text + ": " + *error;
        return false;
    }
    std::vector<PageTask> picked;
    for (size_t i = 0; i < tasks->size();) {
        const PageTask &first = (*tasks)[i];
        const size_t end = i + static_cast<size_t>(std::max(1, first.pageCount));
        if (!first.failure.empty()) {
            picked.push_back(first);
        } else {
            const std::vector<int> pages = PickedPages(ranges, first.pageCount);
            for (int p : pages) picked.push_back((*tasks)[i + static_cast<size_t>(p)]);
            if (pages.empty()) {
                PageTask none = first;
                none.failure = first.file + ": --pages " + text + " picks none of its " +
                               std::to_string(first.pageCount) + (first.pageCount == 1 ? " page" : " pages");
                picked.push_back(none);
            }
        }
        i = std::min(end, tasks->size());
    }
    for (size_t i = 0; i < picked.size(); ++i) picked[i].sequence = static_cast<int>(i);
    *tasks = std::move(picked);
    return true;
}

int Run(int argc, char **argv) {
    Arguments args;
    std::string error;
    if (!ParseArguments(argc, argv, &args, &error)) {
        FailUsage(error);
        return kExitBadInput;
    }
    if (args.help) {
        fputs(kManualUsage, stdout);
        fputs(kManualHelp, stdout);
        return fflush(stdout) == 0 ? kExitOk : kExitBadInput;
    }
    if (args.version) {
        fputs("engblock " ENGBLOCK_VERSION_STRING "\n", stdout);
        return fflush(stdout) == 0 ? kExitOk : kExitBadInput;
    }

    Settings settings;
    int jobs = DefaultJobs();
    if (args.haveJobs && !ParseCount(args.jobs, 1, 1024, &jobs)) {
        FailUsage("-j needs a number of threads from 1 to 1024, not " + args.jobs);
        return kExitBadInput;
    }
    if (args.haveThreshold && !ParseCount(args.threshold, 1, 256, &settings.threshold)) {
        FailUsage("--threshold needs a grey level from 1 to 256, not " + args.threshold);
        return kExitBadInput;
    }
    if (args.haveFinder && !ParseLayoutFinder(args.finder, &settings.finder)) {
        FailUsage("--layout-finder is projection or textlines, not " + args.finder);
        return kExitBadInput;
    }
    // The refined mode, every refinement on, unless --exact or a list says otherwise.
    settings.engine.refinements = args.exact ? 0 : kAllRefinements;
    if (args.haveRefine || args.haveRefineOff) {
        if (!ParseRefinements(args.refine, args.refineOff, &settings.engine.refinements, &error)) {
            FailUsage(error);
            return kExitBadInput;
        }
    }
    settings.engine.noRecognizer = args.noRecognizer;
    settings.engine.haveRecognizer = args.haveRecognizer;
    settings.engine.recognizer = args.recognizer;
    settings.format = args.json   ? OutputFormat::Json
                      : args.hocr ? OutputFormat::Hocr
                      : args.tsv  ? OutputFormat::Tsv
                                  : OutputFormat::Plain;
    settings.trace = args.haveTrace;
    settings.printLayout = args.havePrintLayout;
    settings.overlay = args.haveOverlay;
    settings.showCells = args.showCells;
    settings.deskew = !args.noDeskew;
    settings.rotate = !args.noRotate;
    settings.crops = args.haveCrops;
    settings.read = args.read;
    if (!CheckPageOptions(args, &settings, &error)) {
        FailUsage(error);
        return kExitBadInput;
    }
    if (args.read && !CheckTextReader(&error)) {
        Fail(error);
        return kExitBadInput;
    }

    std::vector<std::string> named;
    std::shared_ptr<const std::string> standardInput;
    if (!GatherInputs(args, &named, &standardInput, &error)) {
        Fail(error);
        return kExitBadInput;
    }
    std::vector<std::string> files, skipped;
    if (!ListInputs(named, &files, &error, &skipped)) {
        Fail(error);
        return kExitBadInput;
    }
    for (const std::string &entry : skipped) Fail("warning: " + entry);
    if (files.empty()) {
        FailUsage(named.empty() ? std::string("no page given") : "no image file in " + named[0]);
        return kExitBadInput;
    }

    Batch batch;
    batch.args = &args;
    batch.settings = &settings;
    batch.tasks = PlanTasks(files, standardInput);
    if (args.havePages && !PickPages(args.pages, &batch.tasks, &error)) {
        FailUsage(error);
        return kExitBadInput;
    }
    settings.batch = args.withFilename || (!args.noFilename && batch.tasks.size() > 1);
    const bool layoutTemplate = IsTemplate(args.layout);
    if (args.haveLayout && layoutTemplate)
        for (PageTask &task : batch.tasks) task.layout = ExpandName(args.layout, task);
    if (args.haveCrops) {
        // Checked with {n} as a fixed word: pages whose crops would share names.
        std::vector<std::string> cropNames;
        OutputOption crops = NameOutputs(ExpandCropNumber(args.crops), "--crops", false, batch.tasks, &cropNames);
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < cropNames.size(); ++i) {
            const auto it = seen.find(cropNames[i]);
            if (it != seen.end()) {
                FailUsage("--crops " + args.crops + ": " + batch.tasks[it->second].label + " and " +
                          batch.tasks[i].label + " would both be written to " + cropNames[i] + " (use {name} and {page})");
                return kExitBadInput;
            }
            seen[cropNames[i]] = i;
        }
    }
    std::vector<OutputOption> outputs;
    if (args.haveTrace) outputs.push_back(NameOutputs(args.trace, "--trace", true, batch.tasks, &batch.traceNames));
    if (args.havePrintLayout)
        outputs.push_back(NameOutputs(args.printLayout, "--print-layout", true, batch.tasks, &batch.layoutNames));
    if (args.haveOverlay)
        outputs.push_back(NameOutputs(args.overlay, "--overlay", false, batch.tasks, &batch.overlayNames));
    std::vector<std::string> labels, inputs = files;
    for (const PageTask &task : batch.tasks) labels.push_back(task.label);
    if (args.haveLayout && !layoutTemplate) inputs.push_back(args.layout);
    for (const PageTask &task : batch.tasks)
        if (!task.layout.empty()) inputs.push_back(task.layout);
    if (args.haveRecognizer) inputs.push_back(args.recognizer);
    if (!CheckOutputs(outputs, labels, inputs, &error)) {
        FailUsage(error);
        return kExitBadInput;
    }

    // A single page reports a bad page before a bad layout.
    const bool single = batch.tasks.size() == 1;
    if (single && !batch.tasks[0].failure.empty()) {
        Fail(batch.tasks[0].failure);
        return kExitBadInput;
    }
    if (args.haveLayout && !layoutTemplate) {
        settings.haveLayout = true;
        if (!ReadGivenLayout(args.layout, &settings.given, &error)) {
            Fail(error);
            return kExitBadInput;
        }
    }
    if (args.haveRecognizer && !CheckRecognizer(args.recognizer, &error)) {
        Fail(error);
        return kExitBadInput;
    }
    if (!args.haveRecognizer && !args.noRecognizer) {
        std::string installed, searched;
        if (!FindDefaultRecognizer(kInstalledRecognizerFolder, &installed, &searched)) {
            Fail("warning: no recognizer library found (looked at " + searched +
                 "); results are poorer without one: give --recognizer PATH, or --no-recognizer");
        } else if (!installed.empty()) {
            settings.engine.haveRecognizer = true;
            settings.engine.recognizer = installed;
        }
    }

    batch.progress = !single && ShowsProgress();
    RemoveTemporariesOnSignals();
    RunBatch(batch, jobs);
    ClearProgress(batch);
    if (batch.hocrOpen && !batch.stdoutFailed) {
        const std::string footer = HocrFooter();
        if (fwrite(footer.data(), 1, footer.size(), stdout) != footer.size() || fflush(stdout) != 0) {
            Fail("cannot write to standard output");
            return single ? kExitBadInput : kExitSomeFailed;
        }
    }
    if (batch.failed == 0) return kExitOk;
    return single ? kExitBadInput : kExitSomeFailed;
}

}  // namespace

int main(int argc, char **argv) {
    BinaryStandardStreams();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc &) {
        Fail("out of memory");
        return kExitBadInput;
    }
}
