/*
 * trace.cpp - recording and writing the trace of one engine call.
 *
 *     FormatTraceFloat          nine significant digits, null for no number
 *     TraceRecorder::Observe    copy the part of a report that its stage adds
 *     TraceRecorder::FinalCells cells with their last kind, for the overlay
 *     TraceRecorder::ToJson     the trace object, keys in pipeline order
 *
 * The observer is called after extraction and after each stage of the driver
 * (engine/entry.h). Each key of the trace comes from one stage: the cells from
 * extraction, the statistics from labelling (or page statistics when
 * labelling is not reached), each cell's kinds from labelling, the recognizer
 * pass and regrouping, the groups from grouping and regrouping, the verdict
 * from acceptance and the rectangles from the output selection. In the
 * refined mode every report also carries the switches and the trail (what
 * each refinement changed so far): the last report seen gives the cells' and
 * groups' changedBy, the Refined stage the refined kinds and table.
 */
#include "pipeline/trace.h"

#include "engine/refinements.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>

namespace engblock {
namespace pipeline {

namespace {

/*
 * AppendInt: a decimal integer.
 * Notes
 *   1. Record fields are widened to 64 bits by the caller as their own type
 *      reads: an unsigned 8-bit lineIndex of 255 prints 255, a signed 16-bit
 *      height of 0xFFFF prints -1.
 */
void AppendInt(std::string &out, int64_t value) {
    char text[32];
    snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    out += text;
}

void AppendKey(std::string &out, const char *key) {
    out += '"';
    out += key;
    out += "\":";
}

void AppendIntField(std::string &out, const char *key, int64_t value, bool comma = true) {
    if (comma) out += ',';
    AppendKey(out, key);
    AppendInt(out, value);
}

void AppendFloatField(std::string &out, const char *key, float value, bool comma = true) {
    if (comma) out += ',';
    AppendKey(out, key);
    out += FormatTraceFloat(value);
}

// A kind by its name; a value that names no kind prints as its number.
void AppendKindField(std::string &out, const char *key, uint8_t kind) {
    out += ',';
    AppendKey(out, key);
    switch (kind) {
        case Full: out += "\"Full\""; break;
        case Latin: out += "\"Latin\""; break;
        case Unsure: out += "\"Unsure\""; break;
        case Single: out += "\"Single\""; break;
        default: AppendInt(out, kind); break;
    }
}

void AppendChanges(std::string &out, const char *key, const std::vector<uint32_t> &table, size_t i);

// With changes (the refined mode), each group also gets "changedBy" and,
// with dropped, "droppedBy" when a refinement changed or dropped it.
void AppendGroups(std::string &out, const char *key, const std::vector<Group> &groups,
                  const std::vector<uint32_t> *changes = nullptr, const std::vector<uint32_t> *dropped = nullptr) {
    out += ",\n";
    AppendKey(out, key);
    out += '[';
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group &g = groups[i];
        out += i == 0 ? "\n{" : ",\n{";
        AppendIntField(out, "first", g.first, false);
        AppendIntField(out, "count", g.count);
        AppendIntField(out, "left", g.left);
        AppendIntField(out, "top", g.top);
        AppendIntField(out, "right", g.right);
        AppendIntField(out, "bottom", g.bottom);
        if (changes != nullptr) AppendChanges(out, "changedBy", *changes, i);
        if (dropped != nullptr) AppendChanges(out, "droppedBy", *dropped, i);
        out += '}';
    }
    out += groups.empty() ? "]" : "\n]";
}

std::vector<uint8_t> KindsOf(const StageReport &report, size_t room, bool first) {
    std::vector<uint8_t> kinds;
    if (report.cells == nullptr || report.cellCount <= 0) return kinds;
    const size_t n = std::min(room, static_cast<size_t>(report.cellCount));
    kinds.reserve(n);
    for (size_t i = 0; i < n; ++i) kinds.push_back(first ? report.cells[i].firstKind : report.cells[i].kind);
    return kinds;
}

std::vector<Group> GroupsOf(const StageReport &report) {
    if (report.groups == nullptr || report.groupCount <= 0) return std::vector<Group>();
    return std::vector<Group>(report.groups, report.groups + report.groupCount);
}

// n entries of a trail table, or none when the engine kept none.
std::vector<uint32_t> TrailOf(const uint32_t *table, int32_t n, size_t room) {
    if (table == nullptr || n <= 0) return std::vector<uint32_t>();
    return std::vector<uint32_t>(table, table + std::min(room, static_cast<size_t>(n)));
}

// A list of refinement names: every bit of bits, in pipeline order; bits
// that name no refinement print as their number.
void AppendRefinementList(std::string &out, uint32_t bits) {
    out += '[';
    bool first = true;
    for (const RefinementNameEntry &entry : kRefinementNames) {
        if ((bits & entry.bit) == 0) continue;
        out += first ? "\"" : ",\"";
        out += entry.name;
        out += '"';
        first = false;
        bits &= ~entry.bit;
    }
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
        if ((bits & bit) == 0) continue;
        if (!first) out += ',';
        AppendInt(out, bit);
        first = false;
    }
    out += ']';
}

// ,"key":[names] when bits is not 0 (a table entry that is missing reads as 0).
void AppendChanges(std::string &out, const char *key, const std::vector<uint32_t> &table, size_t i) {
    if (i >= table.size() || table[i] == 0) return;
    out += ',';
    AppendKey(out, key);
    AppendRefinementList(out, table[i]);
}

}  // namespace

/*
 * FormatTraceFloat: one statistic as the trace prints it.
 * Notes
 *   1. The value is widened to double and printed with nine significant
 *      digits, enough to give back the very same single-precision value.
 *   2. JSON has no NaN or infinity: those print as null.
 */
std::string FormatTraceFloat(float value) {
    if (!isfinite(value)) return "null";
    char text[48];
    snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

void TraceRecorder::AfterStage(void *context, const StageReport *report) {
    if (context != nullptr && report != nullptr) static_cast<TraceRecorder *>(context)->Observe(*report);
}

/*
 * Observe: copies what the report's stage adds to the trace.
 * Notes
 *   1. Statistics are taken from the labelling report, which carries the gap
 *      means; the page statistics report is kept only until it arrives.
 *   2. Kinds are copied for as many cells as extraction reported; a report
 *      with fewer cells leaves the kinds of the rest out.
 */
void TraceRecorder::Observe(const StageReport &report) {
    switch (report.stage) {
        case EngineStage::Extracted:
            extracted_ = true;
            width_ = report.width;
            height_ = report.height;
            storeUsed_ = report.storeUsed;
            cells_.clear();
            if (report.cells != nullptr && report.cellCount > 0)
                cells_.assign(report.cells, report.cells + report.cellCount);
            break;
        case EngineStage::PageStats:
            if (report.stats != nullptr && !statsLabelled_) {
                stats_ = *report.stats;
                haveStats_ = true;
            }
            break;
        case EngineStage::Labelled:
            if (report.stats != nullptr) {
                stats_ = *report.stats;
                haveStats_ = true;
                statsLabelled_ = true;
            }
            labelled_ = true;
            firstKind_ = KindsOf(report, cells_.size(), true);
            labelKind_ = KindsOf(report, cells_.size(), false);
            break;
        case EngineStage::Grouped:
            grouped_ = true;
            initialGroups_ = GroupsOf(report);
            break;
        case EngineStage::Relabelled:
            relabelled_ = true;
            recognizerKind_ = KindsOf(report, cells_.size(), false);
            break;
        case EngineStage::Regrouped:
            regrouped_ = true;
            kind_ = KindsOf(report, cells_.size(), false);
            groups_ = GroupsOf(report);
            groupChanges_ = TrailOf(report.groupChanges, report.groupCount, groups_.size());
            break;
        case EngineStage::Refined:
            refined_ = true;
            refinedKind_ = KindsOf(report, cells_.size(), false);
            refinedGroups_ = GroupsOf(report);
            break;
        case EngineStage::Accepted:
            haveAccepted_ = true;
            accepted_ = report.accepted != 0;
            break;
        case EngineStage::Selected:
            selected_ = true;
            blocks_.clear();
            for (const EngBlock *b = report.blocks; b != nullptr; b = b->next)
                blocks_.push_back(Box{b->left, b->top, b->right, b->bottom});
            break;
    }
    // The refined mode's trail: every report carries the changes so far, so
    // the last one seen holds them all.
    refinements_ = report.refinements;
    if (report.refinements != 0) {
        if (report.cellChanges != nullptr) cellChanges_ = TrailOf(report.cellChanges, report.cellCount, cells_.size());
        if (refined_ && (report.stage == EngineStage::Refined || report.stage == EngineStage::Accepted ||
                         report.stage == EngineStage::Selected)) {
            refinedGroupChanges_ = TrailOf(report.groupChanges, report.groupCount, refinedGroups_.size());
            refinedDropped_ = TrailOf(report.groupDropped, report.groupCount, refinedGroups_.size());
        }
    }
}

std::vector<TraceRecorder::FinalCell> TraceRecorder::FinalCells() const {
    const std::vector<uint8_t> &kinds = regrouped_ ? kind_ : relabelled_ ? recognizerKind_ : labelKind_;
    std::vector<FinalCell> cells;
    cells.reserve(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell &c = cells_[i];
        cells.push_back(FinalCell{c.left, c.top, c.width, c.height, i < kinds.size() ? kinds[i] : uint8_t{0}});
    }
    return cells;
}

/*
 * ToJson: the whole trace.
 * Notes
 *   1. Keys come in one fixed order and every number is formatted here, so the
 *      same call gives the same bytes on every build.
 *   2. One cell, group or rectangle per line keeps traces easy to compare.
 *   3. The angle, when the page was turned, is printed with three decimals
 *      (degrees, clockwise positive); a page that was not turned has no
 *      angle key at all, so its trace is the engine's alone. A page found
 *      upside down and turned back opens with "turn" (180) before it. A
 *      page scaled before the engine has "scale" (four decimals) after the
 *      angle; a page whose strokes were thinned opens with "thin".
 *   4. The refined mode's keys (mode, refinements, refinedKind, changedBy,
 *      refinedGroups, droppedBy) are written only when the reports carried
 *      refinements: an exact-mode trace holds the exact stages' keys and
 *      nothing else. changedBy and droppedBy are left out where nothing
 *      changed.
 */
std::string TraceRecorder::ToJson() const {
    std::string out = "{\n";
    if (thin_ != 0) {
        AppendKey(out, "thin");
        out += std::to_string(thin_);
        if (turn_ == 0 && !haveAngle_ && scale_ >= 1 && !extracted_) return out + "\n}\n";
        out += ",\n";
    }
    if (turn_ != 0) {
        AppendKey(out, "turn");
        out += std::to_string(turn_);
        if (!haveAngle_ && scale_ >= 1 && !extracted_) return out + "\n}\n";
        out += ",\n";
    }
    if (haveAngle_) {
        char text[48];
        snprintf(text, sizeof text, "%.3f", angle_);
        AppendKey(out, "angle");
        out += text;
        if (scale_ >= 1 && !extracted_) return out + "\n}\n";
        out += ",\n";
    }
    if (scale_ < 1) {
        char text[48];
        snprintf(text, sizeof text, "%.4f", scale_);
        AppendKey(out, "scale");
        out += text;
        if (!extracted_) return out + "\n}\n";
        out += ",\n";
    }
    if (!extracted_) return "{}\n";
    AppendIntField(out, "width", width_, false);
    out += ",\n";
    AppendIntField(out, "height", height_, false);
    out += ",\n";
    AppendIntField(out, "storeUsed", storeUsed_, false);
    if (refinements_ != 0) {
        out += ",\n";
        AppendKey(out, "mode");
        out += "\"refined\",\n";
        AppendKey(out, "refinements");
        AppendRefinementList(out, refinements_);
    }

    out += ",\n";
    AppendKey(out, "cells");
    out += '[';
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell &c = cells_[i];
        out += i == 0 ? "\n{" : ",\n{";
        AppendIntField(out, "left", c.left, false);
        AppendIntField(out, "top", c.top);
        AppendIntField(out, "width", c.width);
        AppendIntField(out, "height", c.height);
        AppendIntField(out, "lineIndex", c.lineIndex);
        AppendIntField(out, "lineTop", c.lineTop);
        AppendIntField(out, "lineHeight", c.lineHeight);
        AppendIntField(out, "lineCount", c.lineCount);
        AppendIntField(out, "lineRunCount", c.lineRunCount);
        AppendIntField(out, "runOrdinal", c.runOrdinal);
        AppendIntField(out, "pieceCount", c.pieceCount);
        AppendIntField(out, "bitmapOffset", c.bitmapOffset);
        if (labelled_ && i < firstKind_.size()) AppendKindField(out, "firstKind", firstKind_[i]);
        if (labelled_ && i < labelKind_.size()) AppendKindField(out, "labelKind", labelKind_[i]);
        if (relabelled_ && i < recognizerKind_.size()) AppendKindField(out, "recognizerKind", recognizerKind_[i]);
        if (regrouped_ && i < kind_.size()) AppendKindField(out, "kind", kind_[i]);
        if (refinements_ != 0) {
            if (refined_ && i < refinedKind_.size()) AppendKindField(out, "refinedKind", refinedKind_[i]);
            AppendChanges(out, "changedBy", cellChanges_, i);
        }
        out += '}';
    }
    out += cells_.empty() ? "]" : "\n]";

    if (haveStats_) {
        out += ",\n";
        AppendKey(out, "stats");
        out += '{';
        AppendFloatField(out, "meanAspect", stats_.meanAspect, false);
        AppendFloatField(out, "aspectStd", stats_.aspectStd);
        AppendFloatField(out, "meanWidth", stats_.meanWidth);
        AppendFloatField(out, "widthStd", stats_.widthStd);
        AppendFloatField(out, "meanHeight", stats_.meanHeight);
        AppendFloatField(out, "heightStd", stats_.heightStd);
        AppendFloatField(out, "gapLatin", stats_.gapLatin);
        AppendFloatField(out, "gapMixed", stats_.gapMixed);
        AppendFloatField(out, "gapFull", stats_.gapFull);
        out += '}';
    }
    if (grouped_) AppendGroups(out, "initialGroups", initialGroups_);
    if (regrouped_) AppendGroups(out, "groups", groups_, refinements_ != 0 ? &groupChanges_ : nullptr);
    if (refined_ && refinements_ != 0)
        AppendGroups(out, "refinedGroups", refinedGroups_, &refinedGroupChanges_, &refinedDropped_);
    if (haveAccepted_) {
        out += ",\n";
        AppendKey(out, "accepted");
        out += accepted_ ? "true" : "false";
    }
    if (selected_) {
        out += ",\n";
        AppendKey(out, "blocks");
        out += '[';
        for (size_t i = 0; i < blocks_.size(); ++i) {
            const Box &b = blocks_[i];
            out += i == 0 ? "\n{" : ",\n{";
            AppendIntField(out, "left", b.left, false);
            AppendIntField(out, "top", b.top);
            AppendIntField(out, "right", b.right);
            AppendIntField(out, "bottom", b.bottom);
            out += '}';
        }
        out += blocks_.empty() ? "]" : "\n]";
    }
    out += "\n}\n";
    return out;
}

}  // namespace pipeline
}  // namespace engblock
