#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvella::cases {

// One quiz file name and the names it gives its page. The window (a click in its file list) and
// corvella-convert are both checked against this one table, so they cannot drift apart.
struct PageNameCase {
    const char* name;        // the row's name in test output
    std::string listedName;  // the file's name on disk, as bytes
    std::string title;       // the page's title, as bytes
    std::string pageName;    // the page's file name beside the quiz, as bytes
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const PageNameCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<PageNameCase>& PageNameCases() {
    static const std::vector<PageNameCase> cases = {
        {"ascii_mixed_case", "Quiz-Eg.txt", "QUIZ-EG", "quiz-eg.html"},
        {"several_dots_end_at_the_first", "unit.2.txt", "UNIT", "unit.html"},
        {"sharp_s_has_no_one_letter_capital",
         "Stra\xC3\x9F"
         "e.txt",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e.html"},
        {"dotted_capital_i_lowers_to_plain_i", "\xC4\xB0zmir.txt", "\xC4\xB0ZMIR", "izmir.html"},
        {"fi_ligature_keeps_its_case", "\xEF\xAC\x81nal.txt", "\xEF\xAC\x81NAL",
         "\xEF\xAC\x81nal.html"},
        {"capital_sigma_lowers_the_same_at_the_end", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3.txt",
         "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x83.html"},
        {"latin1_byte_after_utf8_letters_stays",
         "\xC3\x9C"
         "ber\xE9.txt",
         "\xC3\x9C"
         "BER\xE9",
         "\xC3\xBC"
         "ber\xE9.html"},
        {"latin1_name_changes_only_its_ascii_letters", "Caf\xE9-\xC9T\xC9.txt", "CAF\xE9-\xC9T\xC9",
         "caf\xE9-\xC9t\xC9.html"},
        {"only_a_dot_and_an_extension", ".txt", "", ".html"},
        {"no_dot_uses_the_whole_name", "Chapter7", "CHAPTER7", "chapter7.html"},
        {"spaces_around_the_name_are_dropped", "  Spaced Out.txt ", "SPACED OUT",
         "spaced out.html"},
    };
    return cases;
}

}  // namespace corvella::cases
