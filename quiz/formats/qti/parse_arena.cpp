#include "quiz/formats/qti/parse_arena.h"

#include <algorithm>

namespace corvella {

namespace {

constexpr std::size_t FirstBlock = std::size_t{1} << 16;

std::size_t Aligned(std::size_t size) {
    constexpr std::size_t alignment = alignof(std::max_align_t);
    return (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
}

}  // namespace

void* ParseArena::allocate(std::size_t size) {
    size = Aligned(size);
    if (blocks_.empty() || capacity_ - used_ < size) grow(size);
    void* at = blocks_.back().get() + used_;
    used_ += size;
    return at;
}

void ParseArena::release() {
    if (blocks_.size() > 1) {
        std::unique_ptr<std::byte[]> largest = std::move(blocks_.back());
        blocks_.clear();
        blocks_.push_back(std::move(largest));
    }
    used_ = 0;
}

void ParseArena::grow(std::size_t atLeast) {
    // Doubling keeps the number of blocks logarithmic in a text's size. new[] without "()"
    // leaves the bytes unset: the parser writes every byte it reads.
    const std::size_t capacity = std::max(atLeast, blocks_.empty() ? FirstBlock : capacity_ * 2);
    blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[capacity]));
    capacity_ = capacity;
    used_ = 0;
}

}  // namespace corvella
