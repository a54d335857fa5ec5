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
// Chunks travel in batches: a batch is one buffer holding up to a chunk and a dictionary's
// worth of bytes, so that a package of many small files (one chunk each) is handed over a few
// dozen files at a time rather than one by one. The owner fills a batch, pushes it, and takes
// the batches back deflated, oldest first; a bounded number are in flight. While it waits for
// the oldest, the owner's thread deflates batches no thread has taken yet, so with no threads
// (none asked for, or none could be started) it deflates them all itself. The threads allocate
// nothing: every buffer and deflate state is made by the owner's thread, up front.
class ChunkDeflater {
public:
    static constexpr std::size_t ChunkSize = 128 << 10;
    static constexpr std::size_t DictionarySize = 32 << 10;
    static constexpr std::size_t BatchBytes = DictionarySize + ChunkSize;
    static constexpr std::size_t MostChunksInABatch = 64;

    // One chunk of a batch: `dictionary` bytes of the batch's input from `begin`, then `size`
    // bytes of the file.
    struct Chunk {
        std::size_t begin = 0;
        std::size_t dictionary = 0;
        std::size_t size = 0;
        bool startsFile = false;
        bool endsFile = false;
        // Once deflated: where in the batch's `deflated`, and the CRC-32 of the chunk's bytes.
        std::size_t deflatedBegin = 0;
        std::size_t deflatedSize = 0;
        std::uint32_t crc = 0;
        bool failed = false;  // zlib refused it, which a sound state never does
    };

    struct Batch {
        std::string input;
        std::vector<Chunk> chunks;
        std::unique_ptr<unsigned char[]> deflated;
        bool ready = false;
    };

    // Starts up to `threads` threads; those the system refuses (no memory, a limit on the
    // address space) are done without. No memory for the buffers raises std::bad_alloc.
    explicit ChunkDeflater(unsigned threads);
    ChunkDeflater(const ChunkDeflater&) = delete;
    ChunkDeflater& operator=(const ChunkDeflater&) = delete;
    ~ChunkDeflater();

    unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

    // Hands `input` (at most BatchBytes) and its `chunks` (at most MostChunksInABatch) over to
    // be deflated, and gives both back empty, with room for the next batch. Only while not
    // full().
    void push(std::string& input, std::vector<Chunk>& chunks);
    // The input of the batch pushed last, to take the next chunk's dictionary from.
    const std::string& lastPushed() const;

    bool full() const { return pushed_ - released_ == batches_.size(); }
    bool empty() const { return pushed_ == released_; }
    // Waits until the oldest batch not yet released is deflated, and gives it. Only while not
    // empty(); valid until release().
    const Batch& oldest();
    void release();

private:
    struct Deflater;  // one zlib deflate state

    void deflateBatchesOn(Deflater& deflater);
    Batch& at(std::uint64_t number) { return batches_[number % batches_.size()]; }

    std::vector<Batch> batches_;
    // The owner's thread's first, then one for each thread.
    std::vector<std::unique_ptr<Deflater>> deflaters_;
    std::size_t capacity_ = 0;  // of each batch's `deflated`
    std::vector<std::thread> threads_;
    // Batches are numbered as pushed; the threads take them in that order.
    std::uint64_t pushed_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t released_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable pushedOne_;
    std::condition_variable deflatedOne_;
};

}  // namespace corvella
