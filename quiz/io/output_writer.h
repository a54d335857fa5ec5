#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace corvella {

// One piece of what goes out: a text as it stands, one character, or a whole number in plain
// decimal with a minus sign when negative, its digits held in the piece itself.
class OutputPiece {
public:
    OutputPiece(std::string_view text) : text_(text.data()), size_(text.size()) {}
    OutputPiece(const char* text) : OutputPiece(std::string_view(text)) {}
    OutputPiece(char c) : size_(1) { digits_[0] = c; }
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> &&
                                                           !std::is_same_v<Number, char> &&
                                                           !std::is_same_v<Number, bool>>>
    OutputPiece(Number number) : size_(DecimalDigits(static_cast<std::int64_t>(number), digits_)) {}
    // Copying would leave a number's view pointing into the piece copied from.
    OutputPiece(const OutputPiece&) = delete;
    OutputPiece& operator=(const OutputPiece&) = delete;

    const char* data() const { return text_ != nullptr ? text_ : digits_; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data(), size_}; }

private:
    // Writes `number` into `digits`; returns how many characters it took.
    static std::size_t DecimalDigits(std::int64_t number, char (&digits)[20]);

    const char* text_ = nullptr;  // null when the piece's characters are in digits_
    std::size_t size_ = 0;
    char digits_[20];
};

// A buffered writer whose every write is checked. It writes either to an open file descriptor,
// in blocks, or onto the end of a string. The first failure is recorded and everything after it
// is dropped, so a writer can run to its end and be asked once whether all of it arrived.
// Writers of whole files (pages, exports) take an OutputWriter& and never see the file itself.
class OutputWriter {
public:
    // Writes to `fd`, which stays open: the owner of the descriptor closes it.
    explicit OutputWriter(int fd);
    // Appends to `bytes`; fails only when the string cannot grow (std::bad_alloc is thrown).
    explicit OutputWriter(std::string& bytes);
    OutputWriter(const OutputWriter&) = delete;
    OutputWriter& operator=(const OutputWriter&) = delete;
    ~OutputWriter();

    // The common case, a piece that fits the buffer, stays inline: a page is many short pieces.
    OutputWriter& operator<<(std::string_view text) {
        if (buffered_ + text.size() <= BufferSize && bytes_ == nullptr && error_ == 0) {
            std::memcpy(buffer_.get() + buffered_, text.data(), text.size());
            buffered_ += text.size();
            return *this;
        }
        return writeBeyondBuffer(text);
    }
    OutputWriter& operator<<(const char* text) { return *this << std::string_view(text); }
    OutputWriter& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // Whole numbers in plain decimal, with a minus sign when negative.
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> &&
                                                           !std::is_same_v<Number, char> &&
                                                           !std::is_same_v<Number, bool>>>
    OutputWriter& operator<<(Number number) {
        return *this << OutputPiece(number).view();
    }

    // The pieces one after another. Where they all fit the buffer, as the pieces of a line do,
    // they are copied at once and the buffer's length changes once: counted piece by piece,
    // it is stored and loaded again around every copy, since a copy into the buffer could
    // change any byte.
    template <typename... Pieces,
              typename = std::enable_if_t<(std::is_same_v<Pieces, OutputPiece> && ...)>>
    [[gnu::always_inline]] void write(const Pieces&... pieces) {
        const std::size_t total = (pieces.size() + ...);
        if (buffered_ + total <= BufferSize && bytes_ == nullptr && error_ == 0) {
            char* at = buffer_.get() + buffered_;
            ((std::memcpy(at, pieces.data(), pieces.size()), at += pieces.size()), ...);
            buffered_ += total;
            return;
        }
        (*this << ... << pieces.view());
    }

    // Hands everything buffered to the descriptor. Returns false once anything has failed.
    bool flush();

    // Records a failure found by what writes through this writer, such as an archive that
    // outgrows its format, so that the owner sees it as it sees a failed write. The first
    // failure stays; everything after it is dropped.
    void fail(int error) {
        if (error_ == 0) error_ = error;
    }

    bool failed() const { return error_ != 0; }
    // The errno value of the first failure, 0 while none.
    int error() const { return error_; }
    // Bytes accepted so far, written or still buffered.
    std::uint64_t size() const { return handedOn_ + buffered_; }

private:
    // Large enough that a write system call carries many page lines, small enough to stay cheap.
    static constexpr std::size_t BufferSize = 1 << 16;

    OutputWriter& writeBeyondBuffer(std::string_view text);
    void writeToDescriptor(const char* data, std::size_t length);

    int fd_ = -1;
    std::string* bytes_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t buffered_ = 0;
    std::uint64_t handedOn_ = 0;  // accepted bytes no longer in the buffer
    int error_ = 0;
};

}  // namespace corvella
