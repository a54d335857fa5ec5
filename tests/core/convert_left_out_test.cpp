// A conversion whose read leaves part of the quiz out: asked first, and reported after.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quiz/convert.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::ReadBytes;
using fixtures::TemporaryFolder;
using fixtures::WriteBytes;

// A GIFT file of one essay question, which the quiz cannot hold, and one it can.
const std::string EssayAndChoice = "Explain.{}\n\nPick?{=a ~b}\n";

struct LeftOutRun {
    ConversionOutcome outcome;
    std::vector<std::vector<Finding>> asked;  // what each confirmation was shown
    bool written = false;
};

LeftOutRun ConvertGift(std::optional<bool> answer) {
    TemporaryFolder folder;
    WriteBytes(folder / "week.txt", EssayAndChoice);
    ConversionRequest request;
    request.sourcePath = folder / "week.txt";
    request.targetPath = folder / "week.quiz.txt";
    request.source = RowNamed("gift");
    request.output = RowNamed("quiz");
    LeftOutRun run;
    if (answer) {
        request.confirmLeftOut = [&run, answer](const std::vector<Finding>& leftOut) {
            run.asked.push_back(leftOut);
            return *answer;
        };
    }
    auto doc = std::make_unique<QuizDocument>();
    run.outcome = ConvertQuiz(request, *doc, {});
    run.written = std::filesystem::exists(request.targetPath);
    if (run.written) {
        EXPECT_EQ(ReadBytes(request.targetPath), "Pick?\r\n2 1\r\na\r\nb\r\n");
    }
    return run;
}

const std::string EssayWarning =
    "the question here is an essay question, which a Corvella quiz cannot hold; it is skipped";

TEST(ConvertLeftOut, AsksFirstAndWritesNothingWhenDeclined) {
    const LeftOutRun run = ConvertGift(false);
    EXPECT_EQ(run.outcome.kind, ConversionOutcome::Kind::Cancelled);
    ASSERT_EQ(run.asked.size(), 1u);
    ASSERT_EQ(run.asked[0].size(), 1u);
    EXPECT_EQ(run.asked[0][0].line, 1);
    EXPECT_EQ(run.asked[0][0].reason, EssayWarning);
    EXPECT_FALSE(run.written);
}

TEST(ConvertLeftOut, WritesTheRestAndReportsWhatWasLeftOut) {
    for (const std::optional<bool> answer : {std::optional<bool>(true), std::optional<bool>()}) {
        const LeftOutRun run = ConvertGift(answer);
        EXPECT_EQ(run.outcome.kind, ConversionOutcome::Kind::Converted);
        EXPECT_EQ(run.outcome.questionCount, 1);
        ASSERT_EQ(run.outcome.warnings.size(), 1u);
        EXPECT_EQ(run.outcome.warnings[0].line, 1);
        EXPECT_EQ(run.outcome.warnings[0].reason, EssayWarning);
        EXPECT_TRUE(run.written);
    }
}

}  // namespace
}  // namespace corvella
