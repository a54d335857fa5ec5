#include "quiz/formats/text_direction.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace corvella {

namespace {

// The languages written right to left, and the scripts that are.
constexpr std::string_view RightToLeftLanguages[] = {"ar", "he", "fa", "ur", "yi",
                                                     "ps", "sd", "ug", "dv", "ckb"};
constexpr std::string_view RightToLeftScripts[] = {"arab", "hebr", "syrc", "thaa",
                                                   "nkoo", "adlm", "rohg"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

template <std::size_t N>
bool Holds(const std::string_view (&table)[N], const std::string& entry) {
    return std::find(std::begin(table), std::end(table), entry) != std::end(table);
}

}  // namespace

bool IsRightToLeft(std::string_view tag) {
    const std::string lowered = Lowered(tag);
    const std::string_view text = lowered;
    const std::size_t end = text.find('-');
    const std::string language(text.substr(0, end));
    // After the language may come up to three extended language subtags of three letters, then
    // the script, the only subtag of four letters before the variants.
    std::size_t start = end;
    while (start != std::string_view::npos) {
        const std::size_t next = text.find('-', start + 1);
        const std::string_view subtag = text.substr(start + 1, next - start - 1);
        if (subtag.size() == 4 && IsLetters(subtag)) {
            return Holds(RightToLeftScripts, std::string(subtag));
        }
        if (subtag.size() != 3 || !IsLetters(subtag)) break;
        start = next;
    }
    return Holds(RightToLeftLanguages, language);
}

}  // namespace corvella
