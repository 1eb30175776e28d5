/*
 * outputs.h - where a page's files go: checked before the batch, written
 * through temporaries, put in place only when the page is complete.
 *
 *     OutputFile          one file a page writes: its name, what it is, its bytes
 *     OutputOption        an option's name template and every page's name from it
 *     CheckOutputs        before any work: one file per name, folders that
 *                         exist, no output that is an input
 *     PageFiles           a page's files from their temporaries to their places
 *     RemoveTemporariesOnSignals   SIGINT and SIGTERM leave no temporary
 */
#ifndef ENGBLOCK_TOOL_OUTPUTS_H
#define ENGBLOCK_TOOL_OUTPUTS_H

#include <string>
#include <vector>

namespace engblock {
namespace tool {

// The name that stands for standard output, where an option takes it.
extern const char kStandardOutput[];

struct OutputFile {
    std::string path;    // a file's name, or kStandardOutput
    std::string what;    // "the trace", "the layout", "the overlay"
    const std::string *bytes = nullptr;
};

struct OutputOption {
    std::string option;               // "--trace"
    std::string pattern;              // as given
    bool takesStandardOutput = false; // "-" allowed
    std::vector<std::string> names;   // one per page, in batch order
};

/*
 * CheckOutputs: every output name of the batch, before any page is read.
 * Notes
 *   1. No two pages and no two options may name one file (by name, or by
 *      being the same existing file); "-" is allowed once, by an option that
 *      takes it. An existing device or pipe (/dev/null) may be named by all.
 *   2. Every output's folder must exist; an existing output may not be a
 *      folder.
 *   3. No output may be one of the inputs (the same device and inode as a
 *      page file or the layout), so that no input is replaced by an output.
 *   4. labels[i] names page i in the messages. False with *error the one
 *      line to print (a usage error).
 */
bool CheckOutputs(const std::vector<OutputOption> &options, const std::vector<std::string> &labels,
                  const std::vector<std::string> &inputs, std::string *error);

/*
 * PageFiles: a page's files, all placed or none.
 * Notes
 *   1. Stage writes each file bound for a regular file (or for no file yet)
 *      into a temporary made with mkstemp in the target's folder (created
 *      exclusively, so no planted name or link is followed); the previous
 *      files are untouched until Place.
 *   2. Place first writes the files bound for what is not a regular file
 *      (a pipe, a device, standard output, a link: written straight into,
 *      never replaced), then renames the temporaries over their targets.
 *   3. Discard (and the destructor) removes the temporaries left, so a page
 *      that fails before Place leaves the previous files as they were.
 *   4. The temporaries are known to the signal handler while they exist.
 */
class PageFiles {
public:
    PageFiles() = default;
    PageFiles(const PageFiles &) = delete;
    PageFiles &operator=(const PageFiles &) = delete;
    ~PageFiles() { Discard(); }

    bool Stage(const std::vector<OutputFile> &files, std::string *error);
    bool Place(std::string *error);
    void Discard();

private:
    struct Entry {
        OutputFile file;
        bool direct = false;   // written straight into its target at Place
        bool toStdout = false; // the target is standard output
        std::string temporary;
        int slot = -1;         // in the signal handler's table
    };
    std::vector<Entry> entries_;
};

// Installs the handler that removes the staged temporaries on SIGINT and
// SIGTERM and then ends the program by the signal, as without the handler.
void RemoveTemporariesOnSignals();

}  // namespace tool
}  // namespace engblock

#endif  // ENGBLOCK_TOOL_OUTPUTS_H
