/*
 * main.cpp - the engblock command-line tool.
 *
 *     main              arguments, page, layout, one engine call, output
 *     ParseArguments    the command line, with a reason for every refusal
 *     WriteFileAtomic   the trace, through a temporary file renamed into place
 *
 * usage: engblock PAGE.pbm --layout LAYOUT.json [--trace TRACE.json]
 *                 [--recognizer PATH | --no-recognizer]
 *
 * Reads a binary PBM page and its text layout, runs the engine once (the
 * statically linked engine, through FindEngBlocks) and prints each rectangle
 * found as "left top right bottom" (right and bottom exclusive), one a line.
 * Bad input gives one line on standard error and exit status 2; nothing is
 * printed and no trace is left unless the whole run succeeds.
 *
 * The trace is one JSON object with these keys, in this order, each present
 * only when its stage was reached (a call that extracts no cell gives {}):
 *     width, height, storeUsed, cells    extraction; each cell holds left, top,
 *         width, height, lineIndex, lineTop, lineHeight, lineCount,
 *         lineRunCount, runOrdinal, pieceCount, bitmapOffset, then firstKind
 *         and labelKind (labelling), recognizerKind (recognizer pass) and
 *         kind (regrouping); kinds print as "Full", "Latin", "Unsure",
 *         "Single", any other value as its number
 *     stats          after labelling (page statistics when labelling is not
 *                    reached); floats with nine significant digits, null
 *                    for a value that is no number
 *     initialGroups  first, count, left, top, right, bottom of each group
 *     groups         the regrouped table, same fields
 *     accepted       true or false
 *     blocks         left, top, right, bottom of each rectangle
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <new>
#include <string>

#include "engine/entry.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "platform/platform.h"
#include "trace.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

using namespace engblock;

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;

const char kUsage[] =
    "usage: engblock PAGE.pbm --layout LAYOUT.json [--trace TRACE.json] [--recognizer PATH | --no-recognizer]\n";

const char kHelp[] =
    "Finds the Latin-script stretches of a page set in square ideographic glyphs.\n"
    "\n"
    "  PAGE.pbm              the page: a binary PBM (P4) image, 1 = ink\n"
    "  --layout LAYOUT.json  its text blocks and lines:\n"
    "                        {\"blocks\":[{\"left\":L,\"right\":R,\"skip\":0,\n"
    "                                    \"lines\":[{\"top\":T,\"bottom\":B}]}]}\n"
    "                        right is exclusive, bottom is a line's last row,\n"
    "                        skip is optional (non-zero ignores the block)\n"
    "  --trace TRACE.json    write what each stage of the engine found, as JSON;\n"
    "                        keys of stages not reached are left out, and a page\n"
    "                        on which no cell is extracted gives {}\n"
    "  --recognizer PATH     load the character recognizer from PATH\n"
    "  --no-recognizer       load no recognizer (the default is the one beside\n"
    "                        this program)\n"
    "\n"
    "Prints one rectangle a line: left top right bottom (right and bottom\n"
    "exclusive). Exit status 0 on success, 2 on bad input.\n";

struct Arguments {
    std::string page;
    std::string layout;
    std::string trace;
    std::string recognizer;
    bool haveLayout = false;
    bool haveTrace = false;
    bool haveRecognizer = false;
    bool noRecognizer = false;
    bool help = false;
};

void Fail(const std::string &message) { fprintf(stderr, "engblock: %s\n", message.c_str()); }

/*
 * ParseArguments: the command line.
 * Notes
 *   1. Options take their value as the next argument or after '='
 *      (--layout=FILE). Each may be given once; a value may not be empty.
 *   2. --help anywhere wins over every other argument, good or bad.
 *   3. An argument starting with '-' is an option; the page is the one
 *      argument that is not.
 */
bool ParseArguments(int argc, char **argv, Arguments *args, std::string *error) {
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            args->help = true;
            return true;
        }
    bool havePage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.empty() || arg[0] != '-') {
            if (havePage) {
                *error = "more than one page given: " + arg;
                return false;
            }
            args->page = arg;
            havePage = true;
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
        }
        std::string *target = nullptr;
        bool *seen = nullptr;
        if (name == "--layout") {
            target = &args->layout;
            seen = &args->haveLayout;
        } else if (name == "--trace") {
            target = &args->trace;
            seen = &args->haveTrace;
        } else if (name == "--recognizer") {
            target = &args->recognizer;
            seen = &args->haveRecognizer;
        } else if (name == "--no-recognizer" && !inlineValue) {
            if (args->noRecognizer) {
                *error = "--no-recognizer given twice";
                return false;
            }
            args->noRecognizer = true;
            continue;
        } else {
            *error = "unknown option " + arg;
            return false;
        }
        if (*seen) {
            *error = name + " given twice";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                *error = name + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (value.empty()) {
            *error = name + " needs a non-empty value";
            return false;
        }
        *target = value;
        *seen = true;
    }
    if (!havePage) {
        *error = "no page given";
        return false;
    }
    if (!args->haveLayout) {
        *error = "no layout given (--layout LAYOUT.json)";
        return false;
    }
    if (args->haveRecognizer && args->noRecognizer) {
        *error = "--recognizer and --no-recognizer exclude each other";
        return false;
    }
    return true;
}

// Checks that path loads as a recognizer: a library that exports CharDistance.
bool CheckRecognizer(const std::string &path, std::string *error) {
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr) {
        *error = path + ": cannot load the recognizer library";
        return false;
    }
    const bool found = GetProcAddress(library, "CharDistance") != nullptr;
    FreeLibrary(library);
    if (!found) {
        *error = path + ": the recognizer library has no CharDistance";
        return false;
    }
    return true;
}

long ProcessId() {
#if defined(_WIN32)
    return static_cast<long>(GetCurrentProcessId());
#else
    return static_cast<long>(getpid());
#endif
}

bool ReplaceFile(const std::string &from, const std::string &to) {
#if defined(_WIN32)
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return rename(from.c_str(), to.c_str()) == 0;
#endif
}

/*
 * WriteFileAtomic: text to path, all or nothing.
 * Notes
 *   1. The text goes to a temporary file beside the target (same folder, so
 *      the rename does not cross file systems) and is renamed into place only
 *      when every byte is written and the file is closed.
 *   2. On any failure the temporary file is removed and the target is left
 *      as it was.
 */
bool WriteFileAtomic(const std::string &path, const std::string &text, std::string *error) {
    const std::string temporary = path + "." + std::to_string(ProcessId()) + ".tmp";
    FILE *f = fopen(temporary.c_str(), "wb");
    if (f == nullptr) {
        *error = path + ": cannot write the trace: " + strerror(errno);
        return false;
    }
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = fflush(f) == 0 && ok;
    const int writeErrno = errno;
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        remove(temporary.c_str());
        *error = path + ": cannot write the trace: " + strerror(writeErrno);
        return false;
    }
    if (!ReplaceFile(temporary, path)) {
        const int renameErrno = errno;
        remove(temporary.c_str());
        *error = path + ": cannot put the trace in place: " + strerror(renameErrno);
        return false;
    }
    return true;
}

int Run(int argc, char **argv) {
    Arguments args;
    std::string error;
    if (!ParseArguments(argc, argv, &args, &error)) {
        Fail(error);
        fputs(kUsage, stderr);
        return kExitBadInput;
    }
    if (args.help) {
        fputs(kUsage, stdout);
        fputs(kHelp, stdout);
        return fflush(stdout) == 0 ? kExitOk : kExitBadInput;
    }

    PageImage page;
    if (!ReadPbmFile(args.page, &page, &error)) {
        Fail(error);
        return kExitBadInput;
    }
    PageLayout layout;
    if (!ReadLayoutFile(args.layout, &layout, &error)) {
        Fail(error);
        return kExitBadInput;
    }
    if (args.haveRecognizer && !CheckRecognizer(args.recognizer, &error)) {
        Fail(error);
        return kExitBadInput;
    }

    const MoveablePage handle(page);
    if (handle.handle() == nullptr) {
        Fail(args.page + ": out of memory for the page");
        return kExitBadInput;
    }

    TraceRecorder recorder;
    const EngineObserver observer = {&recorder, &TraceRecorder::AfterStage};
    EngineOptions options = {};
    options.observer = args.haveTrace ? &observer : nullptr;
    options.recognizerPath = args.noRecognizer ? "" : args.haveRecognizer ? args.recognizer.c_str() : nullptr;

    const LinkedLayout records(layout);
    EngBlock *list = FindEngBlocks(handle.handle(), page.width, page.height, records.first(), &options);
    std::string rectangles;
    for (const EngBlock *b = list; b != nullptr; b = b->next) {
        char line[64];
        snprintf(line, sizeof line, "%ld %ld %ld %ld\n", static_cast<long>(b->left), static_cast<long>(b->top),
                 static_cast<long>(b->right), static_cast<long>(b->bottom));
        rectangles += line;
    }
    ReleaseEngBlock(list);

    if (args.haveTrace && !WriteFileAtomic(args.trace, recorder.ToJson(), &error)) {
        Fail(error);
        return kExitBadInput;
    }
    if (fwrite(rectangles.data(), 1, rectangles.size(), stdout) != rectangles.size() || fflush(stdout) != 0) {
        Fail("cannot write to standard output");
        return kExitBadInput;
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char **argv) {
#if defined(_WIN32)
    // The same bytes on every build: no line-end translation.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc &) {
        Fail("out of memory");
        return kExitBadInput;
    }
}
