#include "quiz/io/zip/chunk_deflater.h"

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <new>
#include <system_error>

namespace corvella {

namespace {

// The batches in flight for so many threads: each thread one, and as many again filled and
// waiting, so that no thread waits for the writer between two batches.
std::size_t BatchesFor(unsigned threads) { return threads == 0 ? 1 : 2 * std::size_t{threads}; }

// What a chunk may need beyond its share of deflateBound() on a whole batch: the bound's own
// constant part, and what a sync flush adds (the block it ends, padding to a byte and an empty
// stored block).
constexpr std::size_t ChunkMargin = 32;

}  // namespace

unsigned DefaultDeflateThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    constexpr unsigned MostDeflateThreads = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(cores - 1, MostDeflateThreads);
#endif
}

// Raw deflate (no zlib header) at zlib's default level and memory, as zip stores it.
struct ChunkDeflater::Deflater {
    z_stream stream{};

    Deflater() {
        if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream); }

    std::size_t batchBound() {
        return deflateBound(&stream, BatchBytes) + MostChunksInABatch * ChunkMargin;
    }

    void deflateBatch(Batch& batch, std::size_t capacity) {
        std::size_t at = 0;
        for (Chunk& chunk : batch.chunks) {
            chunk.deflatedBegin = at;
            deflateChunk(chunk, reinterpret_cast<Bytef*>(batch.input.data()),
                         batch.deflated.get() + at, capacity - at);
            at += chunk.deflatedSize;
        }
    }

    void deflateChunk(Chunk& chunk, Bytef* input, Bytef* output, std::size_t room) {
        Bytef* const bytes = input + chunk.begin + chunk.dictionary;
        const auto size = static_cast<uInt>(chunk.size);
        chunk.crc = static_cast<std::uint32_t>(crc32(0, bytes, size));
        bool sound = deflateReset(&stream) == Z_OK;
        if (sound && chunk.dictionary > 0) {
            sound = deflateSetDictionary(&stream, input + chunk.begin,
                                         static_cast<uInt>(chunk.dictionary)) == Z_OK;
        }
        stream.next_in = bytes;
        stream.avail_in = size;
        stream.next_out = output;
        stream.avail_out = static_cast<uInt>(room);
        if (sound) {
            const int result = deflate(&stream, chunk.endsFile ? Z_FINISH : Z_SYNC_FLUSH);
            // A sync flush is complete once it has consumed everything and left room unused.
            sound = chunk.endsFile ? result == Z_STREAM_END
                                   : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
        }
        chunk.deflatedSize = room - stream.avail_out;
        chunk.failed = !sound;
    }
};

ChunkDeflater::ChunkDeflater(unsigned threads) {
    deflaters_.push_back(std::make_unique<Deflater>());  // the owner's thread's
    capacity_ = deflaters_.front()->batchBound();
    batches_.resize(BatchesFor(threads));
    for (Batch& batch : batches_) {
        batch.input.reserve(BatchBytes);
        batch.chunks.reserve(MostChunksInABatch);
        batch.deflated.reset(new unsigned char[capacity_]);
    }
    threads_.reserve(threads);
    deflaters_.reserve(std::size_t{threads} + 1);
    // Once a thread runs, nothing may throw out of here: a std::thread destroyed unjoined ends
    // the program. Whatever fails from then on leaves the threads started so far.
    for (unsigned started = 0; started < threads; ++started) {
        try {
            deflaters_.push_back(std::make_unique<Deflater>());
            threads_.emplace_back(&ChunkDeflater::deflateBatchesOn, this,
                                  std::ref(*deflaters_.back()));
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    deflaters_.resize(threads_.size() + 1);
    batches_.resize(BatchesFor(this->threads()));
}

ChunkDeflater::~ChunkDeflater() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    pushedOne_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ChunkDeflater::push(std::string& input, std::vector<Chunk>& chunks) {
    Batch& batch = at(pushed_);
    batch.input.swap(input);
    batch.chunks.swap(chunks);
    input.clear();
    chunks.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.ready = false;
        ++pushed_;
    }
    if (!threads_.empty()) pushedOne_.notify_one();
}

const std::string& ChunkDeflater::lastPushed() const {
    return batches_[(pushed_ - 1) % batches_.size()].input;
}

// Rather than wait, the owner's thread deflates the batches no thread has taken yet, oldest
// first: it never idles while there is work and the threads are slow to come (on a machine
// busy with other work), and it does all the work where there are no threads.
const ChunkDeflater::Batch& ChunkDeflater::oldest() {
    Batch& batch = at(released_);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!batch.ready) {
        if (taken_ == pushed_) {
            deflatedOne_.wait(lock);
            continue;
        }
        Batch& untaken = at(taken_++);
        lock.unlock();
        deflaters_.front()->deflateBatch(untaken, capacity_);
        lock.lock();
        untaken.ready = true;
    }
    return batch;
}

void ChunkDeflater::release() { ++released_; }

void ChunkDeflater::deflateBatchesOn(Deflater& deflater) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        pushedOne_.wait(lock, [this] { return stopping_ || taken_ < pushed_; });
        if (stopping_) return;
        Batch& batch = at(taken_++);
        lock.unlock();
        deflater.deflateBatch(batch, capacity_);
        lock.lock();
        batch.ready = true;
        deflatedOne_.notify_one();
    }
}

}  // namespace corvella
