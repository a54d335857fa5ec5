#include "quiz/io/zip/zip_stream.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <memory>
#include <new>
#include <utility>

namespace corvella {

// libarchive calls back through C, which an exception must not cross.
struct ZipStreamOutput {
    static la_ssize_t Write(struct archive*, void* stream, const void* data, size_t size) {
        auto* self = static_cast<ZipStream*>(stream);
        try {
            if (!self->deliver(static_cast<const char*>(data), size)) return -1;
        } catch (...) {
            self->deferred_ = std::current_exception();
            return -1;
        }
        return static_cast<la_ssize_t>(size);
    }
};

ZipStream::ZipStream(OutputWriter& out) : out_(out), archive_(archive_write_new()) {
    if (archive_ == nullptr) throw std::bad_alloc();
    buffered_.reserve(BufferSize);
    // No blocking, so that the archive ends where its directory ends; no 64-bit extension, so
    // that every reader of zip reads it; deflate, named so that a changed default cannot change
    // the bytes.
    struct archive* zip = archive_.get();
    if (succeeded(archive_write_set_format_zip(zip)) &&
        succeeded(archive_write_set_bytes_per_block(zip, 0)) &&
        succeeded(archive_write_set_options(zip, "zip:compression=deflate,zip:!zip64"))) {
        succeeded(archive_write_open2(zip, this, nullptr, ZipStreamOutput::Write, nullptr,
                                      nullptr));
    }
}

ZipStream::~ZipStream() = default;

void ZipStream::FreeArchive::operator()(struct archive* archive) const {
    archive_write_free(archive);
}

void ZipStream::startFile(const std::string& name) {
    endFile();
    if (out_.failed()) return;
    std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                   archive_entry_free);
    if (!entry) throw std::bad_alloc();
    // No time at all is written as the earliest DOS date; a time given would be written in the
    // local time zone, and the bytes would change with it.
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    if (succeeded(archive_write_header(archive_.get(), entry.get()))) inFile_ = true;
    fileSize_ = 0;
}

ZipStream& ZipStream::writeBeyondBuffer(std::string_view text) {
    writeData(buffered_);
    buffered_.clear();
    if (text.size() >= BufferSize) {
        writeData(text);
    } else {
        buffered_.append(text);
    }
    return *this;
}

void ZipStream::writeData(std::string_view data) {
    if (!inFile_ || out_.failed() || data.empty()) return;
    fileSize_ += data.size();
    if (fileSize_ > ZipLimit) {
        out_.fail(EFBIG);
        return;
    }
    // The count written, or -1, where the other calls return a status.
    const la_ssize_t written = archive_write_data(archive_.get(), data.data(), data.size());
    succeeded(written < 0 ? ARCHIVE_FATAL : ARCHIVE_OK);
}

void ZipStream::endFile() {
    writeData(buffered_);
    buffered_.clear();
    if (inFile_ && !out_.failed()) succeeded(archive_write_finish_entry(archive_.get()));
    inFile_ = false;
}

void ZipStream::finish() {
    if (finished_) return;
    endFile();
    finished_ = true;
    if (!out_.failed()) succeeded(archive_write_close(archive_.get()));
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

bool ZipStream::succeeded(long result) {
    if (deferred_) std::rethrow_exception(std::exchange(deferred_, nullptr));
    // A warning leaves what it warns of written.
    if (result >= ARCHIVE_WARN) return true;
    // A failure of the output is in `out_` already; libarchive's own are named by its errno.
    if (out_.failed()) return false;
    const int error = archive_errno(archive_.get());
    if (error == ENOMEM) throw std::bad_alloc();
    out_.fail(error > 0 ? error : EIO);
    return false;
}

}  // namespace corvella
