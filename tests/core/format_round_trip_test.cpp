// Every format the table both writes and reads gives back the quiz it was written from: the
// quiz its own test file gives (support/round_trip_quizzes.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "quiz/convert.h"
#include "support/round_trip_quizzes.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::ReadBytes;
using fixtures::RoundTripQuizzes;
using fixtures::TemporaryFolder;
using fixtures::WriteBytes;

ConversionOutcome Convert(const std::string& from, const FormatRow& source, const std::string& to,
                          const FormatRow& output) {
    ConversionRequest request;
    request.sourcePath = from;
    request.targetPath = to;
    request.source = &source;
    request.output = &output;
    auto doc = std::make_unique<QuizDocument>();
    return ConvertQuiz(request, *doc, {});
}

TEST(FormatRoundTrip, EveryFormatWrittenAndReadGivesBackItsQuiz) {
    for (const FormatRow& row : FormatTable()) {
        if (!row.read || !row.write) continue;
        SCOPED_TRACE(std::string(row.name));
        const auto quiz = RoundTripQuizzes().find(row.name);
        ASSERT_NE(quiz, RoundTripQuizzes().end())
            << row.sentenceName << " is written and read but its test gives no RoundTripQuiz";
        TemporaryFolder folder;
        WriteBytes(folder / "quiz.txt", quiz->second);
        const std::string written = folder / ("written" + std::string(row.extension));
        ASSERT_EQ(Convert(folder / "quiz.txt", DefaultSource(), written, row).kind,
                  ConversionOutcome::Kind::Converted);
        const ConversionOutcome back =
            Convert(written, row, folder / "back.quiz.txt", *RowNamed("quiz"));
        ASSERT_EQ(back.kind, ConversionOutcome::Kind::Converted) << back.reason;
        EXPECT_TRUE(back.warnings.empty());
        EXPECT_EQ(ReadBytes(folder / "back.quiz.txt"), quiz->second);
    }
}

}  // namespace
}  // namespace corvella
