#include "quiz/io/heap_kept.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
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

// The kernel's flags for the mapping that holds `address` (VmFlags in /proc/self/smaps), empty
// when no mapping holds it.
std::string MappingFlags(const void* address) {
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= wanted && wanted < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return {};
}

bool KernelHasHugePages() {
    return std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled").good();
}

constexpr std::size_t MiB = 1024 * 1024;

// Room for a large read grows the heap at once, in memory advised for huge pages, and the read's
// blocks come from it; a small read gets none.
TEST(HeapKept, HoldsRoomInHugePagesForALargeReadOnly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps no glibc heap";
#endif
    struct Case {
        std::size_t bytes;
        bool room;
    };
    for (const Case& c : {Case{1 * MiB, false}, Case{7 * MiB, false}, Case{64 * MiB, true}}) {
        SCOPED_TRACE(c.bytes);
        malloc_trim(0);
        const std::size_t before = HeapFromSystem();
        {
            HeapKept kept;
            kept.holdRoomFor(c.bytes);
            const std::size_t withRoom = HeapFromSystem();
            if (!c.room) {
                EXPECT_EQ(withRoom, before);
                continue;
            }
            EXPECT_GE(withRoom, before + c.bytes);
            // A read's texts: 32 MiB in blocks of 10 kB, all taken from the room.
            std::vector<std::unique_ptr<char[]>> texts;
            for (int i = 0; i < 3200; ++i) texts.emplace_back(new char[10000]);
            EXPECT_EQ(HeapFromSystem(), withRoom);
            if (KernelHasHugePages()) {
                EXPECT_NE(MappingFlags(texts.back().get()).find(" hg"), std::string::npos)
                    << MappingFlags(texts.back().get());
            }
        }
        EXPECT_LT(HeapFromSystem(), before + c.bytes / 2) << "the room was not given back";
    }
}

}  // namespace
}  // namespace corvella
