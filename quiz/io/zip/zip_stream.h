#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "quiz/io/output_writer.h"
#include "quiz/io/zip/chunk_deflater.h"

namespace corvella {

// A zip archive written front to back into an OutputWriter, so that it can go to a file that is
// replaced only once complete, or down a pipe: every file's sizes and checksum follow its data
// (data descriptors), and nothing is ever sought back to. The bytes depend on the names and the
// contents alone: each file is dated 1980-01-01 00:00, the earliest date zip can hold, in every
// time zone, and marked as made on Unix with mode 0644. Files are deflated at zlib's default
// level, in chunks on `deflateThreads` threads beside the caller's (ChunkDeflater): the bytes are
// the same on any number of threads, or none.
//
// A failure (the writer's, or an archive beyond the 4 GiB that zip without its 64-bit
// extension holds, reported as EFBIG) is recorded in the OutputWriter, and everything after it
// is dropped. No memory raises std::bad_alloc.
class ZipStream {
public:
    explicit ZipStream(OutputWriter& out, unsigned deflateThreads = DefaultDeflateThreads());
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;
    ~ZipStream();

    // Ends the file being written, if any, and begins the file `name` (a relative path with "/"
    // between its folders).
    void startFile(const std::string& name);

    ZipStream& operator<<(std::string_view text) {
        if (buffered_.size() + text.size() <= chunkEnd_) {
            buffered_.append(text);
            return *this;
        }
        return writeBeyondBuffer(text);
    }
    ZipStream& operator<<(const char* text) { return *this << std::string_view(text); }
    ZipStream& operator<<(char c) { return *this << std::string_view(&c, 1); }
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> &&
                                                           !std::is_same_v<Number, char> &&
                                                           !std::is_same_v<Number, bool>>>
    ZipStream& operator<<(Number number) {
        return *this << std::to_string(number);
    }

    // Ends the last file and writes the archive's directory. Nothing may be written after.
    void finish();

private:
    // The largest size and offset zip's 32-bit fields hold.
    static constexpr std::uint64_t ZipLimit = 0xFFFFFFFFu;

    friend struct ZipStreamOutput;

    ZipStream& writeBeyondBuffer(std::string_view text);
    // Ends the open chunk: the file's last, or a whole chunk with more of the file to follow.
    void closeChunk(bool endsFile);
    // Opens a chunk at `begin` of the batch, after `dictionary` bytes there.
    void openChunk(std::size_t begin, std::size_t dictionary);
    // Hands the batch to the deflater, and writes what it has deflated while it holds as many
    // batches as it can.
    void pushBatch();
    // Writes the oldest deflated batch into the archive, beginning and ending its files there.
    void writeOldestBatch();
    void endFile();
    // Where minizip hands over the archive's bytes; false once they cannot be written.
    bool deliver(const char* data, std::size_t size);
    // minizip's calls into the output, which it treats as a file it may seek in.
    bool write(const char* data, std::size_t size);
    bool seek(std::uint64_t offset);
    // Whether minizip's `result` says all went well; otherwise records why in `out_`.
    bool succeeded(int result);

    // The size of a data descriptor's checksum and two sizes, and of the descriptor.
    static constexpr std::size_t DescriptorFields = 12;
    static constexpr std::size_t DescriptorSize = 4 + DescriptorFields;

    OutputWriter& out_;
    ChunkDeflater deflater_;
    void* zip_ = nullptr;  // minizip's handle, closed by finish() or the destructor
    // The batch being filled: the chunks closed so far, and the open one, of the file being
    // filled, from `chunkBegin_` (its dictionary, `dictionary_` bytes, carried from the chunk
    // before, then its bytes so far) up to at most `chunkEnd_`.
    std::string buffered_;
    std::vector<ChunkDeflater::Chunk> chunks_;
    std::size_t chunkBegin_ = 0;
    std::size_t dictionary_ = 0;
    std::size_t chunkEnd_ = 0;  // nothing is written outside a file
    bool inFile_ = false;
    bool chunkedFile_ = false;  // whether a chunk of the file being filled is closed yet
    bool finished_ = false;
    // The names of the files begun whose first chunk is not yet written.
    std::deque<std::string> namesAhead_;
    // The file minizip is writing, as far as its chunks are written.
    bool writingFile_ = false;
    std::uint32_t writtenCrc_ = 0;
    std::uint64_t writtenSize_ = 0;
    // Once the archive is abandoned unfinished, whatever minizip still writes goes nowhere.
    bool discarding_ = false;
    std::uint64_t fileSize_ = 0;     // bytes of the file being filled, pushed so far
    std::uint64_t archiveSize_ = 0;  // bytes handed to `out_` so far
    std::uint64_t fileStart_ = 0;    // where the local header of the file written begins
    // minizip ends each file by seeking back into its local header to write the checksum and
    // sizes there; they are caught here instead and written after the data.
    bool catchingSizes_ = false;
    std::size_t caught_ = 0;
    char descriptor_[DescriptorSize] = {'P', 'K', 7, 8};
    // What went wrong inside a call from minizip, raised again once minizip has returned.
    std::exception_ptr deferred_;
};

}  // namespace corvella
