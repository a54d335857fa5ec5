#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quiz/formats/format_table.h"
#include "quiz/formats/page_words.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/answer_labels.h"

namespace corvella {

// The --output value that sends the page to standard output.
inline constexpr const char* StandardOutputPath = "-";

// What one run of corvella-convert is asked to do.
struct CommandLine {
    enum class Mode { Convert, Check, Help, Version };
    Mode mode = Mode::Convert;
    std::vector<std::string> files;
    std::optional<std::string> title;           // one file only
    std::optional<std::string> outputPath;      // one file only; StandardOutputPath for stdout
    std::optional<std::string> backgroundCode;  // six hexadecimal digits, upper case
    std::optional<std::string> textCode;        // six hexadecimal digits, upper case
    std::optional<AnswerLabelStyle> labelStyle;
    LineEnds lineEnds = LineEnds::CrLfOrCr;  // --lf: a lone LF ends a line too
    std::optional<Format> outputFormat;      // --to; the page when not given
    std::optional<Format> sourceFormat;      // --from; the quiz text when not given
    std::optional<Format> pageStyle;         // --style; the classic page when not given
    std::optional<std::string> language;     // --lang, a language tag; "en" when not given
    std::optional<std::string> wordsPath;    // --words, the accessible page's words file
    WordList words;                          // the words read from that file
};

// What the run writes: the --to format, or for the page (the default) the --style chosen.
Format OutputFormatOf(const CommandLine& line);

struct CommandLineParse {
    CommandLine commandLine;
    std::string usageError;  // empty when the arguments make sense
};

// Parses the arguments after the program name by getopt_long's conventions. Options may come
// before, between or after the files, as "--name VALUE" or "--name=VALUE", abbreviated to any
// start that names one option; "-h" is "--help"; "--" makes every later argument a file.
CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments);

// The text that --help prints.
std::string UsageText();

// The command forms that a usage error prints after its reason.
std::string ShortUsageText();

// What corvella-convert prints for a usage error: the reason, the command forms and where to
// find the options.
std::string UsageErrorText(const std::string& usageError);

// Added to the report of a quiz whose lines seem to end with LF alone, read without --lf.
std::string LfOptionHint();

}  // namespace corvella
