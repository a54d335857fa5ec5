#include "quiz/formats/quiz_text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::QuestionsOf;

std::string QuizText(const QuizDocument& doc) {
    return fixtures::Written([&](OutputWriter& out) { WriteQuizText(out, doc); });
}

TEST(QuizTextWriter, WritesTheSampleBackByteForByte) {
    auto doc = MakeDocument({});
    ASSERT_EQ(fixtures::ReadText(std::string(fixtures::SampleQuizBytes), *doc).status,
              ReadStatus::Complete);
    EXPECT_EQ(QuizText(*doc), fixtures::SampleQuizBytes);
}

TEST(QuizTextWriter, WritesWhatTheReaderReadsBackAsTheSameQuestions) {
    // No answers and no correct answer, a correct answer past the last, a lone LF and a tab,
    // which the format keeps, and nine answers.
    const std::vector<QuestionFixture> questions{
        {"None", -1, {}},
        {"Past", 4, {"a", "b"}},
        {"one\ntwo\t", 0, {"\ta", "b\n"}},
        {"Nine", 8, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}}};

    const std::string text = QuizText(*MakeDocument(questions));
    auto readBack = MakeDocument({});

    EXPECT_EQ(fixtures::ReadText(text, *readBack).status, ReadStatus::Complete);
    EXPECT_EQ(QuestionsOf(*readBack), questions);
    EXPECT_EQ(text.substr(0, 18), "None\r\n0 0\r\nPast\r\n2");
}

}  // namespace
}  // namespace corvella
