// Every format the table both writes and reads gives back the quiz it was written from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "quiz/convert.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::ReadBytes;
using fixtures::TemporaryFolder;
using fixtures::WriteBytes;

// A quiz in canonical quiz text for each such format, holding what its writer must escape or
// spell out so that its reader takes it back as typed.
const std::map<std::string_view, std::string> RoundTripQuizzes = {
    {"gift",
     "Is 1 = 1 {really}?\r\n3 2\r\nno ~ never\r\nyes: it is\r\n#maybe\r\n"
     "Which <b>one</b> -> here?\r\n2 1\r\na\\b\r\nc\r\n"},
    {"aiken",
     "Capital of France?\r\n3 3\r\nBerlin\r\nMadrid\r\nParis\r\n"
     "Two and two?\r\n2 1\r\nfour\r\nfive\r\n"},
    {"quiz", "Which?\r\n3 3\r\nred\r\ngreen\r\nblue\r\nOnly one?\r\n1 1\r\nyes\r\n"},
};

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
        const auto quiz = RoundTripQuizzes.find(row.name);
        ASSERT_NE(quiz, RoundTripQuizzes.end())
            << row.sentenceName << " is written and read but has no round-trip quiz here";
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
