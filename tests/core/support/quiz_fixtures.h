#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quiz/finding/finding.h"
#include "quiz/formats/page_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"
#include "tests/support/sample_quiz.h"

namespace corvella::fixtures {

// A string of every byte of a literal, NUL characters included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// The bytes that `write` gives the OutputWriter it is called with.
template <typename Write>
std::string Written(Write write) {
    std::string bytes;
    OutputWriter out(bytes);
    write(out);
    return bytes;
}

// The page that WriteQuizPage writes for `doc` with `settings`.
inline std::string WritePage(const QuizDocument& doc, const PageSettings& settings) {
    return Written([&](OutputWriter& out) { WriteQuizPage(out, doc, settings); });
}

// The page of the sample quiz, built by hand line by line from the page's layout.
std::string GoldenSamplePage();

// One question as a test states it; its answer count is the number of answers listed.
struct QuestionFixture {
    std::string text;
    int correctIndex = 0;
    std::vector<std::string> answers;
};

// A document on the heap (it is too large for the stack), holding exactly `questions`.
std::unique_ptr<QuizDocument> MakeDocument(const std::vector<QuestionFixture>& questions);

// The two questions of the sample quiz.
std::vector<QuestionFixture> SampleQuestions();

// The settings of the sample conversion: title QUIZ-EG, white on black text, letter labels.
PageSettings SamplePageSettings();

// Reads `text` as a quiz into `doc`, its lines ending as `lineEnds` says.
QuizReadResult ReadText(const std::string& text, QuizDocument& doc,
                        LineEnds lineEnds = LineEnds::CrLfOrCr);

// The questions of `doc`, 1 to QuestionCount, in the form the tests state them.
std::vector<QuestionFixture> QuestionsOf(const QuizDocument& doc);

// The findings of a check or a preparation, apart by how bad they are.
struct FindingsBySeverity {
    std::vector<Finding> errors;
    std::vector<Finding> warnings;
    std::vector<Finding> notes;
};
FindingsBySeverity BySeverity(std::vector<Finding> findings);

bool operator==(const QuestionFixture& a, const QuestionFixture& b);
void PrintTo(const QuestionFixture& question, std::ostream* out);

}  // namespace corvella::fixtures
