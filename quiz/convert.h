#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quiz/formats/report_words.h"
#include "quiz/formats/format_table.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/answer_label_set.h"
#include "quiz/model/grading_check.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

class SweptFolders;

struct ConversionRequest {
    std::string sourcePath;
    std::string targetPath;
    std::string title;
    std::string backgroundCode;
    std::string textCode;
    AnswerLabelSet answerLabels;
    bool toStandardOutput = false;  // write the page to standard output instead of targetPath
    LineEnds lineEnds = LineEnds::CrLfOrCr;
    // The rows of the format the quiz is read in and of the output; the conversion reads,
    // checks and writes by their steps.
    const FormatRow* source = &DefaultSource();  // a row the table reads
    const FormatRow* output = &DefaultOutput();  // a row the table writes
    std::string language = "en";             // the accessible page's language tag
    bool titleIsFileName = false;            // the title was made from the quiz's name, not typed
    // Asked before anything is written when the read left part of the quiz out (a question of
    // a type the quiz cannot hold, a picture), with what it left out at its lines; true to write
    // the rest. Without it the rest is written.
    std::function<bool(const std::vector<Finding>&)> confirmLeftOut = nullptr;
    WordList words = {};                     // the accessible page's words the teacher gives
    SweptFolders* sweptFolders = nullptr;    // the folders this run has cleared of leftovers
};

struct ConversionOutcome {
    enum class Kind {
        Empty,      // the quiz file holds nothing; nothing was read or written
        Converted,  // the page, or the output of another format, was written
        Cancelled,  // the caller declined to write a page the browser cannot grade, or a quiz
                    // the read left part of out
        Failed,     // nothing was written; `reason` names the file and why
    };
    Kind kind = Kind::Failed;
    std::string reason;
    int questionCount = 0;  // for Converted
    // For Failed: the quiz reads as incomplete because its lines seem to end with LF alone, so
    // reading it again with LineEnds::CrLfCrOrLf may convert it.
    bool linesSeemToEndWithLf = false;
    // For Failed: the lines of the source that do not fit its format, or whose texts the output
    // format cannot hold; `reason` then sums them up. An Aiken file's are the first
    // ProblemsShownPerFile of them, and `problemsLeftOut` counts the others.
    std::vector<Finding> problems;
    std::size_t problemsLeftOut = 0;
    // For Converted and Failed: what the read left out of the quiz, then each text that the
    // output holds otherwise than it was typed (a QTI 2.1 package drops the tags it does not
    // allow), at its line.
    // Each of `problems` (errors) and `warnings` names the source file, its line and, for a text
    // of the quiz the output holds otherwise or not at all, its question and answer.
    std::vector<Finding> warnings;
};

// Asked before a page is written whose grading will not work, or a quiz text whose page's
// grading would not; returns true to write it anyway.
using ConfirmUngradablePage = std::function<bool(const std::vector<Finding>&)>;

// Converts the quiz file at request.sourcePath, in its source format, into the page or another
// output format at request.targetPath, reading into `doc`. The output replaces the target by
// ReplaceFile (quiz/io/file_replace.h), so an existing file is replaced only by a complete new
// one. The source is read and closed before anything is written, so source and target may be
// the same file.
ConversionOutcome ConvertQuiz(const ConversionRequest& request, QuizDocument& doc,
                              const ConfirmUngradablePage& confirm);

// Why the settings of `request` would make its output hard to use, to be told before or as it
// is written, as the output's row warns of them: for the accessible page, text and background
// colours that contrast less than 4.5:1, naming both and the ratio. Nothing for settings that
// suit the output.
std::optional<std::string> SettingsWarning(const ConversionRequest& request);

}  // namespace corvella
