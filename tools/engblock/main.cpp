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

#include <map>
#include <new>
#include <string>
#include <vector>

#include "engblock_version.h"
#include "manual/help_text.h"
#include "engine/recognizer_library.h"
#include "engine/refinements.h"
#include "pipeline/page_run.h"
#include "outputs.h"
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
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i == optionsEnd) {
            for (++i; i < argc; ++i) args->inputs.push_back(argv[i]);
            break;
        }
        if (arg.empty() || arg[0] != '-') {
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
    if (args->inputs.empty()) {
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
    if (args->json && args->hocr) {
        *error = "--json and --hocr exclude each other";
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

std::string ExpandName(const std::string &pattern, const PageTask &task) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 6, "{name}") == 0) {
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
 *   3. The hOCR document's head goes out with the first page that succeeds.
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
    PageFiles placed;
    if (ok) ok = placed.Stage(files, &error);
    if (ok) {
        std::string out;
        if (settings.format == OutputFormat::Hocr && !batch.hocrOpen) out = HocrHeader();
        out += result.out;
        if (fwrite(out.data(), 1, out.size(), stdout) != out.size() || fflush(stdout) != 0) {
            clearerr(stdout);
            error = "cannot write to standard output";
            placed.Discard();
            batch.stdoutFailed = true;
            ok = false;
        } else if (settings.format == OutputFormat::Hocr) {
            batch.hocrOpen = true;
        }
    }
    if (ok) ok = placed.Place(&error);
    if (!ok) {
        ++batch.failed;
        Fail(error);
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
    settings.format = args.json ? OutputFormat::Json : args.hocr ? OutputFormat::Hocr : OutputFormat::Plain;
    settings.trace = args.haveTrace;
    settings.printLayout = args.havePrintLayout;
    settings.overlay = args.haveOverlay;
    settings.showCells = args.showCells;
    settings.deskew = !args.noDeskew;
    settings.rotate = !args.noRotate;

    std::vector<std::string> files, skipped;
    if (!ListInputs(args.inputs, &files, &error, &skipped)) {
        Fail(error);
        return kExitBadInput;
    }
    for (const std::string &entry : skipped) Fail("warning: " + entry);
    if (files.empty()) {
        FailUsage("no image file in " + args.inputs[0]);
        return kExitBadInput;
    }

    Batch batch;
    batch.args = &args;
    batch.settings = &settings;
    batch.tasks = PlanTasks(files);
    settings.batch = batch.tasks.size() > 1;
    std::vector<OutputOption> outputs;
    if (args.haveTrace) outputs.push_back(NameOutputs(args.trace, "--trace", true, batch.tasks, &batch.traceNames));
    if (args.havePrintLayout)
        outputs.push_back(NameOutputs(args.printLayout, "--print-layout", true, batch.tasks, &batch.layoutNames));
    if (args.haveOverlay)
        outputs.push_back(NameOutputs(args.overlay, "--overlay", false, batch.tasks, &batch.overlayNames));
    std::vector<std::string> labels, inputs = files;
    for (const PageTask &task : batch.tasks) labels.push_back(task.label);
    if (args.haveLayout) inputs.push_back(args.layout);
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
    if (args.haveLayout) {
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
