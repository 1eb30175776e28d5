/*
 * engine_call.cpp - one page through FindEngBlocks.
 *
 *     ParseRefinements the refinement lists of the command line as switches
 *     CallEngine       page into a moveable block, layout into linked records,
 *                      the call, the rectangles copied out, the list released
 */
#include "pipeline/engine_call.h"

#include "engine/entry.h"
#include "engine/refinements.h"
#include "host/page_handle.h"

namespace engblock {
namespace pipeline {

namespace {

// Adds (or with off, takes away) the refinements of a comma-separated list.
bool ApplyList(const std::string &list, bool offList, uint32_t *on, uint32_t *off, bool *plain, std::string *error) {
    size_t start = 0;
    // The bound is <=, not <, so that a trailing comma is caught: in "a," the first pass leaves
    // start at 2, the size, and a second pass reads an empty name and refuses it. After a last
    // name, start is the size plus one and the loop ends.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string name = list.substr(start, end - start);
        start = end + 1;
        bool negated = offList;
        if (!name.empty() && name[0] == '-') {
            negated = true;
            name.erase(0, 1);
        }
        if (name.empty()) {
            *error = "an empty refinement name in '" + list + "'";
            return false;
        }
        // "all" is taken before the lookup; a zero from FindRefinement means the name is unknown.
        const uint32_t bit = name == "all" ? kAllRefinements : FindRefinement(name.data(), name.size());
        if (bit == 0) {
            std::string known;
            for (const RefinementNameEntry &entry : kRefinementNames) known += std::string(known.empty() ? "" : ", ") + entry.name;
            *error = "no refinement is called '" + name + "' (refinements: " + known + ")";
            return false;
        }
        // In the off list a leading '-' changes nothing, since every name there is already
        // negated. Only a name switched on sets plain.
        if (negated) {
            *off |= bit;
        } else {
            *on |= bit;
            *plain = true;
        }
    }
    return true;
}

}  // namespace

// Switching off wins wherever it stands: "x,-x" and "-x,x" both give 0, the exact mode. "-x" alone
// leaves plain false and gives every refinement but x.
bool ParseRefinements(const std::string &refine, const std::string &refineOff, uint32_t *bits, std::string *error) {
    uint32_t on = 0, off = 0;
    bool plain = false;
    // An empty list is skipped here because ApplyList would refuse it as an empty name.
    if (!refine.empty() && !ApplyList(refine, false, &on, &off, &plain, error)) return false;
    if (!refineOff.empty() && !ApplyList(refineOff, true, &on, &off, &plain, error)) return false;
    *bits = ((plain ? on : kAllRefinements) & ~off) & kAllRefinements;
    return true;
}

bool CallEngine(const engblock::PageImage &page, const engblock::PageLayout &layout, const EngineChoice &choice,
                TraceRecorder *recorder, std::vector<FoundBlock> *blocks, std::string *error) {
    const engblock::MoveablePage handle(page);
    if (handle.handle() == nullptr) {
        *error = "out of memory for the page";
        return false;
    }
    // observer, handle and records are locals of this function, so the pointers given to the
    // engine hold until the call has returned.
    const EngineObserver observer = {recorder, &TraceRecorder::AfterStage};
    EngineOptions options = {};
    options.observer = recorder != nullptr ? &observer : nullptr;
    options.refinements = choice.refinements;
    // noRecognizer wins over haveRecognizer; with neither set the path is null. The path is
    // borrowed from choice, not copied here.
    options.recognizerPath = choice.noRecognizer     ? ""
                             : choice.haveRecognizer ? choice.recognizer.c_str()
                                                     : nullptr;
    const engblock::LinkedLayout records(layout);
    EngBlock *list = FindEngBlocks(handle.handle(), page.width, page.height, records.first(), &options);
    // Cleared only now, so a false return above leaves the caller's old blocks in place.
    blocks->clear();
    // The rectangles are copied out, and each next pointer read, before the list is released.
    for (const EngBlock *b = list; b != nullptr; b = b->next) blocks->push_back(FoundBlock{b->left, b->top, b->right, b->bottom});
    ReleaseEngBlock(list);
    return true;
}

}  // namespace pipeline
}  // namespace engblock
