#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "quiz/io/output_writer.h"

struct archive;

namespace corvella {

// A zip archive written front to back into an OutputWriter, so that it can go to a file that is
// replaced only once complete, or down a pipe: every file's sizes and checksum follow its data
// (data descriptors), and nothing is ever sought back to. The bytes depend on the names and the
// contents alone: each file is dated 1980-01-01 00:00, the earliest date zip can hold, in every
// time zone, and owned by user and group 0 with mode 0644. Files are deflated.
//
// A failure (the writer's, or an archive beyond the 4 GiB that zip without its 64-bit
// extension holds, reported as EFBIG) is recorded in the OutputWriter, and everything after it
// is dropped. No memory raises std::bad_alloc.
class ZipStream {
public:
    explicit ZipStream(OutputWriter& out);
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;
    ~ZipStream();

    // Ends the file being written, if any, and begins the file `name` (a relative path with "/"
    // between its folders).
    void startFile(const std::string& name);

    ZipStream& operator<<(std::string_view text) {
        if (buffered_.size() + text.size() <= BufferSize) {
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
    // Deflate works best on pieces of some size, and the writers write many short ones.
    static constexpr std::size_t BufferSize = 1 << 16;
    // The largest size and offset zip's 32-bit fields hold.
    static constexpr std::uint64_t ZipLimit = 0xFFFFFFFFu;

    friend struct ZipStreamOutput;

    ZipStream& writeBeyondBuffer(std::string_view text);
    void writeData(std::string_view data);
    void endFile();
    // Where libarchive hands over the archive's bytes; false once they cannot be written.
    bool deliver(const char* data, std::size_t size);
    // Whether libarchive's `result` says all went well; otherwise records why in `out_`.
    bool succeeded(long result);

    struct FreeArchive {
        void operator()(struct archive* archive) const;
    };

    OutputWriter& out_;
    std::unique_ptr<struct archive, FreeArchive> archive_;
    std::string buffered_;
    bool inFile_ = false;
    bool finished_ = false;
    std::uint64_t fileSize_ = 0;     // bytes of the current file so far, before deflating
    std::uint64_t archiveSize_ = 0;  // bytes handed to `out_` so far
    // What went wrong inside a call from libarchive, raised again once libarchive has returned.
    std::exception_ptr deferred_;
};

}  // namespace corvella
