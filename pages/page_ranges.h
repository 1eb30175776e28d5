/*
 * page_ranges.h - the pages a user picks: "2-5,9".
 *
 *     PageRange        first and last page of one stretch, counted from 1
 *     ParsePageRanges  the text of --pages as stretches
 *     SelectPages      the indexes (from 0) of a file's pages that the stretches pick
 *
 * Pages are counted from 1, as a PDF viewer and a recognizer's page numbers
 * count them; the indexes given back count from 0, as the rest of the tool
 * labels pages.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_PAGE_RANGES_H
#define ENGBLOCK_PAGES_PAGE_RANGES_H

#include <string>
#include <vector>

namespace engblock {
namespace pages {

struct PageRange {
    int first = 1;
    int last = 1;  // inclusive; kOpenEnd: to the file's last page
};

constexpr int kOpenEnd = -1;

/*
 * ParsePageRanges: text is a comma-separated list of N, N-M or N- (N to the
 * last page), each N and M a page number from 1.
 * Notes
 *   1. Spaces around numbers, commas and dashes are allowed; an empty item,
 *      a page 0, a number past 2^31 - 1 and a stretch that runs backwards
 *      (5-2) are refused, *error naming the item.
 */
bool ParsePageRanges(const std::string &text, std::vector<PageRange> *ranges, std::string *error);

// The indexes (from 0) of a file of pageCount pages that ranges pick, in
// page order, each once; pages past the file's end are left out.
std::vector<int> SelectPages(const std::vector<PageRange> &ranges, int pageCount);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_PAGE_RANGES_H
