#include "quiz/io/zip/chunk_deflater.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

namespace corvella {

namespace {

// The chunks in flight for so many threads: each thread one, and as many again filled and
// waiting, so that no thread waits for the writer between two chunks.
std::size_t ChunksFor(unsigned threads) { return threads == 0 ? 1 : 2 * std::size_t{threads}; }

// What a sync flush adds beyond deflateBound(): the block it ends, padding to a byte and an
// empty stored block.
constexpr std::size_t SyncFlushMargin = 16;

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

    std::size_t bound() { return deflateBound(&stream, ChunkSize) + SyncFlushMargin; }

    void deflateChunk(Chunk& chunk, std::size_t capacity) {
        auto* input = reinterpret_cast<Bytef*>(chunk.input.data());
        const auto size = static_cast<uInt>(chunk.size());
        chunk.crc = static_cast<std::uint32_t>(crc32(0, input + chunk.dictionary, size));
        bool sound = deflateReset(&stream) == Z_OK;
        if (sound && chunk.dictionary > 0) {
            sound =
                deflateSetDictionary(&stream, input, static_cast<uInt>(chunk.dictionary)) == Z_OK;
        }
        stream.next_in = input + chunk.dictionary;
        stream.avail_in = size;
        stream.next_out = chunk.deflated.get();
        stream.avail_out = static_cast<uInt>(capacity);
        if (sound) {
            const int result = deflate(&stream, chunk.endsFile ? Z_FINISH : Z_SYNC_FLUSH);
            // A sync flush is complete once it has consumed everything and left room unused.
            sound = chunk.endsFile ? result == Z_STREAM_END
                                   : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
        }
        chunk.deflatedSize = capacity - stream.avail_out;
        chunk.failed = !sound;
    }
};

ChunkDeflater::ChunkDeflater(unsigned threads) {
    deflaters_.push_back(std::make_unique<Deflater>());  // the owner's thread's
    capacity_ = deflaters_.front()->bound();
    chunks_.resize(ChunksFor(threads));
    for (Chunk& chunk : chunks_) {
        chunk.input.reserve(DictionarySize + ChunkSize);
        chunk.deflated.reset(new unsigned char[capacity_]);
    }
    threads_.reserve(threads);
    deflaters_.reserve(std::size_t{threads} + 1);
    // Once a thread runs, nothing may throw out of here: a std::thread destroyed unjoined ends
    // the program. Whatever fails from then on leaves the threads started so far.
    for (unsigned started = 0; started < threads; ++started) {
        try {
            deflaters_.push_back(std::make_unique<Deflater>());
            threads_.emplace_back(&ChunkDeflater::deflateChunksOn, this,
                                  std::ref(*deflaters_.back()));
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    deflaters_.resize(threads_.size() + 1);
    chunks_.resize(ChunksFor(this->threads()));
}

ChunkDeflater::~ChunkDeflater() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    pushedOne_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ChunkDeflater::push(std::string& input, std::size_t dictionary, bool startsFile,
                         bool endsFile) {
    Chunk& chunk = at(pushed_);
    chunk.input.swap(input);
    input.clear();
    chunk.dictionary = dictionary;
    chunk.startsFile = startsFile;
    chunk.endsFile = endsFile;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        chunk.ready = false;
        ++pushed_;
    }
    if (!threads_.empty()) pushedOne_.notify_one();
}

const std::string& ChunkDeflater::lastPushed() const {
    return chunks_[(pushed_ - 1) % chunks_.size()].input;
}

// Rather than wait, the owner's thread deflates the chunks no thread has taken yet, oldest
// first: it never idles while there is work and the threads are slow to come (on a machine
// busy with other work), and it does all the work where there are no threads.
const ChunkDeflater::Chunk& ChunkDeflater::oldest() {
    Chunk& chunk = at(released_);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!chunk.ready) {
        if (taken_ == pushed_) {
            deflatedOne_.wait(lock);
            continue;
        }
        Chunk& untaken = at(taken_++);
        lock.unlock();
        deflaters_.front()->deflateChunk(untaken, capacity_);
        lock.lock();
        untaken.ready = true;
    }
    return chunk;
}

void ChunkDeflater::release() { ++released_; }

void ChunkDeflater::deflateChunksOn(Deflater& deflater) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        pushedOne_.wait(lock, [this] { return stopping_ || taken_ < pushed_; });
        if (stopping_) return;
        Chunk& chunk = at(taken_++);
        lock.unlock();
        deflater.deflateChunk(chunk, capacity_);
        lock.lock();
        chunk.ready = true;
        deflatedOne_.notify_one();
    }
}

}  // namespace corvella
