#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvella {

// The threads a ZipStream deflates on by default: none where the program has no threads (the
// browser edition) or the machine one core; otherwise one fewer than the cores, at most four,
// beside the thread that writes the package. Four keep up with the writer on the largest
// packages; more only cost memory.
unsigned DefaultDeflateThreads();

// Deflates files in chunks of a fixed size, each chunk on its own with the 32 KiB before it as
// its dictionary, so that chunks can be deflated on several threads at once and still join, in
// order, into one deflate stream per file: every chunk but a file's last ends on a byte
// boundary (a sync flush), and the last ends the stream. Where the chunks fall depends on the
// file's bytes alone, so the deflated bytes are the same on any number of threads, or none.
//
// The owner fills a buffer with the dictionary and then the chunk, pushes it, and takes the
// chunks back deflated, oldest first; a bounded number are in flight. While it waits for the
// oldest, the owner's thread deflates chunks no thread has taken yet, so with no threads (none
// asked for, or none could be started) it deflates them all itself. The threads allocate
// nothing: every buffer and deflate state is made by the owner's thread, up front.
class ChunkDeflater {
public:
    static constexpr std::size_t ChunkSize = 128 << 10;
    static constexpr std::size_t DictionarySize = 32 << 10;

    struct Chunk {
        std::string input;           // the dictionary, then the chunk's bytes
        std::size_t dictionary = 0;  // how many bytes of `input` are the dictionary
        bool startsFile = false;
        bool endsFile = false;
        // Once deflated:
        std::unique_ptr<unsigned char[]> deflated;
        std::size_t deflatedSize = 0;
        std::uint32_t crc = 0;  // CRC-32 of the chunk's bytes, the dictionary left out
        bool failed = false;    // zlib refused it, which a sound state never does
        bool ready = false;

        std::size_t size() const { return input.size() - dictionary; }
    };

    // Starts up to `threads` threads; those the system refuses (no memory, a limit on the
    // address space) are done without. No memory for the buffers raises std::bad_alloc.
    explicit ChunkDeflater(unsigned threads);
    ChunkDeflater(const ChunkDeflater&) = delete;
    ChunkDeflater& operator=(const ChunkDeflater&) = delete;
    ~ChunkDeflater();

    unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

    // Hands `input` (`dictionary` bytes, then at most ChunkSize more) over to be deflated, and
    // gives back in it an empty buffer with room for a dictionary and a chunk. Only while not
    // full().
    void push(std::string& input, std::size_t dictionary, bool startsFile, bool endsFile);
    // The input of the chunk pushed last, to take the next chunk's dictionary from.
    const std::string& lastPushed() const;

    bool full() const { return pushed_ - released_ == chunks_.size(); }
    bool empty() const { return pushed_ == released_; }
    // Waits until the oldest chunk not yet released is deflated, and gives it. Only while not
    // empty(); valid until release().
    const Chunk& oldest();
    void release();

private:
    struct Deflater;  // one zlib deflate state

    void deflateChunksOn(Deflater& deflater);
    Chunk& at(std::uint64_t number) { return chunks_[number % chunks_.size()]; }

    std::vector<Chunk> chunks_;
    // The owner's thread's first, then one for each thread.
    std::vector<std::unique_ptr<Deflater>> deflaters_;
    std::size_t capacity_ = 0;  // of each chunk's `deflated`
    std::vector<std::thread> threads_;
    // Chunks are numbered as pushed; the threads take them in that order.
    std::uint64_t pushed_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t released_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable pushedOne_;
    std::condition_variable deflatedOne_;
};

}  // namespace corvella
