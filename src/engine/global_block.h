/*
 * global_block.h - owners of the engine's fixed blocks of global memory.
 *
 *     GlobalTable<T>    an array of T in one fixed block, freed with its owner
 *     GlobalObject<T>   one T made in a fixed block, destroyed and freed with it
 *
 * Every buffer of a call lives in global memory, so that an allocation
 * failure anywhere ends the call cleanly; an owner frees its block on every
 * way out of the function that holds it. Each owner asks for its block where
 * it is made, so the blocks are requested in the order the owners are
 * declared (the allocation-failure tests count on that order).
 */
#ifndef ENGBLOCK_GLOBAL_BLOCK_H
#define ENGBLOCK_GLOBAL_BLOCK_H

#include <new>

#include "platform/platform.h"

namespace engblock {

template <typename T>
class GlobalTable {
public:
    // count entries, as flags ask (GMEM_FIXED, or GPTR for zeroed ones);
    // empty when the block cannot be had.
    explicit GlobalTable(SIZE_T count, UINT flags = GMEM_FIXED)
        : table_(static_cast<T *>(GlobalAlloc(flags, count * sizeof(T)))) {}
    GlobalTable(const GlobalTable &) = delete;
    GlobalTable &operator=(const GlobalTable &) = delete;
    ~GlobalTable() {
        if (table_ != nullptr) GlobalFree(static_cast<HGLOBAL>(table_));
    }

    T *get() const { return table_; }
    explicit operator bool() const { return table_ != nullptr; }

private:
    T *table_;
};

template <typename T>
class GlobalObject {
public:
    template <typename... Args>
    explicit GlobalObject(Args... args) : object_(nullptr) {
        void *block = GlobalAlloc(GMEM_FIXED, sizeof(T));
        if (block != nullptr) object_ = new (block) T(args...);
    }
    GlobalObject(const GlobalObject &) = delete;
    GlobalObject &operator=(const GlobalObject &) = delete;
    ~GlobalObject() {
        if (object_ == nullptr) return;
        object_->~T();
        GlobalFree(static_cast<HGLOBAL>(object_));
    }

    T *operator->() const { return object_; }
    T &operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T *object_;
};

}  // namespace engblock

#endif  // ENGBLOCK_GLOBAL_BLOCK_H
