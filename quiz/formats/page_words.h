#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/finding/finding.h"

namespace corvella {

// The words the accessible page writes of its own, around the teacher's quiz. Each has a key,
// the name a words file gives it ("grade = Grade my Quiz!").
enum class PageWord {
    DirectionsLabel,  // directions_label: "Directions:"
    Directions,       // directions: what the student is to do
    EndOfQuiz,        // end: the heading after the last question
    Grade,            // grade: the grading button
    Confirm,          // confirm: the question asked before grading
    Yes,              // yes: the answer that grades
    No,               // no: the answer that goes back to the quiz
    Correct,          // correct: the mark of a question answered right, "C correct"
    Incorrect,        // incorrect: the mark of any other question, "X incorrect"
    Result,           // result: "{right} of {total} right: {score}%"
    MarksNote,        // marks_note: what the marks mean
};

inline constexpr std::size_t PageWordCount = 11;

// "directions_label", "grade", ...: the key of `word` in a words file.
std::string_view PageWordKey(PageWord word);

// The places a result names, each written as its {name} in the result's words.
inline constexpr std::string_view ResultPlaces[] = {"{right}", "{total}", "{score}"};

// Some of the words, as a words file gives them; a word it does not give is empty.
using WordList = std::array<std::optional<std::string>, PageWordCount>;

// Every word, in one language, or in one language where it has them and another's otherwise.
using PageWords = std::array<std::string, PageWordCount>;

inline const std::string& WordOf(const PageWords& words, PageWord word) {
    return words[static_cast<std::size_t>(word)];
}

// A words file read: its words, or the first line that is not one and why.
struct WordListReading {
    WordList words;
    // What is wrong with the first line that is not sound (counted from 1), or with the file at
    // line 0; no reason when every line is sound.
    Finding problem;
    bool ok() const { return problem.reason.empty(); }
};

// Reads the text of a words file: UTF-8 (a byte-order mark at its start is skipped), one
// "key = value" a line (ended by CR LF, LF or CR), spaces and tabs around both trimmed; a line
// that is empty or starts with "#" says nothing. Each key of PageWordKey at most once, each
// value not empty; a result names only the places of ResultPlaces.
WordListReading ReadWordList(std::string_view text);

// Reads the words file at `path`, as ReadWordList does; a file that cannot be read gives the
// system's reason at line 0.
WordListReading ReadWordsFile(const std::string& path);

// A language the program carries the words of: its tag and its name in itself.
struct BuiltInLanguage {
    std::string_view tag;   // "en", "pt-PT", "zh-Hant"
    std::string_view name;  // "English", "Português (Portugal)"
};

// Every language the program carries, English first, then by tag.
const std::vector<BuiltInLanguage>& BuiltInLanguages();

// The words of a built-in language as its words file gives them; all empty for another tag.
WordList BuiltInWords(std::string_view tag);

// The built-in language whose words a page in `tag` takes: the tag itself, or the tag with its
// last subtags taken off one by one (pt-BR gives pt, zh-Hant-TW gives zh-Hant), or the language
// and script the tag most likely means (zh-TW gives zh-Hant, zh gives zh-Hans); case does not
// count. Nothing when none fits.
std::optional<std::string_view> WordsLanguageOf(std::string_view tag);

// The page's words: each of `teacher`'s, then each of the language WordsLanguageOf finds, then
// English.
PageWords ResolvePageWords(std::string_view tag, const WordList& teacher);

}  // namespace corvella
