#include "quiz/formats/language_tag.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <string>

namespace corvella {

bool IsLanguageTag(std::string_view tag) {
    // ICU reads a tag as far as it is well formed, and says how far that was. Its reading also
    // takes "_" for "-", which a lang attribute does not, so the characters are checked first.
    const bool plain = std::all_of(tag.begin(), tag.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
    if (tag.empty() || !plain) return false;
    const std::string text(tag);
    char locale[ULOC_FULLNAME_CAPACITY];
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(text.c_str(), locale, sizeof locale, &parsed, &status);
    return U_SUCCESS(status) && parsed == static_cast<int32_t>(text.size());
}

}  // namespace corvella
