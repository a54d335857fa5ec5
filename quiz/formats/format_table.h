#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quiz/formats/page_words.h"
#include "quiz/formats/page_writer.h"
#include "quiz/formats/quiz_shape_check.h"
#include "quiz/formats/report_words.h"
#include "quiz/formats/source_read.h"
#include "quiz/io/line_reader.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Which of the table's formats a quiz is read from or written as: the value the command line
// and the window carry. Only the table names its formats, so that a format is its row; other
// code asks the row (RowOf, RowNamed) for what differs by format.
enum class Format : unsigned char;

struct OutputSettings {
    PageSettings page;            // the page's; Moodle XML takes the title as its category
    std::string language = "en";  // the accessible page's lang, a language tag
    std::string baseName;         // the quiz's base name, which the QTI packages' names come from
    WordList words = {};          // the teacher's words for the accessible page
};

// Reads the file at `path` into `doc`.
using ReadFormat = SourceRead (*)(const std::string& path, QuizDocument& doc, LineEnds lineEnds);
// Makes `doc` and `settings` ready to be written and lists every text the format cannot hold;
// adds to `warnings` each text it will hold otherwise than it was typed.
using PrepareFormat = std::vector<Finding> (*)(QuizDocument& doc, OutputSettings& settings,
                                               std::vector<Finding>& warnings);
using WriteFormat = void (*)(OutputWriter& out, const QuizDocument& doc,
                             const OutputSettings& settings);
// Why `settings` would make the output hard to use, to be told before it is written; nothing
// when they suit it.
using WarnOfSettings = std::optional<std::string> (*)(const OutputSettings& settings);

// How the warnings of the questions a page cannot grade speak of a format's output.
enum class GradingWords {
    PageMadeFromIt,  // "a page made from the GIFT file cannot grade question 3: ..."
    ItsOwn,          // "the page cannot grade question 3: ...": it is the page that grades
    EveryQuestion,   // it grades every question, and says how it grades the doubtful ones
};

// Which of the page's settings a format writes; the command line refuses the others rather
// than drop them unseen.
struct UsedSettings {
    bool title = false;     // the page's title, Moodle XML's category, a QTI assessment's title
    bool colours = false;   // the background and text colours
    bool labels = false;    // the answer labels, Moodle XML's answer numbering
    bool language = false;  // the accessible page's language tag
};

// One row of the table: what a format is called and how it is read and written. Adding a
// format is adding its row and the files of its reader or writer.
struct FormatRow {
    Format format;
    std::string_view name;          // its name after --to: "moodle-xml"; empty for a style
                                    // of the page that only --style names
    std::string_view style;         // its name after --style, for a style of the page:
                                    // "classic", "accessible"; empty for the other formats
    std::string_view fileKind;      // how a message names a file written in it: "Moodle XML file"
    std::string_view sourceKind;    // how a message names a file read in it: "quiz file"
    std::string_view sentenceName;  // its name in a sentence: "the page", "Moodle XML"
    // What the window's menu of outputs offers it as; empty for a format it does not offer.
    std::string_view menuLabel;
    // The end of the file name that says the format, so that every output says what it is and
    // the quiz text never takes the name of the quiz it is made from.
    std::string_view extension;
    UsedSettings uses;  // what it takes of the page's settings when written
    // What it asks of the quiz's shape when written; every format but the page refuses a quiz
    // without questions, the learning platforms' also a question that is no multiple choice.
    QuizNeeds needs;
    ReadFormat read;        // nullptr for a format that is only written
    PrepareFormat prepare;  // nullptr for a format that holds any quiz as it is
    WriteFormat write;      // nullptr for a format that is only read
    // What the window's menu offers for reading the chosen file in it: "Read as GIFT"; empty
    // for a format that is only written.
    std::string_view readLabel;
    // Its line in the command line's list of formats, after its name: "Moodle's GIFT".
    std::string_view helpLine;
    // What the manual page says of it in the list of --to's formats, in roff, without the ";"
    // or "." the list ends it with; empty for a format --to does not name.
    std::string_view manualEntry = {};
    // What the manual page says of how --from reads it, in roff, the sentences that follow
    // "--from NAME "; empty for the quiz text, which is read by default, and for what is not read.
    std::string_view readManualEntry = {};
    GradingWords grading = GradingWords::PageMadeFromIt;
    WarnOfSettings warn = nullptr;  // nullptr for a format any settings suit
    // --check reports what each line reads as, not only its problems.
    bool checksEveryLine = false;
};

// The table's rows, in the order the command line lists them after its default:
//     for (const FormatRow& row : FormatTable()) ...
class FormatTable {
public:
    const FormatRow* begin() const;
    const FormatRow* end() const;
};

// The row of `format`.
const FormatRow& RowOf(Format format);

// The row that --to, --from or --style calls `name` ("gift", "classic", "accessible"); nullptr
// when none does.
const FormatRow* RowNamed(std::string_view name);

// What is read when no format is named: Corvella's quiz text.
const FormatRow& DefaultSource();
// What is written when no format is named: the classic page.
const FormatRow& DefaultOutput();

// Makes `doc` and `settings` ready to be written as `row`: the checks of the quiz's shape
// that the row's `needs` asks for, then the row's own preparation. Returns every problem
// found, in the order of the quiz; `doc` is written only when there is none. Adds to
// `warnings` what the preparation warns of.
std::vector<Finding> PrepareToWrite(const FormatRow& row, QuizDocument& doc,
                                    OutputSettings& settings, std::vector<Finding>& warnings);

// How a message names a file written in the format: "page", "GIFT file", "quiz text file".
inline std::string_view FileKind(Format format) { return RowOf(format).fileKind; }

// ".html", ".gift.txt", ".aiken.txt", ".xml", ".quiz.txt", ".qti.zip", ".qti21.zip".
inline std::string_view FormatExtension(Format format) { return RowOf(format).extension; }

}  // namespace corvella
