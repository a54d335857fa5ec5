#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/format_table.h"

namespace corvella::fixtures {

// What reading a file in a format of the table came to, in the forms a test compares.
struct SourceReadOutcome {
    bool read = false;
    std::string quizText;               // when read: the quiz as Corvella's quiz text
    std::vector<std::string> problems;  // "LINE: reason", in the order given
    std::vector<std::string> warnings;  // likewise
    std::string reason;                 // when not read
};

// A row of a reader's table: a file's text and the quiz text it reads as, line by line.
struct SourceReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> quiz;
};

inline void PrintTo(const SourceReadCase& c, std::ostream* out) { *out << c.name; }

// A row of a reader's table of problems: a file's text and what the read says of it, line by
// line, each "LINE: reason".
struct SourceFindingCase {
    const char* name;
    std::string text;
    std::vector<std::string> findings;
};

inline void PrintTo(const SourceFindingCase& c, std::ostream* out) { *out << c.name; }

// Writes `bytes` to a file named `name` in a fresh folder and reads it in the format --from
// calls `format`.
SourceReadOutcome ReadAs(std::string_view format, const std::string& bytes,
                         const std::string& name = "quiz.txt");

// Expects `c`'s text, read in `format`, to give `c`'s quiz without a problem or a warning.
void ExpectReadsAsItsQuiz(std::string_view format, const SourceReadCase& c);

// The lines of `text` joined with CR LF, each ended by one: the quiz text a read should give.
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace corvella::fixtures
