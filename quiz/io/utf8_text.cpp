#include "quiz/io/utf8_text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <new>

namespace corvella {

namespace {

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    // Both conversions come with the C library, so opening one fails only for want of memory
    // to load it (glibc then says EINVAL): that is no fault of the text, and is reported as
    // running out of memory.
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) throw std::bad_alloc();
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`, appending to `out` when it is given. Returns the offset of the first
    // byte that does not convert, or `in.size()` when everything did.
    std::size_t convert(std::string_view in, std::string* out) {
        char* next = const_cast<char*>(in.data());
        std::size_t left = in.size();
        std::array<char, 4096> buffer;
        while (left > 0) {
            char* written = buffer.data();
            std::size_t room = buffer.size();
            const std::size_t result = iconv(descriptor_, &next, &left, &written, &room);
            if (out != nullptr) out->append(buffer.data(), written);
            // E2BIG only says the buffer is full; anything else stops at a byte that has no
            // character (EILSEQ) or at a sequence that the text cuts short (EINVAL).
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - left;
    }

private:
    iconv_t descriptor_;
};

}  // namespace

bool IsUtf8(std::string_view text) {
    // Decoding to UTF-32 rejects every ill-formed sequence; glibc's UTF-8 to UTF-8 passes some.
    Converter decoder("UTF-32LE", "UTF-8");
    return decoder.convert(text, nullptr) == text.size();
}

Windows1252Reading ReadWindows1252(std::string_view text) {
    Converter converter("UTF-8", "WINDOWS-1252");
    Windows1252Reading reading;
    const std::size_t convertedUpTo = converter.convert(text, &reading.utf8);
    reading.converted = convertedUpTo == text.size();
    if (!reading.converted) {
        reading.utf8.clear();
        reading.failedAt = convertedUpTo;
    }
    return reading;
}

}  // namespace corvella
