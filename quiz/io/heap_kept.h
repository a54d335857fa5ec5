#pragma once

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
};

}  // namespace corvella
