#pragma once

#include <string>
#include <string_view>

#include "quiz/formats/export_problem.h"
#include "quiz/formats/page_writer.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// What a quiz is written as.
enum class OutputFormat { Page, Gift, Aiken, MoodleXml, QuizText };

// What a quiz is read from.
enum class SourceFormat { QuizText, Aiken };

// How a message names a file of the format: "page", "GIFT file", "quiz text file" (the quiz
// the conversion reads is the "quiz file").
std::string_view FileKind(OutputFormat format);

// The format's name in a sentence: "the page", "GIFT", "Moodle XML".
std::string_view FormatName(OutputFormat format);

// The end of a file name that says the format: ".html", ".gift.txt", ".aiken.txt", ".xml",
// ".quiz.txt", so that every output says what it is and the quiz text never takes the name of
// the quiz it is made from.
std::string_view FormatExtension(OutputFormat format);

struct OutputSettings {
    PageSettings page;            // the page's; Moodle XML takes the title as its category
    std::string answerNumbering;  // Moodle XML's answer labels: "ABCD", "123" or "none"
};

// Makes `doc` and `settings` ready for `format` (in UTF-8 for GIFT, Aiken and Moodle XML) and
// lists every text the format cannot hold. Nothing may be written while the list is not empty.
ExportProblems PrepareForFormat(OutputFormat format, QuizDocument& doc, OutputSettings& settings);

// Writes `doc` in `format`.
void WriteInFormat(OutputWriter& out, OutputFormat format, const QuizDocument& doc,
                   const OutputSettings& settings);

}  // namespace corvella
