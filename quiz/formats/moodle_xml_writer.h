#pragma once

#include <string>

#include "quiz/formats/report_words.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/answer_label_set.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

struct MoodleXmlSettings {
    std::string category;         // the quiz's title; no category is written when it is empty
    std::string answerNumbering;  // Moodle's name for the answer labels: "ABCD", "123", "none"
};

// Moodle's name for the page's answer labels: "123" for numbers, "none" for dashes, "ABCD"
// for letters and for any other labels.
std::string MoodleAnswerNumbering(const AnswerLabelSet& labels);

// The texts, and the category, that XML cannot hold: a control character other than tab, line
// feed and carriage return, or U+FFFE and U+FFFF. The texts must be UTF-8 already.
std::vector<Finding> FindMoodleXmlProblems(const QuizDocument& doc, const std::string& category);

// Writes `doc` as Moodle XML in UTF-8: the category, then one single-answer multichoice
// question per question, named "Question N", fraction 100 on the correct answer and 0 on the
// others, texts in CDATA with format html, the answers in the quiz's order. Every line ends
// with CR LF.
void WriteMoodleXml(OutputWriter& out, const QuizDocument& doc, const MoodleXmlSettings& settings);

}  // namespace corvella
