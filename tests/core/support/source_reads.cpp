#include "support/source_reads.h"

#include <gtest/gtest.h>

#include <memory>

#include "quiz/formats/quiz_text_writer.h"
#include "quiz/io/output_writer.h"
#include "tests/support/files.h"

namespace corvella::fixtures {

namespace {

std::vector<std::string> Numbered(const std::vector<Finding>& problems) {
    std::vector<std::string> lines;
    for (const Finding& problem : problems) {
        lines.push_back(std::to_string(problem.line) + ": " + problem.reason);
    }
    return lines;
}

}  // namespace

SourceReadOutcome ReadAs(std::string_view format, const std::string& bytes,
                         const std::string& name) {
    TemporaryFolder folder;
    const std::string path = folder / name;
    WriteBytes(path, bytes);
    auto doc = std::make_unique<QuizDocument>();
    SourceRead read = RowNamed(format)->read(path, *doc, LineEnds::CrLfOrCr);
    SourceReadOutcome outcome;
    outcome.read = read.read;
    outcome.problems = Numbered(read.problems);
    outcome.warnings = Numbered(read.warnings);
    outcome.reason = read.reason;
    if (read.read) {
        OutputWriter out(outcome.quizText);
        WriteQuizText(out, *doc);
        out.flush();
    }
    return outcome;
}

void ExpectReadsAsItsQuiz(std::string_view format, const SourceReadCase& c) {
    const SourceReadOutcome outcome = ReadAs(format, c.text);
    ASSERT_TRUE(outcome.read) << outcome.reason << "\n" << testing::PrintToString(outcome.problems);
    EXPECT_EQ(outcome.warnings, std::vector<std::string>{});
    EXPECT_EQ(outcome.quizText, CrLfLines(c.quiz));
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace corvella::fixtures
