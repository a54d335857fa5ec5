#include "quiz/io/zip/zip_stream.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

namespace corvella {

namespace {

// 1980-01-01 00:00:00 as a DOS date and time: date in the high half (year 0, month 1, day 1),
// time 0 in the low half. Given as such, minizip converts no local time.
constexpr uLong EarliestDosDate = (0u << 9 | 1u << 5 | 1u) << 16;
// Made on Unix (3) by version 2.0 of the format, so that readers take the mode below.
constexpr uLong MadeOnUnix = 3u << 8 | 20u;
// A regular file with mode 0644, in the high half of the external attributes as on Unix.
constexpr uLong RegularFile0644 = 0100644u << 16;
// General purpose flag bit 3: the checksum and sizes follow the data.
constexpr uLong SizesAfterData = 1u << 3;

}  // namespace

// minizip calls back through C, which an exception must not cross.
struct ZipStreamOutput {
    static ZipStream* Self(voidpf stream) { return static_cast<ZipStream*>(stream); }

    static voidpf Open(voidpf opaque, const void*, int) { return opaque; }
    static uLong Read(voidpf, voidpf, void*, uLong) { return 0; }
    static uLong Write(voidpf, voidpf stream, const void* data, uLong size) {
        try {
            return Self(stream)->write(static_cast<const char*>(data), size) ? size : 0;
        } catch (...) {
            Self(stream)->deferred_ = std::current_exception();
            return 0;
        }
    }
    static ZPOS64_T Tell(voidpf, voidpf stream) { return Self(stream)->archiveSize_; }
    static long Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
        try {
            return origin == ZLIB_FILEFUNC_SEEK_SET && Self(stream)->seek(offset) ? 0 : -1;
        } catch (...) {
            Self(stream)->deferred_ = std::current_exception();
            return -1;
        }
    }
    static int Close(voidpf, voidpf) { return 0; }
    static int Error(voidpf, voidpf stream) { return Self(stream)->out_.failed() ? 1 : 0; }
};

ZipStream::ZipStream(OutputWriter& out, unsigned deflateThreads)
    : out_(out), deflater_(deflateThreads) {
    buffered_.reserve(ChunkDeflater::BatchBytes);
    chunks_.reserve(ChunkDeflater::MostChunksInABatch);
    zlib_filefunc64_def output{};
    output.zopen64_file = ZipStreamOutput::Open;
    output.zread_file = ZipStreamOutput::Read;
    output.zwrite_file = ZipStreamOutput::Write;
    output.ztell64_file = ZipStreamOutput::Tell;
    output.zseek64_file = ZipStreamOutput::Seek;
    output.zclose_file = ZipStreamOutput::Close;
    output.zerror_file = ZipStreamOutput::Error;
    output.opaque = this;
    // Creating writes nothing yet; a null handle means minizip found no memory.
    zip_ = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &output);
    if (zip_ == nullptr) throw std::bad_alloc();
}

ZipStream::~ZipStream() {
    if (zip_ == nullptr) return;  // closed by finish()
    // Left unfinished, by a failure or an exception: free minizip's state, writing nothing.
    discarding_ = true;
    zipClose(zip_, nullptr);
}

void ZipStream::startFile(const std::string& name) {
    endFile();
    if (out_.failed()) return;
    namesAhead_.push_back(name);
    inFile_ = true;
    chunkedFile_ = false;
    fileSize_ = 0;
    openChunk(buffered_.size(), 0);
}

ZipStream& ZipStream::writeBeyondBuffer(std::string_view text) {
    while (inFile_ && !out_.failed()) {
        const std::size_t room = chunkEnd_ - buffered_.size();
        buffered_.append(text.substr(0, room));
        text.remove_prefix(std::min(room, text.size()));
        if (text.empty()) break;
        // A chunk is closed only once more follows, so a file's chunks end at multiples of the
        // chunk size however it was written, and its last one is the rest.
        if (buffered_.size() - chunkBegin_ - dictionary_ == ChunkDeflater::ChunkSize) {
            closeChunk(false);
            if (out_.failed()) break;
            pushBatch();
            // The chunk closed was the batch's last: its last 32 KiB are the next one's
            // dictionary.
            const std::string& pushed = deflater_.lastPushed();
            buffered_.append(pushed, pushed.size() - ChunkDeflater::DictionarySize,
                             ChunkDeflater::DictionarySize);
            openChunk(0, ChunkDeflater::DictionarySize);
        } else {
            // The batch is full before the chunk is: the chunk so far moves to the next batch,
            // which it begins.
            const std::size_t begin = chunkBegin_;
            const std::size_t dictionary = dictionary_;
            pushBatch();
            buffered_.append(deflater_.lastPushed(), begin, std::string::npos);
            openChunk(0, dictionary);
        }
    }
    return *this;
}

void ZipStream::openChunk(std::size_t begin, std::size_t dictionary) {
    chunkBegin_ = begin;
    dictionary_ = dictionary;
    chunkEnd_ = std::min(begin + dictionary + ChunkDeflater::ChunkSize, ChunkDeflater::BatchBytes);
}

void ZipStream::closeChunk(bool endsFile) {
    const std::size_t size = buffered_.size() - chunkBegin_ - dictionary_;
    fileSize_ += size;
    if (fileSize_ > ZipLimit) {
        out_.fail(EFBIG);
        return;
    }
    ChunkDeflater::Chunk chunk;
    chunk.begin = chunkBegin_;
    chunk.dictionary = dictionary_;
    chunk.size = size;
    chunk.startsFile = !chunkedFile_;
    chunk.endsFile = endsFile;
    chunks_.push_back(chunk);
    chunkedFile_ = true;
}

void ZipStream::pushBatch() {
    deflater_.push(buffered_, chunks_);
    while (deflater_.full()) writeOldestBatch();
}

void ZipStream::writeOldestBatch() {
    const ChunkDeflater::Batch& batch = deflater_.oldest();
    for (const ChunkDeflater::Chunk& chunk : batch.chunks) {
        if (chunk.startsFile) {
            const std::string name = std::move(namesAhead_.front());
            namesAhead_.pop_front();
            if (!out_.failed()) {
                zip_fileinfo info{};
                info.dosDate = EarliestDosDate;
                info.external_fa = RegularFile0644;
                fileStart_ = archiveSize_;
                // Raw: the data comes deflated, its checksum and size are given at the end. No
                // extra fields, no 64-bit extension: every reader of zip reads it.
                const int opened = zipOpenNewFileInZip4_64(
                    zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                    Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                    nullptr, 0, MadeOnUnix, SizesAfterData, 0);
                writingFile_ = succeeded(opened);
                writtenCrc_ = 0;
                writtenSize_ = 0;
            }
        }
        if (writingFile_ && chunk.failed) out_.fail(EIO);
        if (writingFile_ && !out_.failed()) {
            succeeded(zipWriteInFileInZip(zip_, batch.deflated.get() + chunk.deflatedBegin,
                                          static_cast<unsigned>(chunk.deflatedSize)));
            writtenCrc_ = static_cast<std::uint32_t>(
                crc32_combine(writtenCrc_, chunk.crc, static_cast<z_off_t>(chunk.size)));
            writtenSize_ += chunk.size;
        }
        if (chunk.endsFile) {
            if (writingFile_ && !out_.failed()) {
                succeeded(zipCloseFileInZipRaw64(zip_, writtenSize_, writtenCrc_));
            }
            writingFile_ = false;
        }
    }
    deflater_.release();
}

void ZipStream::endFile() {
    if (!inFile_) return;
    inFile_ = false;
    chunkEnd_ = buffered_.size();  // nothing is written outside a file
    if (out_.failed()) return;
    closeChunk(true);
    if (chunks_.size() == ChunkDeflater::MostChunksInABatch) pushBatch();
    chunkEnd_ = buffered_.size();
}

void ZipStream::finish() {
    if (finished_) return;
    endFile();
    if (!chunks_.empty() && !out_.failed()) pushBatch();
    while (!deflater_.empty()) writeOldestBatch();
    finished_ = true;
    if (out_.failed()) return;
    void* zip = std::exchange(zip_, nullptr);
    succeeded(zipClose(zip, nullptr));
}

bool ZipStream::write(const char* data, std::size_t size) {
    if (discarding_) return true;
    if (!catchingSizes_) return deliver(data, size);
    if (caught_ + size > DescriptorFields) {
        out_.fail(EIO);
        return false;
    }
    std::memcpy(descriptor_ + 4 + caught_, data, size);
    caught_ += size;
    return true;
}

// minizip seeks to exactly two places: into the local header of the file it ends, where the
// checksum and sizes sit, and back to the end. Any other seek is one a stream cannot follow.
bool ZipStream::seek(std::uint64_t offset) {
    if (discarding_) return true;
    if (!catchingSizes_ && writingFile_ && offset == fileStart_ + 14) {
        catchingSizes_ = true;
        caught_ = 0;
        return true;
    }
    if (offset == archiveSize_) {
        if (!catchingSizes_) return true;
        catchingSizes_ = false;
        if (caught_ == DescriptorFields) return deliver(descriptor_, DescriptorSize);
    }
    out_.fail(ESPIPE);
    return false;
}

bool ZipStream::deliver(const char* data, std::size_t size) {
    archiveSize_ += size;
    if (archiveSize_ > ZipLimit) {
        out_.fail(EFBIG);
        return false;
    }
    out_ << std::string_view(data, size);
    return !out_.failed();
}

bool ZipStream::succeeded(int result) {
    if (deferred_) std::rethrow_exception(std::exchange(deferred_, nullptr));
    if (result == ZIP_OK) return true;
    // A failure of the output is in `out_` already; minizip's own come from no memory.
    if (out_.failed()) return false;
    if (result == Z_MEM_ERROR || result == ZIP_INTERNALERROR) throw std::bad_alloc();
    out_.fail(EIO);
    return false;
}

}  // namespace corvella
