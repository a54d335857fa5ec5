#include "quiz/formats/quiz_text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/quiz_fixtures.h"
#include "support/round_trip_quizzes.h"

namespace corvella {
namespace {

// The quiz the round-trip test writes in this format and reads back, holding what the writer
// must escape or spell out so that the reader takes it back as typed.
const fixtures::RoundTripQuiz QuizTextRoundTrip(
    "quiz",
    "Which?\r\n3 3\r\nred\r\ngreen\r\nblue\r\nOnly one?\r\n1 1\r\nyes\r\n");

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
