#include "support/quiz_fixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "quiz/model/answer_labels.h"
#include "tests/support/files.h"

namespace corvella::fixtures {

std::string GoldenSamplePage() { return ReadBytes(CORVELLA_GOLDEN_DIR "/quiz-eg.html"); }

std::unique_ptr<QuizDocument> MakeDocument(const std::vector<QuestionFixture>& questions) {
    auto doc = std::make_unique<QuizDocument>();
    doc->QuestionCount = static_cast<std::int16_t>(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const std::size_t q = i + 1;
        doc->QuestionText[q] = questions[i].text;
        doc->AnswerCount[q] = static_cast<std::int16_t>(questions[i].answers.size());
        doc->CorrectIndex[q] = static_cast<std::int16_t>(questions[i].correctIndex);
        for (std::size_t a = 0; a < questions[i].answers.size(); ++a) {
            doc->AnswerText[q][a + 1] = questions[i].answers[a];
        }
    }
    return doc;
}

std::vector<QuestionFixture> SampleQuestions() {
    return {
        {"How many psychologists does it take to decide where to go to lunch?",
         2,
         {"Three or more (as if they could ever agree on anything).",
          "Two (one makes a suggestion, the other complains about it).",
          "One (they basically starve in groups of two or more).",
          "Zero (they don't eat lunches)."}},
        {"Bread lasts longer in the freezer than in the fridge.",
         0,
         {"True (but it gets stale in there).",
          "False (it gets moldy the same rate no matter where it is)."}},
    };
}

PageSettings SamplePageSettings() {
    return {"QUIZ-EG", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)};
}

QuizReadResult ReadText(const std::string& text, QuizDocument& doc, LineEnds lineEnds) {
    std::istringstream in(text);
    return ReadQuiz(in, doc, nullptr, lineEnds);
}

std::vector<QuestionFixture> QuestionsOf(const QuizDocument& doc) {
    std::vector<QuestionFixture> questions;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        QuestionFixture question{doc.QuestionText[q], doc.CorrectIndex[q], {}};
        for (int a = 1; a <= doc.AnswerCount[q]; ++a)
            question.answers.push_back(doc.AnswerText[q][a]);
        questions.push_back(question);
    }
    return questions;
}

FindingsBySeverity BySeverity(std::vector<Finding> findings) {
    FindingsBySeverity apart;
    for (Finding& finding : findings) {
        std::vector<Finding>& kind = finding.severity == Severity::Error     ? apart.errors
                                     : finding.severity == Severity::Warning ? apart.warnings
                                                                             : apart.notes;
        kind.push_back(std::move(finding));
    }
    return apart;
}

bool operator==(const QuestionFixture& a, const QuestionFixture& b) {
    return a.text == b.text && a.correctIndex == b.correctIndex && a.answers == b.answers;
}

void PrintTo(const QuestionFixture& question, std::ostream* out) {
    *out << "{text " << ::testing::PrintToString(question.text) << ", correct index "
         << question.correctIndex << ", answers " << ::testing::PrintToString(question.answers)
         << "}";
}

}  // namespace corvella::fixtures
