/*
 * fixtures.h - hand-made pages, layouts and cells for the tests.
 *
 *     TestPage     a page bitmap in a moveable global-memory handle
 *     TestLayout   blocks and lines as the host hands them in
 *     MakeCell     one cell record with the fields a stage reads
 *     ExamplePage  a page of examples/ with its layout, in a moveable block
 */
#ifndef ENGBLOCK_TEST_FIXTURES_H
#define ENGBLOCK_TEST_FIXTURES_H

#include <stdint.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engblock.h"
#include "engine/records.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "platform/platform.h"

namespace engblock {

// A page of width x height pixels, blank until pixels are set; the bitmap lives
// in a moveable global block, as a host hands it in.
class TestPage {
public:
    TestPage(int32_t width, int32_t height);
    // Rows of text: '#' (or any of "#X1@") is ink, anything else background.
    static TestPage FromRows(const std::vector<std::string> &rows);
    TestPage(TestPage &&other) noexcept;
    TestPage(const TestPage &) = delete;
    TestPage &operator=(const TestPage &) = delete;
    ~TestPage();

    void Set(int32_t x, int32_t y, bool ink = true);
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);  // right, bottom exclusive
    bool Get(int32_t x, int32_t y) const;
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t stride() const { return (width_ + 7) / 8; }
    HGLOBAL handle() const { return handle_; }
    // Lock count of the handle (GlobalFlags).
    unsigned LockCount() const;

private:
    int32_t width_;
    int32_t height_;
    HGLOBAL handle_;
    uint8_t *bits_;  // kept locked by the fixture only while writing
};

// Blocks and lines in host memory; the records stay valid while the layout lives.
class TestLayout {
public:
    // Adds a block with its horizontal extent (right exclusive); returns its index.
    int AddBlock(int32_t left, int32_t right, uint16_t skip = 0);
    // Adds a line (bottom inclusive) to block b.
    void AddLine(int b, int32_t top, int32_t bottom);
    // First block, or null when there is none. Links are rebuilt on each call.
    const BlockRecord *blocks();

private:
    std::deque<BlockRecord> blocks_;
    std::deque<std::deque<LineRecord>> lines_;
};

// A cell with the geometry fields set and the line fields made consistent
// (one line per lineIndex, of top lineTop and height lineHeight).
Cell MakeCell(int left, int top, int width, int height, int lineIndex = 0, uint8_t kind = Unsure);

// A page of examples/ (page-ko unless named) read with its layout; the page
// in a moveable block, as a host hands it in. loaded is false (and the test
// told) when either file cannot be read.
struct ExamplePage {
    explicit ExamplePage(const std::string &name = "page-ko");
    HGLOBAL handle() const { return page->handle(); }
    int32_t width() const { return image.width; }
    int32_t height() const { return image.height; }
    const BlockRecord *blocks() const { return records.first(); }
    unsigned LockCount() const { return page->LockCount(); }

    bool loaded = false;
    PageImage image;
    LinkedLayout records;
    std::unique_ptr<MoveablePage> page;
};

}  // namespace engblock

#endif  // ENGBLOCK_TEST_FIXTURES_H
