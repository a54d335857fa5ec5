#include "quiz/io/output_writer.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace corvella {

OutputWriter::OutputWriter(int fd) : fd_(fd), buffer_(new char[BufferSize]) {}

OutputWriter::OutputWriter(std::string& bytes) : bytes_(&bytes) {}

// Whatever is still buffered is dropped: the owner decides whether a file is finished by
// calling flush(), and a writer abandoned by an exception must not write on.
OutputWriter::~OutputWriter() = default;

// The buffer is filled to the brim before it is written, so every write but the last is a whole
// block: a file system writes whole blocks markedly faster than blocks split across two writes.
OutputWriter& OutputWriter::writeBeyondBuffer(std::string_view text) {
    if (error_ != 0) return *this;
    if (bytes_ != nullptr) {
        bytes_->append(text);
        handedOn_ += text.size();
        return *this;
    }
    const std::uint64_t accepted = size() + text.size();
    const std::size_t room = BufferSize - buffered_;
    std::memcpy(buffer_.get() + buffered_, text.data(), room);
    buffered_ = BufferSize;
    text.remove_prefix(room);
    flush();
    const std::size_t wholeBlocks = text.size() / BufferSize * BufferSize;
    writeToDescriptor(text.data(), wholeBlocks);
    text.remove_prefix(wholeBlocks);
    if (error_ == 0) {
        std::memcpy(buffer_.get(), text.data(), text.size());
        buffered_ = text.size();
    }
    // Everything is accepted, whether written, buffered or dropped after a failure.
    handedOn_ = accepted - buffered_;
    return *this;
}

std::size_t OutputPiece::DecimalDigits(std::int64_t number, char (&digits)[20]) {
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return static_cast<std::size_t>(end - digits);
}

bool OutputWriter::flush() {
    if (bytes_ == nullptr && error_ == 0 && buffered_ > 0) {
        writeToDescriptor(buffer_.get(), buffered_);
    }
    handedOn_ += buffered_;
    buffered_ = 0;
    return error_ == 0;
}

void OutputWriter::writeToDescriptor(const char* data, std::size_t length) {
    while (length > 0 && error_ == 0) {
        const ssize_t written = ::write(fd_, data, length);
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
        } else if (written == 0) {
            error_ = EIO;
        } else {
            data += written;
            length -= static_cast<std::size_t>(written);
        }
    }
}

}  // namespace corvella
