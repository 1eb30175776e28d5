/*
 * build_model.cpp - builds the recognizer's template tables from rendered glyphs.
 *
 *     main              read glyphs, cluster, calibrate, write kaviro/data/model.cpp
 *     ReadGlyphs        the glyph files of render_templates.py
 *     ClusterClass      leader clustering and mean refinement of one class
 *     CalibrateScale    the distance that scores 0.93, by glyph size
 *     WriteModel        the C++ source of the tables
 *
 * Runs after render_templates.py (generate.sh runs both) and before the
 * library is built. Reads the template glyphs (every character of every
 * template face at a ladder of sizes) and the calibration glyphs (the same
 * faces at other sizes and pen positions); writes one C++ source of constant
 * tables. The features come from the library's own ComputeFeatures, and
 * every step is integer arithmetic in a fixed order, so the same glyph files
 * give the same source byte for byte.
 *
 * Usage: build_model TEMPLATES.glyphs CALIBRATION.glyphs OUT.cpp
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glyph_features.h"
#include "glyph_file.h"
#include "model.h"

using kaviro::GlyphFeatures;
using kaviro::kClassCount;
using kaviro::kGridCells;

namespace {

// Templates of one class closer than kMergeRadius times the size granularity
// of the template's size become one prototype.
constexpr double kMergeRadius = 1.4;

// Refinement rounds: each template goes to its nearest prototype of its
// class, and each prototype becomes the mean of its templates.
constexpr int kRefineRounds = 3;

// The scale of a size band is this quantile of the calibration glyphs'
// distances in the band, in thousandths.
constexpr int kScaleQuantile = 999;

// The scale is the band's quantile times kScaleMargin / 100: glyphs of the
// template faces at sizes and pen positions that neither the templates nor
// the calibration met are matched a little less closely.
constexpr int kScaleMargin = 130;

// Size granularity for merging: the distance a size's binarisation roughness
// gives between renderings of the same glyph (knots, linear between them).
const int kGranularitySize[] = {10, 14, 18, 24, 34, 50, 64};
const int kGranularity[] = {1106, 958, 793, 737, 608, 461, 424};

// Size bands of the calibration: band b holds the sizes kBandStart[b] to kBandStart[b + 1] - 1.
const int kBandStart[] = {1, 9, 11, 13, 15, 17, 20, 23, 27, 32, 38, 46, 56, 68, 83, 101, 1 << 30};
constexpr int kBands = sizeof(kBandStart) / sizeof(kBandStart[0]) - 1;

struct Glyph {
    int code;
    int cls;
    GlyphFeatures features;
};

struct Prototype {
    int cls;
    uint8_t grid[kGridCells];
    uint8_t aspect;
};

int ClassOfCode(int code) {
    for (int c = 0; c < kClassCount; ++c) {
        if (kaviro::kClassCodes[c] == code) return c;
    }
    return -1;
}

/*
 * ReadGlyphs: the glyphs of a glyph file with their features. Glyphs of
 * codes outside the character set and blank glyphs are skipped.
 */
bool ReadGlyphs(const char *path, std::vector<Glyph> *out) {
    std::vector<GlyphRecord> records;
    if (!ReadGlyphFile(path, &records)) {
        fprintf(stderr, "build_model: cannot read %s\n", path);
        return false;
    }
    for (const GlyphRecord &r : records) {
        Glyph g;
        g.code = r.code;
        g.cls = ClassOfCode(r.code);
        if (g.cls < 0 || !kaviro::ComputeFeatures(r.width, r.height, r.bits.data(), &g.features)) continue;
        out->push_back(g);
    }
    return true;
}

int Distance(const GlyphFeatures &g, const Prototype &p) {
    return kaviro::FeatureDistance(g.grid, g.aspect, p.grid, p.aspect);
}

double Granularity(int size) {
    const int knots = sizeof(kGranularitySize) / sizeof(kGranularitySize[0]);
    if (size <= kGranularitySize[0]) return kGranularity[0];
    for (int i = 1; i < knots; ++i) {
        if (size <= kGranularitySize[i]) {
            return kGranularity[i - 1] + static_cast<double>(kGranularity[i] - kGranularity[i - 1]) *
                                             (size - kGranularitySize[i - 1]) /
                                             (kGranularitySize[i] - kGranularitySize[i - 1]);
        }
    }
    return kGranularity[knots - 1];
}

/*
 * ClusterClass: the prototypes of one class.
 * Notes
 *   1. Leader clustering in file order: a template farther than the merge
 *      radius from every prototype so far starts a new one.
 *   2. Then kRefineRounds of mean refinement; a prototype that loses all its
 *      templates keeps its place and value. Means are rounded to nearest.
 */
void ClusterClass(const std::vector<const Glyph *> &members, int cls, std::vector<Prototype> *out) {
    std::vector<Prototype> protos;
    for (const Glyph *g : members) {
        const double radius = kMergeRadius * Granularity(g->features.size);
        bool covered = false;
        for (const Prototype &p : protos) {
            if (Distance(g->features, p) <= radius) {
                covered = true;
                break;
            }
        }
        if (covered) continue;
        Prototype p;
        p.cls = cls;
        memcpy(p.grid, g->features.grid, kGridCells);
        p.aspect = g->features.aspect;
        protos.push_back(p);
    }
    for (int round = 0; round < kRefineRounds; ++round) {
        std::vector<std::vector<int64_t>> sums(protos.size(), std::vector<int64_t>(kGridCells + 1, 0));
        std::vector<int64_t> counts(protos.size(), 0);
        for (const Glyph *g : members) {
            size_t best = 0;
            int bestDistance = -1;
            for (size_t j = 0; j < protos.size(); ++j) {
                const int d = Distance(g->features, protos[j]);
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = j;
                }
            }
            for (int k = 0; k < kGridCells; ++k) sums[best][k] += g->features.grid[k];
            sums[best][kGridCells] += g->features.aspect;
            ++counts[best];
        }
        for (size_t j = 0; j < protos.size(); ++j) {
            const int64_t n = counts[j];
            if (n == 0) continue;
            for (int k = 0; k < kGridCells; ++k) protos[j].grid[k] = static_cast<uint8_t>((sums[j][k] * 2 + n) / (2 * n));
            protos[j].aspect = static_cast<uint8_t>((sums[j][kGridCells] * 2 + n) / (2 * n));
        }
    }
    out->insert(out->end(), protos.begin(), protos.end());
}

/*
 * CalibrateScale: scale[s] for s = 0..kScaleSizes.
 * Notes
 *   1. Each calibration glyph is matched as the recognizer matches: its
 *      nearest prototype of any class.
 *   2. A band's value is the kScaleQuantile quantile of its distances; a
 *      smaller size never gets a smaller value than a larger one (rougher
 *      binarisation), so the bands are raised from the largest down.
 *   3. Between band centres the scale is interpolated linearly (integer,
 *      rounded down), and it is never below 1.
 */
bool CalibrateScale(const std::vector<Glyph> &calibration, const std::vector<Prototype> &protos,
                    std::vector<int> *scale) {
    std::vector<std::vector<int>> bands(kBands);
    for (const Glyph &g : calibration) {
        int best = -1;
        for (const Prototype &p : protos) {
            const int d = Distance(g.features, p);
            if (best < 0 || d < best) best = d;
        }
        int b = 0;
        while (g.features.size >= kBandStart[b + 1]) ++b;
        bands[b].push_back(best);
    }
    std::vector<int64_t> value(kBands, 0);
    std::vector<int> centre(kBands, 0);
    for (int b = 0; b < kBands; ++b) {
        std::vector<int> &d = bands[b];
        if (d.size() < 20) {
            fprintf(stderr, "build_model: size band %d holds only %zu calibration glyphs\n", b, d.size());
            return false;
        }
        std::sort(d.begin(), d.end());
        value[b] = static_cast<int64_t>(d[(d.size() - 1) * kScaleQuantile / 1000]) * kScaleMargin / 100;
        const int last = std::min(kBandStart[b + 1] - 1, kaviro::kScaleSizes);
        centre[b] = (kBandStart[b] + last) / 2;
    }
    for (int b = kBands - 2; b >= 0; --b) value[b] = std::max(value[b], value[b + 1]);
    for (int b = 0; b < kBands; ++b) {
        fprintf(stderr, "build_model: sizes %d-%d: %zu glyphs, median %d, scale %lld\n", kBandStart[b],
                kBandStart[b + 1] - 1, bands[b].size(), bands[b][bands[b].size() / 2],
                static_cast<long long>(value[b]));
    }
    scale->assign(kaviro::kScaleSizes + 1, 1);
    for (int s = 0; s <= kaviro::kScaleSizes; ++s) {
        int64_t v;
        if (s <= centre[0]) {
            v = value[0];
        } else if (s >= centre[kBands - 1]) {
            v = value[kBands - 1];
        } else {
            int b = 0;
            while (s > centre[b + 1]) ++b;
            v = value[b] + (value[b + 1] - value[b]) * (s - centre[b]) / (centre[b + 1] - centre[b]);
        }
        (*scale)[s] = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(v, 65535)));
    }
    return true;
}

// One table value as one character of a string literal: the value plus the
// text offset; the quote and the backslash are escaped, and so is the
// question mark, which no compiler can then take for part of a trigraph.
void PutTextValue(FILE *f, int value) {
    const int ch = value + kaviro::kTextOffset;
    if (ch == '"' || ch == '\\' || ch == '?') fputc('\\', f);
    fputc(ch, f);
}

bool WriteModel(const char *path, const std::vector<Prototype> &protos, const std::vector<int> &first,
                const std::vector<int> &scale, size_t templateCount, size_t calibrationCount) {
    FILE *f = fopen(path, "w");
    if (f == nullptr) {
        fprintf(stderr, "build_model: cannot write %s\n", path);
        return false;
    }
    fprintf(f,
            "/*\n"
            " * model.cpp - the recognizer's template tables. Written by\n"
            " * kaviro/generator/build_model (run kaviro/generator/generate.sh); do not edit.\n"
            " *\n"
            " *     kPrototypeGrid, kPrototypeAspect    %zu prototypes from %zu template glyphs\n"
            " *     kPrototypeBlocks                    their grids summed in 3x3 blocks\n"
            " *     kClassFirst                         the prototypes of each class\n"
            " *     kSizeScale                          from %zu calibration glyphs\n"
            " */\n"
            "#include \"model.h\"\n\n"
            "namespace kaviro {\n\n",
            protos.size(), templateCount, calibrationCount);
    fprintf(f, "extern const int32_t kPrototypeCount = %zu;\n\n", protos.size());
    fprintf(f, "// One line per prototype: the class, then its grid row by row.\n");
    fprintf(f, "extern const char kPrototypeGrid[] =\n");
    for (const Prototype &p : protos) {
        fprintf(f, "    /* %c */ \"", kaviro::kClassCodes[p.cls]);
        for (int k = 0; k < kGridCells; ++k) PutTextValue(f, p.grid[k]);
        fprintf(f, "\"\n");
    }
    fprintf(f, "    ;\n\nextern const char kPrototypeAspect[] =");
    for (size_t i = 0; i < protos.size(); ++i) {
        if (i % 64 == 0) fprintf(f, "%s\n    \"", i == 0 ? "" : "\"");
        PutTextValue(f, protos[i].aspect);
    }
    fprintf(f, "\";\n\nextern const uint16_t kPrototypeBlocks[] = {\n");
    for (const Prototype &p : protos) {
        uint16_t blocks[kaviro::kBlocks];
        kaviro::BlockSums(p.grid, blocks);
        fprintf(f, "   ");
        for (int k = 0; k < kaviro::kBlocks; ++k) fprintf(f, " %d,", blocks[k]);
        fprintf(f, "\n");
    }
    fprintf(f, "};\n\nextern const uint16_t kClassFirst[] = {");
    for (size_t i = 0; i < first.size(); ++i) fprintf(f, "%s%d,", i % 12 == 0 ? "\n    " : " ", first[i]);
    fprintf(f, "\n};\n\nextern const uint16_t kSizeScale[] = {");
    for (size_t i = 0; i < scale.size(); ++i) fprintf(f, "%s%d,", i % 12 == 0 ? "\n    " : " ", scale[i]);
    fprintf(f, "\n};\n\n}  // namespace kaviro\n");
    const bool ok = fclose(f) == 0;
    if (!ok) fprintf(stderr, "build_model: writing %s failed\n", path);
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: build_model TEMPLATES.glyphs CALIBRATION.glyphs OUT.cpp\n");
        return 2;
    }
    std::vector<Glyph> templates, calibration;
    if (!ReadGlyphs(argv[1], &templates) || !ReadGlyphs(argv[2], &calibration)) return 1;

    std::vector<Prototype> protos;
    std::vector<int> first;
    for (int c = 0; c < kClassCount; ++c) {
        std::vector<const Glyph *> members;
        for (const Glyph &g : templates) {
            if (g.cls == c) members.push_back(&g);
        }
        if (members.empty()) {
            fprintf(stderr, "build_model: no template of '%c'\n", kaviro::kClassCodes[c]);
            return 1;
        }
        first.push_back(static_cast<int>(protos.size()));
        ClusterClass(members, c, &protos);
    }
    first.push_back(static_cast<int>(protos.size()));
    if (protos.size() > static_cast<size_t>(kaviro::kMaxPrototypeCount)) {
        fprintf(stderr, "build_model: %zu prototypes, more than the recognizer's %d\n", protos.size(),
                kaviro::kMaxPrototypeCount);
        return 1;
    }
    if (protos.size() > 65535) {
        fprintf(stderr, "build_model: %zu prototypes do not fit the 16-bit class table\n", protos.size());
        return 1;
    }
    fprintf(stderr, "build_model: %zu prototypes from %zu templates\n", protos.size(), templates.size());

    std::vector<int> scale;
    if (!CalibrateScale(calibration, protos, &scale)) return 1;
    return WriteModel(argv[3], protos, first, scale, templates.size(), calibration.size()) ? 0 : 1;
}
