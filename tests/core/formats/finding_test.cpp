#include "quiz/formats/finding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quiz/convert.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

struct LineCase {
    const char* name;
    Finding finding;
    std::string line;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class FindingLines : public ::testing::TestWithParam<LineCase> {};

// The terminal's form, which the window's messages share: the file escaped as every message
// names it, the line only when there is one, the severity only when it is more than a note.
TEST_P(FindingLines, ReadAsEditorsLinkThem) {
    EXPECT_EQ(FindingLine(GetParam().finding), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Severities, FindingLines,
    ::testing::Values(
        LineCase{"error_at_a_line", {3, "too few answers", Severity::Error, 1, 0, "q.txt"},
                 "q.txt:3: error: too few answers"},
        LineCase{"warning_of_the_file", {0, "low contrast", Severity::Warning, 0, 0, "q.txt"},
                 "q.txt: warning: low contrast"},
        LineCase{"note", {2, "question 1", Severity::Note, 0, 0, "q.txt"}, "q.txt:2: question 1"},
        LineCase{"escaped_name",
                 {1, "empty", Severity::Error, 0, 0, "a\nb\x1b[31m.txt"},
                 "a\\nb\\x1B[31m.txt:1: error: empty"}),
    [](const auto& info) { return std::string(info.param.name); });

using fixtures::TemporaryFolder;
using fixtures::WriteBytes;

// What the conversion knows of a refused text it says: the file, the line, and the question
// and answer of the quiz, so that a caller can point at the text itself.
TEST(ConversionFindings, NameTheFileTheLineTheQuestionAndTheAnswer) {
    TemporaryFolder folder;
    WriteBytes(folder / "week.txt", "Fine?\r\n2 1\r\na\r\nb\r\nEmpty?\r\n2 1\r\nx\r\n\r\n");
    ConversionRequest request;
    request.sourcePath = folder / "week.txt";
    request.targetPath = folder / "week.gift.txt";
    request.output = RowNamed("gift");
    auto doc = std::make_unique<QuizDocument>();
    const ConversionOutcome outcome = ConvertQuiz(request, *doc, {});
    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Failed);
    ASSERT_EQ(outcome.problems.size(), 1u);
    const Finding& empty = outcome.problems[0];
    EXPECT_EQ(empty.file, request.sourcePath);
    EXPECT_EQ(empty.line, 8);
    EXPECT_EQ(empty.question, 2);
    EXPECT_EQ(empty.answer, 2);
    EXPECT_EQ(empty.severity, Severity::Error);
}

// The read's own findings name the file and stand as warnings when the rest is written.
TEST(ConversionFindings, MarkWhatTheReadLeftOutAsWarningsOfTheFile) {
    TemporaryFolder folder;
    WriteBytes(folder / "week.gift", "Explain.{}\n\nPick?{=a ~b}\n");
    ConversionRequest request;
    request.sourcePath = folder / "week.gift";
    request.targetPath = folder / "week.quiz.txt";
    request.source = RowNamed("gift");
    request.output = RowNamed("quiz");
    auto doc = std::make_unique<QuizDocument>();
    const ConversionOutcome outcome = ConvertQuiz(request, *doc, {});
    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Converted) << outcome.reason;
    ASSERT_EQ(outcome.warnings.size(), 1u);
    EXPECT_EQ(outcome.warnings[0].severity, Severity::Warning);
    EXPECT_EQ(outcome.warnings[0].file, request.sourcePath);
    EXPECT_EQ(outcome.warnings[0].line, 1);
}

}  // namespace
}  // namespace corvella
