#include "quiz/io/heap_kept.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <vector>

namespace corvella {
namespace {

// The bytes the main heap holds from the system.
std::size_t HeapFromSystem() { return mallinfo2().arena; }

// Allocates 16 MiB in blocks too small for their own mappings, then frees them all, so that the
// heap's top holds that much free memory.
void AllocateAndFree() {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 4096; ++i) {
        blocks.emplace_back(new char[4096]);
        blocks.back()[0] = 1;
    }
    while (!blocks.empty()) blocks.pop_back();
}

constexpr std::size_t FreedBytes = 4096u * 4096u;

TEST(HeapKept, KeepsFreedMemoryWhileItLivesAndGivesItBackAfter) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps no glibc heap";
#endif
    malloc_trim(0);
    const std::size_t before = HeapFromSystem();
    {
        const HeapKept kept;
        AllocateAndFree();
        EXPECT_GE(HeapFromSystem(), before + FreedBytes / 2) << "trimmed while kept";
    }
    EXPECT_LT(HeapFromSystem(), before + FreedBytes / 2) << "not given back at the end";

    // Without it, glibc trims as it frees: the same round leaves the heap small.
    AllocateAndFree();
    EXPECT_LT(HeapFromSystem(), before + FreedBytes / 2);
}

TEST(HeapKept, KeepsTheHeapUntilTheOutermostEnds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps no glibc heap";
#endif
    malloc_trim(0);
    const std::size_t before = HeapFromSystem();
    const HeapKept outer;
    { const HeapKept inner; }
    AllocateAndFree();
    EXPECT_GE(HeapFromSystem(), before + FreedBytes / 2);
}

}  // namespace
}  // namespace corvella
