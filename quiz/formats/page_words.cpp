#include "quiz/formats/page_words.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "quiz/formats/built_in_words.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

constexpr std::string_view Keys[PageWordCount] = {
    "directions_label", "directions", "end",    "grade",      "confirm", "yes", "no",
    "correct",          "incorrect",  "result", "marks_note",
};

// The languages of page_words/, each named as its speakers name it.
const std::vector<BuiltInLanguage> Languages = {
    {"en", "English"},
    {"ar", "العربية (Arabic)"},
    {"de", "Deutsch (German)"},
    {"es", "Español (Spanish)"},
    {"fa", "فارسی (Persian)"},
    {"fr", "Français (French)"},
    {"he", "עברית (Hebrew)"},
    {"hi", "हिन्दी (Hindi)"},
    {"it", "Italiano (Italian)"},
    {"ja", "日本語 (Japanese)"},
    {"ko", "한국어 (Korean)"},
    {"nl", "Nederlands (Dutch)"},
    {"pl", "Polski (Polish)"},
    {"pt", "Português do Brasil (Portuguese, Brazil)"},
    {"pt-PT", "Português de Portugal (Portuguese, Portugal)"},
    {"ru", "Русский (Russian)"},
    {"tr", "Türkçe (Turkish)"},
    {"uk", "Українська (Ukrainian)"},
    {"zh-Hans", "简体中文 (Chinese, Simplified)"},
    {"zh-Hant", "繁體中文 (Chinese, Traditional)"},
};

bool SameTag(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string_view> BuiltInTag(std::string_view tag) {
    for (const BuiltInLanguage& language : Languages) {
        if (SameTag(language.tag, tag)) return language.tag;
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::size_t> KeyIndex(std::string_view key) {
    const auto found = std::find(std::begin(Keys), std::end(Keys), key);
    if (found == std::end(Keys)) return std::nullopt;
    return static_cast<std::size_t>(found - std::begin(Keys));
}

// Why a result's words name a place that is not one of ResultPlaces; empty when they do not.
std::string UnknownPlace(std::string_view value) {
    for (std::size_t open = value.find('{'); open != std::string_view::npos;
         open = value.find('{', open + 1)) {
        const std::size_t close = value.find('}', open);
        const std::string_view place = value.substr(
            open, close == std::string_view::npos ? std::string_view::npos : close - open + 1);
        if (std::find(std::begin(ResultPlaces), std::end(ResultPlaces), place) ==
            std::end(ResultPlaces)) {
            return "the result names " + QuotedText(std::string(place)) +
                   ", which is none of {right}, {total} and {score}";
        }
    }
    return {};
}

// A reading that stops at `line`, for `reason`.
WordListReading Refused(int line, std::string reason) {
    WordListReading reading;
    reading.problem = {line, std::move(reason)};
    return reading;
}

}  // namespace

std::string_view PageWordKey(PageWord word) { return Keys[static_cast<std::size_t>(word)]; }

WordListReading ReadWordList(std::string_view text) {
    if (StartsWithByteOrderMark(text)) text.remove_prefix(Utf8ByteOrderMark.size());
    WordListReading reading;
    int number = 0;
    while (!text.empty()) {
        ++number;
        // A line ends at CR LF, LF or CR alone, as the quiz file's lines may.
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        const bool crLf = end != std::string_view::npos && text.compare(end, 2, "\r\n") == 0;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + (crLf ? 2 : 1));

        if (!IsUtf8(line)) return Refused(number, "the line is not UTF-8");
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            return Refused(number, "the line is not key = value");
        }
        const std::string key(Trimmed(content.substr(0, equals)));
        const std::string_view value = Trimmed(content.substr(equals + 1));
        const std::optional<std::size_t> index = KeyIndex(key);
        if (!index) {
            return Refused(number, QuotedText(key) + " is not a key of the page's words");
        }
        if (value.empty()) return Refused(number, QuotedText(key) + " has no words");
        if (reading.words[*index]) {
            return Refused(number, QuotedText(key) + " is given a second time");
        }
        if (*index == static_cast<std::size_t>(PageWord::Result)) {
            if (std::string place = UnknownPlace(value); !place.empty()) {
                return Refused(number, std::move(place));
            }
        }
        reading.words[*index] = std::string(value);
    }
    return reading;
}

WordListReading ReadWordsFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return Refused(0, std::strerror(errno));
    std::string text;
    char block[8192];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    // A folder opens, and fails at the first read.
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) return Refused(0, std::strerror(error));
    return ReadWordList(text);
}

const std::vector<BuiltInLanguage>& BuiltInLanguages() { return Languages; }

WordList BuiltInWords(std::string_view tag) {
    for (std::size_t k = 0; k < BuiltInWordsFileCount; ++k) {
        if (BuiltInWordsFiles[k].tag == tag) return ReadWordList(BuiltInWordsFiles[k].text).words;
    }
    return {};
}

std::optional<std::string_view> WordsLanguageOf(std::string_view tag) {
    for (std::string_view shorter = tag; !shorter.empty();) {
        if (auto found = BuiltInTag(shorter)) return found;
        const std::size_t hyphen = shorter.rfind('-');
        shorter = shorter.substr(0, hyphen == std::string_view::npos ? 0 : hyphen);
    }
    // ICU's likely subtags give the script a tag leaves out: zh-TW is written in Hant.
    const std::string text(tag);
    char locale[ULOC_FULLNAME_CAPACITY];
    char likely[ULOC_FULLNAME_CAPACITY];
    char language[ULOC_LANG_CAPACITY];
    char script[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(text.c_str(), locale, sizeof locale, nullptr, &status);
    uloc_addLikelySubtags(locale, likely, sizeof likely, &status);
    uloc_getLanguage(likely, language, sizeof language, &status);
    uloc_getScript(likely, script, sizeof script, &status);
    if (U_FAILURE(status) || script[0] == '\0') return std::nullopt;
    return BuiltInTag(std::string(language) + "-" + script);
}

PageWords ResolvePageWords(std::string_view tag, const WordList& teacher) {
    const std::optional<std::string_view> language = WordsLanguageOf(tag);
    const WordList own = language ? BuiltInWords(*language) : WordList{};
    const WordList english = BuiltInWords("en");
    PageWords words;
    for (std::size_t k = 0; k < PageWordCount; ++k) {
        words[k] = teacher[k] ? *teacher[k] : own[k] ? *own[k] : english[k].value_or("");
    }
    return words;
}

}  // namespace corvella
