/*
 * inputs.h - the pages a run is asked for: files, the image files of
 * folders, every page of a multi-page file.
 *
 *     kImageExtensions   the extensions a folder's image files are known by
 *     HasImageExtension  whether a file name has one of them
 *     ListInputs         files and the image files of folders, in order
 *     PageTask           one page of one input file
 *     PlanTasks          every page of every file, in order
 *
 * The one listing of the project: the tool takes its inputs through it and
 * the Python module asks for it through libengblock_pages.so.
 */
#ifndef ENGBLOCK_PIPELINE_INPUTS_H
#define ENGBLOCK_PIPELINE_INPUTS_H

#include <memory>
#include <string>
#include <vector>

namespace engblock {
namespace pipeline {

// Lower case, without the dot. A PDF is listed so that its refusal says
// what to do.
extern const char *const kImageExtensions[13];

// True when name ends in '.' and one of kImageExtensions, in any case.
bool HasImageExtension(const std::string &name);

/*
 * ListInputs: the files to read, in the order given.
 * Notes
 *   1. A folder stands for its image files (by extension; hidden files
 *      left out), sorted by name, not those of its subfolders. Only regular
 *      files (or links to them) are taken: a pipe or a device named like an
 *      image would hang or flood the batch; each entry left out for that is
 *      added to *skipped (when given) as "FOLDER/NAME: not a regular file,
 *      left out".
 *   2. A name that is neither (a missing file) is kept: reading it fails
 *      with its own message.
 *   3. False with *error set ("FOLDER: cannot list the folder: reason")
 *      when a folder cannot be read.
 */
bool ListInputs(const std::vector<std::string> &inputs, std::vector<std::string> *files, std::string *error,
                std::vector<std::string> *skipped = nullptr);

struct PageTask {
    std::string file;
    int sequence = 0;    // place of the page in the batch
    int page = 0;        // index of the page in its file
    int pageCount = 1;   // pages of the file
    std::string label;   // file, or file:page when the file holds several
    std::string failure; // set when the file could not even be counted
    // The file's bytes when they are held in memory (standard input, "-").
    std::shared_ptr<const std::string> bytes;
    // The page's own layout file (a --layout template), empty for none.
    std::string layout;
};

/*
 * PlanTasks: one task per page of every file.
 * Notes
 *   1. A file whose pages cannot be counted (unreadable, not an image, a
 *      PDF) is one task that fails with the reason.
 *   2. A build that reads PBM pages only counts one page a file.
 *   3. A file named "-" is standardInput's bytes, read once by the caller.
 */
std::vector<PageTask> PlanTasks(const std::vector<std::string> &files,
                                const std::shared_ptr<const std::string> &standardInput = nullptr);

}  // namespace pipeline
}  // namespace engblock

#endif  // ENGBLOCK_PIPELINE_INPUTS_H
