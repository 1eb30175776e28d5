/*
 * read_text.h - the Latin text of a rectangle found, read by Tesseract.
 *
 *     kReadTextBuilt    whether this build can read (it found Tesseract)
 *     kNoReaderReason   what a build without it says when asked to read
 *     ReadWord          one word read: box, text, confidence
 *     ReadLine          a rectangle read as one line: its text and words
 *     LineReader        Tesseract loaded once (language eng), then one call a rectangle
 *     ReadRectangles    every rectangle of a page, pieces of one word read together
 *
 * Each rectangle is read as one line of Latin text (page segmentation mode 7
 * of Tesseract, its eng model), cut from the page with a margin of paper.
 *
 * Threads: a LineReader is used by one thread at a time; every thread that
 * reads keeps its own (Tesseract's engines share nothing but its read-only
 * model files).
 *
 * Part of the page library (namespace engblock::pages; library
 * engblock_read_text).
 */
#ifndef ENGBLOCK_PAGES_READ_TEXT_H
#define ENGBLOCK_PAGES_READ_TEXT_H

#include <memory>
#include <string>
#include <vector>

#include "pages/deskew.h"

struct Pix;

namespace engblock {
namespace pages {

extern const bool kReadTextBuilt;
extern const char kNoReaderReason[];

struct ReadWord {
    Box box;          // on the page, right and bottom exclusive
    std::string text; // UTF-8
    float conf = 0;   // 0 to 100
};

struct ReadLine {
    std::string text;  // the words, one space apart
    float conf = 0;    // Tesseract's mean confidence of the line, 0 to 100
    std::vector<ReadWord> words;
};

class LineReader {
public:
    /*
     * Open: Tesseract with its eng model; null with *error set when this
     * build has no Tesseract (kNoReaderReason) or the model cannot be
     * loaded.
     * Notes
     *   1. The model is found where Tesseract looks by itself (its compiled-
     *      in folder, or TESSDATA_PREFIX); Debian's tesseract-ocr-eng puts it
     *      there.
     */
    static std::unique_ptr<LineReader> Open(std::string *error);
    virtual ~LineReader() = default;

    /*
     * Read: the text of box on page (any depth: grey, colour or 1 bpp with
     * 1 = ink), taken as one line.
     * Notes
     *   1. The box is clipped to the page; an empty box reads as no text,
     *      confidence 0.
     *   2. dpi is the page's resolution, which Tesseract uses to judge the
     *      size of the type (0: 300).
     */
    virtual bool Read(Pix *page, const Box &box, int dpi, ReadLine *line, std::string *error) = 0;
};

/*
 * ReadRectangles: (*lines)[i] is what rectangle i of boxes holds.
 * Notes
 *   1. The engine may cut one word in pieces (Snapd|ragon, Ardu|no, where a
 *      letter between them was dropped). Rectangles of one line (their rows
 *      overlapping by half the lower one's height) that are closer than half
 *      the taller one's height are read as one line, over the box that
 *      holds them all: an ideograph is about as wide as its line is tall, so
 *      a gap that narrow holds none, and Tesseract splits the words of what
 *      it reads at their own spaces.
 *   2. Each word read goes to the rectangle it overlaps most (the first of
 *      them on a tie; one it overlaps none of goes to the nearest), so a
 *      rectangle may hold several words, or none when a word of its piece
 *      is counted with the larger piece. A rectangle's text is its words one
 *      space apart, its confidence their mean, 0 with no word.
 */
bool ReadRectangles(LineReader *reader, Pix *page, const std::vector<Box> &boxes, int dpi,
                    std::vector<ReadLine> *lines, std::string *error);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_READ_TEXT_H
