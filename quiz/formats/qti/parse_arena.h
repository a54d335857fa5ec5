#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace corvella {

// Memory handed out front to back and taken back all at once: the parser of a quiz text builds
// its tree here and the whole tree goes after each text. The largest block stays for the next
// text, so a package's texts after the first mostly reuse memory already mapped. (The standard
// library's monotonic buffer resource does the same, but the C++ library of the browser build
// has no <memory_resource>.)
class ParseArena {
public:
    // `size` bytes aligned for any object; throws std::bad_alloc when memory runs out.
    void* allocate(std::size_t size);
    // Takes back everything allocated, keeping the largest block.
    void release();

private:
    void grow(std::size_t atLeast);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t capacity_ = 0;  // of the last block
    std::size_t used_ = 0;      // of the last block
};

}  // namespace corvella
