/*
 * inputs.cpp - files, folders and the pages of each file.
 *
 *     HasImageExtension   the name's extension among kImageExtensions
 *     ListInputs          folders opened and sorted, other names kept
 *     PlanTasks           the page count of each file (page_source.h)
 */
#include "pipeline/inputs.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>

#include "pipeline/page_source.h"

namespace engblock {
namespace pipeline {

// The size is also written in the header's declaration, so adding an extension means changing
// both. Entries must be lower case, as HasImageExtension lowers only the name it is given.
const char *const kImageExtensions[13] = {"png", "tif", "tiff", "jpg", "jpeg", "pbm", "pgm",
                                          "ppm", "pnm", "bmp", "gif", "webp", "pdf"};

namespace {

// stat follows links, so a link to a folder counts as one. A path that cannot be looked up is no
// folder, which is how a missing file passes through ListInputs.
bool IsDirectory(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool HasImageExtension(const std::string &name) {
    // The last dot decides: "scan.old.PNG" has the extension "png", and "scan." an empty one that
    // matches nothing.
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a byte above 0x7f could give.
    for (char &c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (const char *k : kImageExtensions)
        if (ext == k) return true;
    return false;
}

// Appends to *files without clearing it, so after a false return the inputs before the bad folder
// are still there. Repeated inputs are kept as repeats.
bool ListInputs(const std::vector<std::string> &inputs, std::vector<std::string> *files, std::string *error,
                std::vector<std::string> *skipped) {
    for (const std::string &input : inputs) {
        if (!IsDirectory(input)) {
            files->push_back(input);
            continue;
        }
        DIR *dir = opendir(input.c_str());
        if (dir == nullptr) {
            *error = input + ": cannot list the folder: " + strerror(errno);
            return false;
        }
        std::vector<std::string> names;
        while (dirent *e = readdir(dir))
            if (e->d_name[0] != '.' && HasImageExtension(e->d_name)) names.push_back(e->d_name);
        closedir(dir);
        // Directory order is arbitrary, so the sort makes runs repeatable. It compares bytes:
        // "p10.png" comes before "p2.png".
        std::sort(names.begin(), names.end());
        // back() has a character to read here, since stat fails on an empty name and IsDirectory
        // has then sent it the other way.
        const std::string prefix = input.back() == '/' ? input : input + "/";
        for (const std::string &name : names) {
            struct stat st;
            const std::string path = prefix + name;
            // A subfolder named like an image is passed over without a note; a pipe, a device or a
            // broken link is reported in *skipped.
            if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                files->push_back(path);
            else if (skipped != nullptr && !(stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
                skipped->push_back(path + ": not a regular file, left out");
        }
    }
    return true;
}

std::vector<PageTask> PlanTasks(const std::vector<std::string> &files,
                                const std::shared_ptr<const std::string> &standardInput) {
    std::vector<PageTask> tasks;
    for (const std::string &file : files) {
        int count = 1;
        std::string failure;
        const std::shared_ptr<const std::string> bytes = file == "-" ? standardInput : nullptr;
        // A failed count is set back to 1 so that the file still gets a task to carry the failure
        // text.
        if (!CountPages(file, bytes.get(), &count, &failure)) count = 1;
        for (int p = 0; p < count; ++p) {
            PageTask t;
            // The size before the push numbers pages across all files: files of 3 and 1 pages get
            // 0, 1, 2 and 3.
            t.sequence = static_cast<int>(tasks.size());
            t.file = file;
            t.page = p;
            t.pageCount = count;
            // The page in the label is zero-based, so a two-page a.tif gives "a.tif:0" and
            // "a.tif:1".
            t.label = count > 1 ? file + ":" + std::to_string(p) : file;
            t.failure = failure;
            // Pages of standard input share one buffer through the pointer, which lives as long as
            // the last task holding it.
            t.bytes = bytes;
            tasks.push_back(t);
        }
    }
    return tasks;
}

}  // namespace pipeline
}  // namespace engblock
