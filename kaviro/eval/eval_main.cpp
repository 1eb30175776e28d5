/*
 * eval_main.cpp - measures the recognizer on rendered glyph sets.
 *
 *     main           read the sets of render_eval.py, print the report
 *     Recognize      one CharDistance call: best code and its score
 *     SameShape      codes a lone glyph cannot tell apart count as one
 *     MeasureSpeed   calls per second on one thread
 *     ReportSpeeds   calls per second by cap height, and on the cells of the example pages
 *
 * Reads DIR/unseen.glyphs (faces the templates never saw), DIR/known.glyphs
 * (the template faces at other sizes and pen positions), DIR/pieces.glyphs
 * (cells cut from CJK text), DIR/speed.glyphs (32-pixel glyphs) and
 * DIR/sizes.glyphs (cap heights 30 to 60 pixels), the unseen faces' names
 * from DIR/unseen.faces and, when present, DIR/cells.glyphs (the cells of
 * the example pages, from page_cells.py); calls the
 * library's exported CharDistance exactly as the engine does. Prints one
 * report to standard output; exits 1 when a set cannot be read.
 *
 * Usage: kaviro_eval DIR
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "glyph_file.h"
#include "kaviro.h"

namespace {

struct Reading {
    int code;
    float score;
};

const int16_t kOpenList[2] = {0, 0};
const int16_t kQList[3] = {-1, 81, 0};

Reading Recognize(const GlyphRecord &g, const int16_t *list) {
    float scores[KAVIRO_SCORE_SLOTS];
    int32_t index[KAVIRO_SCORE_SLOTS];
    uint16_t codes[KAVIRO_CODE_SLOTS];
    CharDistance(g.width, g.height, g.bits.data(), scores, index, codes, list);
    Reading r;
    r.code = codes[0];
    r.score = (index[0] >= 0 && index[0] < KAVIRO_SCORE_SLOTS) ? scores[index[0]] : 0.0f;
    return r;
}

// The shapes a lone glyph cut to its ink box cannot tell apart.
int ShapeClass(int code) {
    static const char *const groups[] = {"oO0", "lI1", "cC", "sS", "uU", "vV", "wW", "xX", "zZ"};
    for (const char *group : groups) {
        if (code != 0 && strchr(group, code) != nullptr) return group[0];
    }
    return code;
}

bool SameShape(int a, int b) { return ShapeClass(a) == ShapeClass(b); }

double Percent(size_t part, size_t whole) { return whole ? 100.0 * static_cast<double>(part) / whole : 0.0; }

bool Load(const std::string &dir, const char *name, std::vector<GlyphRecord> *out) {
    const std::string path = dir + "/" + name;
    if (!ReadGlyphFile(path.c_str(), out) || out->empty()) {
        fprintf(stderr, "kaviro_eval: cannot read %s (run render_eval.py first)\n", path.c_str());
        return false;
    }
    return true;
}

/*
 * MeasureSpeed: calls per second over the set on this thread.
 * Notes
 *   1. Five rounds of at least 0.4 s each; the fastest round counts, since
 *      other work on a shared machine can only slow a round down.
 */
double MeasureSpeed(const std::vector<GlyphRecord> &set) {
    using Clock = std::chrono::steady_clock;
    float scores[KAVIRO_SCORE_SLOTS];
    int32_t index[KAVIRO_SCORE_SLOTS];
    uint16_t codes[KAVIRO_CODE_SLOTS];
    uint32_t sink = 0;
    double fastest = 0.0;
    for (int round = 0; round < 5; ++round) {
        size_t calls = 0;
        const Clock::time_point start = Clock::now();
        double seconds = 0.0;
        do {
            for (const GlyphRecord &g : set) {
                CharDistance(g.width, g.height, g.bits.data(), scores, index, codes, kOpenList);
                sink += codes[0];
            }
            calls += set.size();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        } while (seconds < 0.4);
        fastest = std::max(fastest, static_cast<double>(calls) / seconds);
    }
    if (sink == 1) fprintf(stderr, " ");  // keeps the calls from being optimised away
    return fastest;
}

// The face names of render_eval.py, one a line; numbers where the file is missing.
std::vector<std::string> FaceNames(const std::string &dir) {
    std::vector<std::string> names;
    FILE *f = fopen((dir + "/unseen.faces").c_str(), "r");
    if (f == nullptr) return names;
    char line[512];
    while (fgets(line, sizeof line, f) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        names.push_back(name);
    }
    fclose(f);
    return names;
}

void ReportUnseen(const std::vector<GlyphRecord> &set, const std::vector<std::string> &faces) {
    size_t right = 0, above = 0;
    std::map<int, std::pair<size_t, size_t>> byFace;
    std::map<std::pair<int, int>, int> confusions;
    for (const GlyphRecord &g : set) {
        const Reading r = Recognize(g, kOpenList);
        const bool ok = SameShape(r.code, g.code);
        right += ok;
        above += static_cast<double>(r.score) > 0.93;
        byFace[g.face].first += ok;
        byFace[g.face].second += 1;
        if (!ok) confusions[std::make_pair(g.code, r.code)] += 1;
    }
    printf("unseen faces: top-1 accuracy %.2f%% (%zu of %zu glyphs, cap heights 20-64 px)\n",
           Percent(right, set.size()), right, set.size());
    printf("  per face:");
    int column = 0;
    for (const auto &face : byFace) {
        if (column++ % 4 == 0) printf("\n   ");
        const size_t n = static_cast<size_t>(face.first);
        const std::string name = n < faces.size() ? faces[n] : std::to_string(face.first);
        printf(" %s %.1f%%", name.c_str(), Percent(face.second.first, face.second.second));
    }
    printf("\n");
    std::vector<std::pair<int, std::pair<int, int>>> worst;
    for (const auto &c : confusions) worst.push_back(std::make_pair(-c.second, c.first));
    std::sort(worst.begin(), worst.end());
    printf("  most frequent errors:");
    for (size_t i = 0; i < worst.size() && i < 12; ++i) {
        printf(" %c->%c:%d", worst[i].second.first, worst[i].second.second ? worst[i].second.second : '?',
               -worst[i].first);
    }
    printf("\n  share scoring above 0.93 (not a target): %.2f%%\n", Percent(above, set.size()));
}

void ReportKnown(const std::vector<GlyphRecord> &set) {
    size_t above = 0, right = 0, qAsked = 0, qAbove = 0;
    float lowest = 1.0f;
    std::vector<std::pair<const GlyphRecord *, Reading>> misses;
    for (const GlyphRecord &g : set) {
        const Reading r = Recognize(g, kOpenList);
        above += static_cast<double>(r.score) > 0.93;
        right += SameShape(r.code, g.code);
        lowest = std::min(lowest, r.score);
        if (static_cast<double>(r.score) <= 0.93 && misses.size() < 12) misses.push_back(std::make_pair(&g, r));
        if (g.code == 'Q') {
            const Reading q = Recognize(g, kQList);
            ++qAsked;
            qAbove += q.code == 'Q' && static_cast<double>(q.score) > 0.9;
        }
    }
    printf("known faces: share scoring above 0.93 %.2f%% (%zu of %zu glyphs, cap heights 12-100 px), "
           "lowest score %.4f, top-1 accuracy %.2f%%\n",
           Percent(above, set.size()), above, set.size(), static_cast<double>(lowest), Percent(right, set.size()));
    printf("  capital Q asked with {-1, 81, 0}: %zu of %zu above 0.9\n", qAbove, qAsked);
    printf("  at 0.93 or below:%s", misses.empty() ? " none" : "");
    for (const auto &m : misses) {
        printf(" %c(face %d, cap %d, %dx%d)=%c:%.3f", m.first->code, m.first->face, m.first->size, m.first->width,
               m.first->height, m.second.code ? m.second.code : '?', static_cast<double>(m.second.score));
    }
    printf("\n");
}

void ReportPieces(const std::vector<GlyphRecord> &set) {
    size_t below = 0, qAbove = 0;
    std::map<int, int> confident;
    for (const GlyphRecord &g : set) {
        const Reading r = Recognize(g, kOpenList);
        if (static_cast<double>(r.score) < 0.92) {
            ++below;
        } else {
            confident[r.code] += 1;
        }
        const Reading q = Recognize(g, kQList);
        qAbove += static_cast<double>(q.score) > 0.9;
    }
    printf("ideograph pieces: share scoring below 0.92 %.2f%% (%zu of %zu cells)\n", Percent(below, set.size()),
           below, set.size());
    std::vector<std::pair<int, int>> worst;
    for (const auto &c : confident) worst.push_back(std::make_pair(-c.second, c.first));
    std::sort(worst.begin(), worst.end());
    printf("  read as (score 0.92 or more):");
    for (size_t i = 0; i < worst.size() && i < 12; ++i) printf(" %c:%d", worst[i].second, -worst[i].first);
    printf("\n  taken for capital Q with {-1, 81, 0} (score above 0.9): %zu\n", qAbove);
}

// Mean width and height of a set's glyphs, as "WxH".
std::string MeanSize(const std::vector<GlyphRecord> &set) {
    double w = 0, h = 0;
    for (const GlyphRecord &g : set) {
        w += g.width;
        h += g.height;
    }
    char text[64];
    snprintf(text, sizeof text, "%.0fx%.0f", set.empty() ? 0.0 : w / set.size(), set.empty() ? 0.0 : h / set.size());
    return text;
}

void ReportSpeeds(const std::vector<GlyphRecord> &sizes, const std::vector<GlyphRecord> &pieces,
                  const std::vector<GlyphRecord> &cells) {
    std::map<int, std::vector<GlyphRecord>> byCap;
    for (const GlyphRecord &g : sizes) byCap[g.size].push_back(g);
    printf("speed at the sizes of real pages (calls per second on one thread, open list, fastest of 5 rounds):\n");
    for (const auto &cap : byCap) {
        printf("  cap height %d px (%zu glyphs, mean box %s px): %.0f\n", cap.first, cap.second.size(),
               MeanSize(cap.second).c_str(), MeasureSpeed(cap.second));
    }
    std::vector<GlyphRecord> mid;
    for (const GlyphRecord &g : pieces) {
        if (g.size >= 32 && g.size <= 56) mid.push_back(g);
    }
    printf("  ideograph pieces at 32-56 px per em (%zu cells, mean box %s px): %.0f\n", mid.size(),
           MeanSize(mid).c_str(), MeasureSpeed(mid));
    if (!cells.empty()) {
        printf("  cells of the example pages (%zu cells, mean box %s px): %.0f\n", cells.size(),
               MeanSize(cells).c_str(), MeasureSpeed(cells));
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: kaviro_eval DIR\n");
        return 2;
    }
    std::vector<GlyphRecord> unseen, known, pieces, speed, sizes, cells;
    if (!Load(argv[1], "unseen.glyphs", &unseen) || !Load(argv[1], "known.glyphs", &known) ||
        !Load(argv[1], "pieces.glyphs", &pieces) || !Load(argv[1], "speed.glyphs", &speed) ||
        !Load(argv[1], "sizes.glyphs", &sizes)) {
        return 1;
    }
    ReadGlyphFile((std::string(argv[1]) + "/cells.glyphs").c_str(), &cells);
    ReportUnseen(unseen, FaceNames(argv[1]));
    ReportKnown(known);
    ReportPieces(pieces);
    printf("speed: %.0f calls per second on one thread (%zu glyphs of cap height 32 px, open list, fastest of 5 rounds)\n", MeasureSpeed(speed),
           speed.size());
    ReportSpeeds(sizes, pieces, cells);
    return 0;
}
