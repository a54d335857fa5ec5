#include "cli/utf8_case.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>

namespace corvella {

namespace {

class CaseChanger {
public:
    CaseChanger() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0))) {}
    ~CaseChanger() {
        if (utf8_ != static_cast<locale_t>(0)) freelocale(utf8_);
    }
    CaseChanger(const CaseChanger&) = delete;
    CaseChanger& operator=(const CaseChanger&) = delete;

    std::string Upper(const std::string& text) const { return Change(text, true); }
    std::string Lower(const std::string& text) const { return Change(text, false); }

private:
    std::string Change(const std::string& text, bool upper) const {
        std::string result;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 0;
            const char32_t c = Decode(text, i, length);
            if (length == 0) {  // not UTF-8: the byte stays as it is
                result += text[i++];
                continue;
            }
            Encode(Map(c, upper), result);
            i += length;
        }
        return result;
    }

    char32_t Map(char32_t c, bool upper) const {
        if (c < 0x80) {
            const int byte = static_cast<int>(c);
            return static_cast<char32_t>(upper ? std::toupper(byte) : std::tolower(byte));
        }
        if (utf8_ == static_cast<locale_t>(0)) return c;
        const auto wide = static_cast<wint_t>(c);
        return static_cast<char32_t>(upper ? towupper_l(wide, utf8_) : towlower_l(wide, utf8_));
    }

    // The character starting at text[at] and its length in bytes; length 0 when the bytes there
    // are no well-formed UTF-8.
    static char32_t Decode(const std::string& text, std::size_t at, std::size_t& length) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            length = 1;
            return lead;
        }
        std::size_t count = 0;
        char32_t c = 0;
        if ((lead & 0xE0) == 0xC0) {
            count = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            count = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            count = 4;
            c = lead & 0x07;
        } else {
            return 0;
        }
        if (at + count > text.size()) return 0;
        for (std::size_t k = 1; k < count; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80) return 0;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[count] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
        length = count;
        return c;
    }

    static void Encode(char32_t c, std::string& out) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    locale_t utf8_;
};

}  // namespace

std::string Utf8Upper(const std::string& text) {
    static const CaseChanger changer;
    return changer.Upper(text);
}

std::string Utf8Lower(const std::string& text) {
    static const CaseChanger changer;
    return changer.Lower(text);
}

}  // namespace corvella
