/*
 * page_ranges.cpp - reading "2-5,9" and picking those pages of a file.
 *
 *     ParseNumber      one page number, from 1, at most 2^31 - 1
 *     ParsePageRanges  items between commas, each N, N-M or N-
 *     SelectPages      a mark per page of the file, read back in order
 */
#include "pages/page_ranges.h"

#include <limits.h>
#include <stddef.h>

namespace engblock {
namespace pages {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string &s) {
    // [b, e) shrinks from both ends; a string of only blanks ends with b == e and comes back
    // empty, which ParsePageRanges relies on to spot empty items.
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A page number from 1: digits only, no sign.
bool ParseNumber(const std::string &text, int *value) {
    if (text.empty()) return false;
    long long v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v is at most INT_MAX before the next multiplication and a
        // long run of digits cannot overflow it.
        if (v > INT_MAX) return false;
    }
    if (v < 1) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

// On failure *ranges keeps the items read before the bad one: "1,x" leaves 1-1 in it.
bool ParsePageRanges(const std::string &text, std::vector<PageRange> *ranges, std::string *error) {
    ranges->clear();
    size_t start = 0;
    while (true) {
        // After a trailing comma start equals text.size(), where substr still gives an empty
        // string, so "2," is refused as an empty item.
        const size_t comma = text.find(',', start);
        const std::string item = Trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const std::string quoted = "\"" + item + "\"";
        if (item.empty()) {
            *error = "empty page range in \"" + text + "\"";
            return false;
        }
        PageRange range;
        // Only the first dash splits: "2-5-7" hands "5-7" to ParseNumber, which refuses the dash,
        // and "-5" fails on its empty first half.
        const size_t dash = item.find('-');
        const bool ok = dash == std::string::npos
                            ? ParseNumber(item, &range.first)
                            : ParseNumber(Trimmed(item.substr(0, dash)), &range.first) &&
                                  (Trimmed(item.substr(dash + 1)).empty()
                                       ? (range.last = kOpenEnd, true)
                                       : ParseNumber(Trimmed(item.substr(dash + 1)), &range.last));
        if (!ok) {
            *error = "bad page range " + quoted + " (pages are N, N-M or N-, counted from 1)";
            return false;
        }
        if (dash == std::string::npos) range.last = range.first;
        // kOpenEnd is -1, below any first page, so without the exemption "3-" would count as
        // backwards.
        if (range.last != kOpenEnd && range.last < range.first) {
            *error = "page range " + quoted + " runs backwards";
            return false;
        }
        ranges->push_back(range);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

std::vector<int> SelectPages(const std::vector<PageRange> &ranges, int pageCount) {
    // One mark per page makes order and overlap in ranges irrelevant: "4,2-4" on five pages gives
    // 1, 2, 3.
    std::vector<bool> picked(static_cast<size_t>(pageCount > 0 ? pageCount : 0), false);
    for (const PageRange &r : ranges) {
        // A stretch starting past the end, such as "7-" on five pages, gets last = 5 and marks
        // nothing. r.first must be at least 1, as ParseNumber ensures, because page - 1 is used as
        // an unchecked index.
        const int last = r.last == kOpenEnd || r.last > pageCount ? pageCount : r.last;
        for (int page = r.first; page <= last; ++page) picked[static_cast<size_t>(page - 1)] = true;
    }
    std::vector<int> indexes;
    for (int i = 0; i < pageCount; ++i)
        if (picked[static_cast<size_t>(i)]) indexes.push_back(i);
    return indexes;
}

}  // namespace pages
}  // namespace engblock
