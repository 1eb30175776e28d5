// The stand-in platform layer: global blocks and handles, lock counts, the
// allocation-failure, message and library seams, the per-thread byte counts
// and their peak, and the counters under several threads calling the engine
// at once.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engblock.h"
#include "platform/platform.h"
#include "platform/platform_testing.h"
#include "support/fixtures.h"

using namespace engblock;

// For a fixed block the handle and the pointer are the same value, so the bytes can be read
// through the handle before any lock. The live count is compared with a reading taken at the
// start, so blocks already held when the test begins do not disturb it.
TEST(GlobalMemory, FixedBlockIsItsOwnAddressAndNeverLocks) {
    const long live = PlatformLiveBlocks();
    HGLOBAL block = GlobalAlloc(GPTR, 37);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(PlatformLiveBlocks(), live + 1);
    EXPECT_EQ(GlobalSize(block), 37u);
    const unsigned char *bytes = static_cast<const unsigned char *>(block);
    for (int i = 0; i < 37; ++i) ASSERT_EQ(bytes[i], 0) << "GPTR zero-fills, byte " << i;

    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);  // fixed blocks keep a lock count of 0
    // The lock above added nothing to the count, so there is no lock to undo and the unlock
    // reports 0.
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

// Follows the lock count of one moveable block through 1, 2, 1 and 0, then checks that a surplus
// unlock leaves it at 0.
TEST(GlobalMemory, MoveableBlockCountsItsLocks) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 100);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(GlobalSize(handle), 100u);
    // The whole value is compared, not just the lock count bits: a new block has neither locks nor
    // other flags set.
    EXPECT_EQ(GlobalFlags(handle), 0u);

    char *first = static_cast<char *>(GlobalLock(handle));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(static_cast<void *>(first), handle) << "a moveable handle is not the address of its memory";
    strcpy(first, "kept");
    char *second = static_cast<char *>(GlobalLock(handle));
    EXPECT_EQ(second, first);
    EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 2u);

    // GlobalUnlock returns nonzero while locks remain and 0 once the last one is gone, so a 0 here
    // is the normal end of locking and not a failure.
    EXPECT_NE(GlobalUnlock(handle), 0) << "still locked once";
    EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 1u);
    EXPECT_EQ(GlobalUnlock(handle), 0);
    // The surplus unlock returns the same 0 as the last proper one. The flags below are what show
    // that the count did not wrap under zero.
    EXPECT_EQ(GlobalUnlock(handle), 0) << "an unlock too many";
    EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 0u);

    // The text was written under the first lock. Reading it after the count has been back at 0
    // shows that unlocking keeps the contents.
    EXPECT_STREQ(static_cast<char *>(GlobalLock(handle)), "kept");
    GlobalUnlock(handle);
    EXPECT_EQ(GlobalFree(handle), nullptr);
}

TEST(GlobalMemory, BadHandlesAreRefusedNotFollowed) {
    // Three kinds of bad handle are tried: an address the allocator never gave out, a freed
    // moveable handle and a freed fixed block.
    int local = 0;
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 8);
    ASSERT_EQ(GlobalFree(freed), nullptr);
    HGLOBAL freedFixed = GlobalAlloc(GMEM_FIXED, 8);
    ASSERT_EQ(GlobalFree(freedFixed), nullptr);
    const long live = PlatformLiveBlocks();
    for (HGLOBAL bad : {static_cast<HGLOBAL>(&local), freed, freedFixed}) {
        EXPECT_EQ(GlobalFree(bad), bad) << "GlobalFree gives back a handle it cannot free";
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_EQ(GlobalUnlock(bad), 0);
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalFlags(bad), GMEM_INVALID_HANDLE);
    }
    // Null comes back as null, which is also how GlobalFree reports success, so the live count
    // below has to show that nothing was released.
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    EXPECT_EQ(PlatformLiveBlocks(), live);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(0x80000000u)), nullptr)
        << "no block larger than a 32-bit process could hold";
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

// The countdown starts at the arming call. With k = 3 the first two requests succeed, the third
// gets null, and the fourth and fifth succeed again without disarming. The second round also shows
// that the seam can be armed again after it has fired.
TEST(GlobalMemory, TheKthAllocationFailsExactlyOnce) {
    for (long k : {1L, 3L}) {
        const long live = PlatformLiveBlocks();
        const long count = PlatformAllocationCount();
        PlatformFailAllocation(k);
        std::vector<HGLOBAL> blocks;
        for (int i = 1; i <= 5; ++i) {
            // Fixed and moveable requests alternate, so both kinds must advance the same
            // countdown.
            HGLOBAL block = GlobalAlloc(i % 2 ? GMEM_FIXED : GMEM_MOVEABLE, 16);
            EXPECT_EQ(block == nullptr, i == k) << "allocation " << i << " with k = " << k;
            if (block != nullptr) blocks.push_back(block);
        }
        EXPECT_EQ(PlatformAllocationCount(), count + 5) << "the failed call is counted too";
        EXPECT_EQ(PlatformLiveBlocks(), live + 4);
        for (HGLOBAL block : blocks) GlobalFree(block);
    }
    PlatformFailAllocation(1);
    PlatformFailAllocation(0);  // disarmed before it fired
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 1);
    EXPECT_NE(block, nullptr);
    GlobalFree(block);
}

// Held bytes and their peak follow every allocation and free of this thread,
// moveable or fixed, zero-sized included; a reset starts from what is held.
TEST(HeldBytes, PeakFollowsAllocationsAndFrees) {
    // The thread may already hold bytes, so every expectation below is an offset from this
    // reading.
    const size_t base = PlatformHeldBytes();
    PlatformResetPeakBytes();
    EXPECT_EQ(PlatformPeakBytes(), base);

    HGLOBAL a = GlobalAlloc(GMEM_FIXED, 1000);
    HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 24);
    // A request for zero bytes still yields a block that has to be freed, although it adds nothing
    // to the sum: 1000 + 24 + 0 = 1024.
    HGLOBAL empty = GlobalAlloc(GMEM_FIXED, 0);
    ASSERT_TRUE(a != nullptr && b != nullptr && empty != nullptr);
    EXPECT_EQ(PlatformHeldBytes(), base + 1024) << "sizes as asked for, headers not counted";
    EXPECT_EQ(PlatformPeakBytes(), base + 1024);

    ASSERT_EQ(GlobalFree(a), nullptr);
    EXPECT_EQ(PlatformHeldBytes(), base + 24);
    EXPECT_EQ(PlatformPeakBytes(), base + 1024) << "the peak stays after a free";
    // 24 + 500 = 524 bytes are held now, well under the peak of 1024. The next 600 bring the total
    // to 1124 and raise the peak by 100.
    HGLOBAL c = GlobalAlloc(GMEM_FIXED, 500);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(PlatformPeakBytes(), base + 1024) << "below the old peak";
    HGLOBAL d = GlobalAlloc(GMEM_FIXED, 600);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(PlatformPeakBytes(), base + 1124);

    EXPECT_EQ(GlobalFree(a), a) << "a second free of a block";
    EXPECT_EQ(PlatformHeldBytes(), base + 1124) << "a refused free changes nothing";
    // The armed failure is spent on the 4096-byte request. The one after it is refused for its
    // size alone, so both ways of failing are covered.
    PlatformFailAllocation(1);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 4096), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(0x80000000u)), nullptr);
    EXPECT_EQ(PlatformPeakBytes(), base + 1124) << "failed allocations hold nothing";

    PlatformResetPeakBytes();
    EXPECT_EQ(PlatformPeakBytes(), base + 1124);
    for (HGLOBAL block : {b, c, d, empty}) GlobalFree(block);
    EXPECT_EQ(PlatformHeldBytes(), base);
    // The peak does not come down with the frees, so only this reset brings it back to the
    // starting level.
    PlatformResetPeakBytes();
    EXPECT_EQ(PlatformPeakBytes(), base);
}

// Two threads allocate different amounts at the same time, each waiting
// until the other holds its blocks: neither count sees the other's bytes. A
// block one thread allocates and another frees stays on the allocator's count
// and never takes the freeing thread's below zero.
TEST(HeldBytes, ThreadsKeepTheirOwnCounts) {
    std::atomic<int> holding{0};
    std::atomic<bool> release{false};
    size_t held[2] = {0, 0};
    size_t peak[2] = {0, 0};
    HGLOBAL handedOver = nullptr;
    auto work = [&](int t) {
        // Read inside the thread, because the count belongs to whichever thread asks.
        const size_t base = PlatformHeldBytes();
        PlatformResetPeakBytes();
        std::vector<HGLOBAL> blocks;
        // Thread 0 takes 10 x 100 = 1000 bytes and thread 1 takes 10 x 1000 = 10000. A count
        // shared by both would reach 11000.
        for (int i = 0; i < 10; ++i) blocks.push_back(GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(100 + 900 * t)));
        ++holding;
        while (holding.load() < 2) std::this_thread::yield();
        held[t] = PlatformHeldBytes() - base;
        // Thread 1 keeps its last block out of the loop that frees the rest. The plain pointer is
        // written before the atomic flag is set, and thread 0 reads it only after seeing that
        // flag, so the two accesses cannot race.
        if (t == 1) handedOver = blocks.back(), blocks.pop_back();
        for (HGLOBAL block : blocks) GlobalFree(block);
        peak[t] = PlatformPeakBytes() - base;
        if (t == 1) release = true;
        if (t == 0) {
            while (!release.load()) std::this_thread::yield();
            GlobalFree(handedOver);
            // Replaces the earlier reading for thread 0. The subtraction is unsigned, so a count
            // that fell below the base would show up as a huge number instead of 0.
            held[t] = PlatformHeldBytes() - base;
        }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();
    EXPECT_EQ(peak[0], 1000u);
    EXPECT_EQ(peak[1], 10000u);
    EXPECT_EQ(held[0], 0u) << "freeing another thread's block";
    // Thread 1 took this reading before it freed anything, so all ten of its blocks are in it.
    EXPECT_EQ(held[1], 10000u);
}

TEST(Messages, CapturedInOrderOrWrittenToStandardError) {
    PlatformClearMessages();
    PlatformCaptureMessages(1);
    EXPECT_EQ(MessageBoxA(nullptr, "first", "", MB_OK), 1) << "the user pressed OK";
    MessageBoxA(nullptr, "second", "", MB_OK);
    ASSERT_EQ(PlatformMessageCount(), 2);
    EXPECT_STREQ(PlatformMessage(0), "first");
    EXPECT_STREQ(PlatformMessage(1), "second");
    // Two messages make 0 and 1 the valid indexes. One past the end and a negative index both give
    // null.
    EXPECT_EQ(PlatformMessage(2), nullptr);
    EXPECT_EQ(PlatformMessage(-1), nullptr);
    PlatformClearMessages();
    EXPECT_EQ(PlatformMessageCount(), 0);

    // With capturing off, a message goes to standard error with a newline added and is not stored,
    // so the count stays at 0.
    PlatformCaptureMessages(0);
    testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "to the user", "", MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to the user\n");
    EXPECT_EQ(PlatformMessageCount(), 0);
}

TEST(Libraries, LoadsAreCountedUntilFreed) {
    const long loaded = PlatformLoadedLibraries();
    HMODULE math = LoadLibraryA("libm.so.6");
    ASSERT_NE(math, nullptr);
    // Loading the same name again counts as a second load, so two frees are needed before the
    // library is gone.
    HMODULE again = LoadLibraryA("libm.so.6");
    EXPECT_EQ(PlatformLoadedLibraries(), loaded + 2);
    EXPECT_NE(GetProcAddress(math, "cos"), nullptr);
    EXPECT_EQ(GetProcAddress(math, "NoSuchOperation"), nullptr);

    EXPECT_EQ(FreeLibrary(again), 1);
    EXPECT_NE(GetProcAddress(math, "cos"), nullptr) << "one load is still held";
    EXPECT_EQ(FreeLibrary(math), 1);
    EXPECT_EQ(PlatformLoadedLibraries(), loaded);
    EXPECT_EQ(FreeLibrary(math), 0) << "freed once too often";
    EXPECT_EQ(GetProcAddress(math, "cos"), nullptr);

    // An address that no load returned is refused in the same way as a handle freed too often.
    int local = 0;
    EXPECT_EQ(FreeLibrary(static_cast<HMODULE>(&local)), 0);
    EXPECT_EQ(FreeLibrary(nullptr), 0);
    EXPECT_EQ(LoadLibraryA("/nonexistent/kaviro.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(PlatformLoadedLibraries(), loaded);
}

TEST(ModuleDirectory, IsTheFolderOfTheProgram) {
    char folder[4096];
    // The returned length includes the trailing slash but not the terminating zero.
    const size_t n = PlatformModuleDirectory(folder, sizeof folder);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(strlen(folder), n);
    EXPECT_EQ(folder[n - 1], '/');
    char expected[PATH_MAX];
    // realpath resolves symbolic links and leaves no slash at the end, so the comparison adds one.
    ASSERT_NE(realpath(ENGBLOCK_BINARY_DIR "/bin", expected), nullptr);
    EXPECT_EQ(std::string(folder), std::string(expected) + "/");

    // Filled beforehand, so that finding it empty afterwards proves the call wrote the terminator.
    char tiny[4] = "xyz";
    EXPECT_EQ(PlatformModuleDirectory(tiny, sizeof tiny), 0u);
    EXPECT_STREQ(tiny, "") << "a folder that does not fit leaves an empty string";
}

// Several threads allocate, lock and free, and call the engine on pages of a
// few pixels; afterwards every counter is where it started.
TEST(Threads, CountersStayConsistent) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    const long live = PlatformLiveBlocks();
    const long count = PlatformAllocationCount();
    const long loaded = PlatformLoadedLibraries();
    // The workers only add to atomic counters, and the main thread checks the totals once after
    // joining them.
    std::atomic<long> ownAllocations{0};
    std::atomic<int> errors{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            // Each thread has its own page and layout, from 8 x 6 pixels for thread 0 to 15 x 6
            // for thread 7. Both end with the thread, before the live count is compared.
            TestPage page(8 + t, 6);
            page.FillRect(1, 1, 4 + t, 5);
            TestLayout layout;
            layout.AddLine(layout.AddBlock(0, 8 + t), 0, 5);
            const BlockRecord *blocks = layout.blocks();
            for (int r = 0; r < kRounds; ++r) {
                HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(16 + r));
                HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 8);
                ownAllocations += 2;
                unsigned char *bytes = static_cast<unsigned char *>(GlobalLock(handle));
                if (bytes == nullptr || fixed == nullptr) {
                    ++errors;
                    continue;
                }
                memset(bytes, t, static_cast<size_t>(16 + r));
                // Exactly one lock is expected, whatever the other threads are locking at the
                // time.
                if ((GlobalFlags(handle) & GMEM_LOCKCOUNT) != 1u || GlobalSize(handle) != static_cast<SIZE_T>(16 + r))
                    ++errors;
                GlobalUnlock(handle);
                // The result is released at once, since a block kept from any round would leave
                // the live count too high.
                ReleaseEngBlock(GetEngBlock(page.handle(), page.width(), page.height(), blocks));
                if (page.LockCount() != 0u) ++errors;
                if (GlobalFree(handle) != nullptr || GlobalFree(fixed) != nullptr) ++errors;
            }
        });
    }
    for (std::thread &thread : threads) thread.join();

    EXPECT_EQ(errors.load(), 0);
    EXPECT_EQ(PlatformLiveBlocks(), live);
    EXPECT_EQ(PlatformLoadedLibraries(), loaded);
    // Only a lower bound, because the engine's own allocations come on top. Without errors the
    // test makes 8 x 200 x 2 = 3200 requests itself, and at least one more is expected for each
    // thread, 3208 in all.
    EXPECT_GE(PlatformAllocationCount(), count + ownAllocations.load() + kThreads);
}
