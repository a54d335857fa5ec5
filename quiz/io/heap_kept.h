#pragma once

#include <cstddef>

namespace corvella {

// While one lives, the C library's allocator keeps the memory the program frees for the next
// allocation instead of handing it back to the system and asking for it again: a conversion
// frees and allocates the same sizes over and over (a text's copy, each zip file's deflate
// state), and with glibc's defaults every such round trip costs system calls and freshly
// zeroed pages. When the last one ends, the defaults return and the unused memory is given
// back once. Does nothing where the C library is not glibc.
class HeapKept {
public:
    HeapKept();
    ~HeapKept();
    HeapKept(const HeapKept&) = delete;
    HeapKept& operator=(const HeapKept&) = delete;

    // Grows the heap now by `bytes` of free memory, the room a read of that many bytes takes,
    // and asks the kernel to back it with huge pages where it gives them on request
    // (transparent huge pages set to "madvise" or "always"). A 100 MB quiz's texts then cost
    // some fifty page faults of 2 MiB instead of 25,000 of 4 KiB; the kernel still zeroes every
    // page it hands over. Memory is taken only as it is written, and goes back when the last
    // HeapKept ends. Does nothing below 8 MiB.
    void holdRoomFor(std::size_t bytes);
};

}  // namespace corvella
