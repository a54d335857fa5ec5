#include "quiz/io/heap_kept.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace corvella {

#if defined(__GLIBC__)

namespace {

// glibc's defaults (mallopt(3)): the free memory at the top of the heap it keeps, the extra
// it asks for each time the heap grows, and the size from which a block gets its own mapping.
constexpr int DefaultTrimThreshold = 128 * 1024;
constexpr int DefaultTopPad = 128 * 1024;
constexpr int DefaultMmapThreshold = 128 * 1024;
constexpr int DefaultMmapMax = 65536;

// Never trim; grow the heap 1 MiB at a time (address space only, until written); give a
// block its own mapping only from 32 MiB, so that a deflate state or a long text comes from
// the heap and goes back to it.
constexpr int KeptTrimThreshold = 0x7FFFFFFF;
constexpr int KeptTopPad = 1024 * 1024;
constexpr int KeptMmapThreshold = 32 * 1024 * 1024;

// The kernel's huge page on x86-64 and arm64 (with 4 KiB pages), and the least read worth room
// of its own: a few of them.
constexpr std::size_t HugePage = 2 * 1024 * 1024;
constexpr std::size_t HugeRoomFrom = 8 * 1024 * 1024;

// How many HeapKept live. It stays at namespace scope because what it counts for is the
// allocator's settings, which are the whole process's: one count per process, however many
// owners there are. Conversions run on one thread, but nesting is counted, so that the
// innermost end does not turn trimming back on under an outer one.
int Holders = 0;

}  // namespace

HeapKept::HeapKept() {
    if (Holders++ > 0) return;
    mallopt(M_TRIM_THRESHOLD, KeptTrimThreshold);
    mallopt(M_TOP_PAD, KeptTopPad);
    mallopt(M_MMAP_THRESHOLD, KeptMmapThreshold);
}

HeapKept::~HeapKept() {
    if (--Holders > 0) return;
    mallopt(M_TRIM_THRESHOLD, DefaultTrimThreshold);
    mallopt(M_TOP_PAD, DefaultTopPad);
    mallopt(M_MMAP_THRESHOLD, DefaultMmapThreshold);
    malloc_trim(0);
}

void HeapKept::holdRoomFor(std::size_t bytes) {
    if (bytes < HugeRoomFrom || bytes >= static_cast<std::size_t>(KeptTrimThreshold)) return;
    // One block from the heap itself, not a mapping of its own, grows the heap by the room.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_MMAP_MAX, 0);
    void* room = std::malloc(bytes);
    mallopt(M_MMAP_MAX, DefaultMmapMax);
    if (room == nullptr) return;
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only whole huge pages of what the heap grew by; nothing when it did not grow in place.
    const std::uintptr_t first = (before + HugePage - 1) / HugePage * HugePage;
    const std::uintptr_t last = after / HugePage * HugePage;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    // Freed while the heap is kept, the block stays the heap's free top for the read to use.
    std::free(room);
}

#else

HeapKept::HeapKept() = default;
HeapKept::~HeapKept() = default;
void HeapKept::holdRoomFor(std::size_t) {}

#endif

}  // namespace corvella
