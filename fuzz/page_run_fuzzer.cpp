/*
 * page_run_fuzzer.cpp - any file as a page through the whole page run.
 *
 *     LLVMFuzzerTestOneInput   the options from two bytes, the rest as the
 *                              file; every page it counts run as the tool
 *                              runs it, and the result checked
 *
 * Input: an options byte (bits 0-1 the output format: plain, JSON, hOCR;
 * bit 2 no deskew; bit 3 the textlines finder; bit 4 the trace; bit 5 the
 * printed layout; bit 6 the overlay; bit 7 the overlay's cells and the
 * refined mode), a threshold byte (0: the automatic level), then the file's
 * bytes, held in a memory file (memfd) so that nothing touches the disk. At
 * most four pages of a multi-page file are run. A page either succeeds with
 * the outputs asked for, or fails with one line that names the file; it
 * never does both, and the counted pages agree with the reader.
 */
#include <stdint.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "checked_call.h"
#include "fuzz_input.h"
#include "pipeline/page_run.h"

using namespace engblock;
using namespace engblock::pipeline;

namespace {

// The memory file of this process, emptied and refilled for every input.
int MemoryFile() {
    static const int fd = memfd_create("page_run_fuzz", 0);
    return fd;
}

bool OneLine(const std::string &text) { return !text.empty() && text.find('\n') == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t options = in.Byte();
    const uint8_t threshold = in.Byte();
    const int fd = MemoryFile();
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(ftruncate(fd, 0) == 0);
    size_t written = 0;
    while (written < in.Left()) {
        const ssize_t n = pwrite(fd, in.Rest() + written, in.Left() - written, static_cast<off_t>(written));
        FUZZ_CHECK(n > 0);
        written += static_cast<size_t>(n);
    }
    const std::string file = "/proc/self/fd/" + std::to_string(fd);

    Settings settings;
    settings.engine.noRecognizer = true;
    settings.engine.refinements = (options & 0x80) != 0 ? 0xFFFFFFFFu : 0;
    settings.format = static_cast<OutputFormat>((options & 3) % 3);
    settings.deskew = (options & 4) == 0;
    settings.finder = (options & 8) != 0 ? LayoutFinder::Textlines : LayoutFinder::Projection;
    settings.trace = (options & 0x10) != 0;
    settings.printLayout = (options & 0x20) != 0;
    settings.overlay = (options & 0x40) != 0;
    settings.showCells = settings.overlay && (options & 0x80) != 0;
    settings.threshold = threshold == 0 ? -1 : threshold;

    std::vector<PageTask> tasks = PlanTasks({file});
    FUZZ_CHECK(!tasks.empty());
    settings.batch = tasks.size() > 1;
    for (size_t i = 0; i < tasks.size() && i < 4; ++i) {
        const PageTask &task = tasks[i];
        FUZZ_CHECK(task.pageCount == static_cast<int>(tasks.size()));
        const PageResult r = RunPage(task, settings);
        if (!r.ok) {
            FUZZ_CHECK(OneLine(r.error));
            FUZZ_CHECK(r.error.compare(0, file.size(), file) == 0);
            continue;
        }
        FUZZ_CHECK(r.error.empty());
        FUZZ_CHECK(r.out.empty() || r.out.back() == '\n');
        if (settings.format == OutputFormat::Json) FUZZ_CHECK(r.out.compare(0, 9, "{\"file\":\"") == 0);
        FUZZ_CHECK(settings.trace == !r.trace.empty());
        FUZZ_CHECK(settings.printLayout == !r.layout.empty());
        FUZZ_CHECK(settings.overlay == !r.overlay.empty());
    }
    return 0;
}
