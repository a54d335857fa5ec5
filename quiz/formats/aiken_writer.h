#pragma once

#include "quiz/formats/report_words.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Every text and question that Aiken cannot hold so that its readers read back the same quiz:
// a text holding a line feed, an empty answer, a question of one character or one that reads
// as an answer or "ANSWER:" line, a text with white space at its ends that Aiken's readers or
// other platforms' remove. The table of formats refuses a question that is no multiple choice.
std::vector<Finding> FindAikenProblems(const QuizDocument& doc);

// Writes `doc` in Moodle's Aiken format: the question on one line, its answers as "A. ...",
// then "ANSWER: X"; a blank line parts the questions. Every line ends with CR LF. Call it only
// for a document that PrepareToWrite (quiz/formats/format_table.h) finds nothing in.
void WriteAiken(OutputWriter& out, const QuizDocument& doc);

}  // namespace corvella
