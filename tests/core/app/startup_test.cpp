#include "app/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "support/quiz_fixtures.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::ReadBytes;
using fixtures::SampleQuizBytes;
using fixtures::TemporaryFolder;
using fixtures::WorkingDirectoryScope;
using fixtures::WriteBytes;
using ::testing::HasSubstr;

TEST(StartUp, FillsEveryFieldWithItsDefault) {
    TemporaryFolder folder;
    WorkingDirectoryScope inFolder(folder.path());
    ConverterState state;

    StartUp(state);

    const char* letters[] = {"A)", "B)", "C)", "D)", "E)", "F)", "G)", "H)", "I)"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(state.AnswerLabels[k], letters[k]) << "label " << k;
    EXPECT_EQ(state.AnswerLabels[9], "");
    EXPECT_EQ(state.BGRedStep, 6);
    EXPECT_EQ(state.BGGreenStep, 6);
    EXPECT_EQ(state.BGBlueStep, 6);
    EXPECT_EQ(state.TxtRedStep, 1);
    EXPECT_EQ(state.TxtGreenStep, 1);
    EXPECT_EQ(state.TxtBlueStep, 1);
    EXPECT_EQ(state.BGRedValue, 255);
    EXPECT_EQ(state.BGGreenValue, 255);
    EXPECT_EQ(state.BGBlueValue, 255);
    EXPECT_EQ(state.TxtRedValue, 0);
    EXPECT_EQ(state.TxtGreenValue, 0);
    EXPECT_EQ(state.TxtBlueValue, 0);
    EXPECT_EQ(state.FaceClickCount, 0);
    EXPECT_EQ(state.LogoClickCount, 0);
    EXPECT_EQ(state.SourcePath, "");
    EXPECT_EQ(state.TargetPath, "quiz-eg.txt");
}

TEST(StartUp, WritesTheSampleQuizByteForByteIntoAnEmptyWorkingDirectory) {
    TemporaryFolder folder;
    WorkingDirectoryScope inFolder(folder.path());
    ConverterState state;

    const SampleQuizOutcome outcome = StartUp(state);

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::Written) << outcome.reason;
    EXPECT_EQ(fixtures::FolderEntries(folder.path()), std::set<std::string>{"quiz-eg.txt"});
    const std::string written = ReadBytes(folder.path() / "quiz-eg.txt");
    EXPECT_EQ(written.size(), 436u);
    EXPECT_EQ(written, SampleQuizBytes);
}

TEST(StartUp, WritesANewSampleInEachWorkingDirectoryItRunsFrom) {
    TemporaryFolder first;
    TemporaryFolder second;
    ConverterState state;
    {
        WorkingDirectoryScope inFirst(first.path());
        StartUp(state);
    }
    WorkingDirectoryScope inSecond(second.path());

    const SampleQuizOutcome outcome = StartUp(state);

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::Written) << outcome.reason;
    EXPECT_EQ(ReadBytes(second.path() / "quiz-eg.txt"), SampleQuizBytes);
    EXPECT_EQ(ReadBytes(first.path() / "quiz-eg.txt"), SampleQuizBytes);
}

struct ExistingSampleCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const ExistingSampleCase& c, std::ostream* out) { *out << c.name; }

class StartUpWithExistingSample : public ::testing::TestWithParam<ExistingSampleCase> {};

TEST_P(StartUpWithExistingSample, LeavesTheFileUntouched) {
    TemporaryFolder folder;
    WriteBytes(folder.path() / "quiz-eg.txt", GetParam().bytes);
    WorkingDirectoryScope inFolder(folder.path());
    ConverterState state;

    const SampleQuizOutcome outcome = StartUp(state);

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::AlreadyThere) << outcome.reason;
    EXPECT_EQ(ReadBytes(folder.path() / "quiz-eg.txt"), GetParam().bytes);
    EXPECT_EQ(state.TargetPath, "quiz-eg.txt");
    EXPECT_EQ(state.BGRedStep, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpWithExistingSample,
    ::testing::Values(
        ExistingSampleCase{"edited_by_the_user", "My own question?\r\n1 1\r\nYes\r\n"},
        ExistingSampleCase{"emptied", ""},
        ExistingSampleCase{"not_a_quiz", fixtures::Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR")},
        ExistingSampleCase{"the_sample_minus_its_last_line_end",
                           std::string(SampleQuizBytes.substr(0, SampleQuizBytes.size() - 2))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUpFailure, AFolderNamedLikeTheSampleIsReportedWithItsPathAndLeftAlone) {
    TemporaryFolder folder;
    const auto sampleFolder = folder.path() / "quiz-eg.txt";
    std::filesystem::create_directory(sampleFolder);
    WorkingDirectoryScope inFolder(folder.path());
    ConverterState state;

    const SampleQuizOutcome outcome = StartUp(state);

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason, HasSubstr(sampleFolder.string()));
    EXPECT_TRUE(std::filesystem::is_directory(sampleFolder));
    EXPECT_TRUE(std::filesystem::is_empty(sampleFolder));
    // Start-up goes on after the failure: the defaults are in place for the windows.
    EXPECT_EQ(state.TargetPath, "quiz-eg.txt");
    EXPECT_EQ(state.AnswerLabels[0], "A)");
}

TEST(StartUpFailure, AWorkingDirectoryThatNoLongerExistsIsReportedWithTheSampleName) {
    TemporaryFolder folder;
    const auto removed = folder.path() / "gone";
    std::filesystem::create_directory(removed);
    WorkingDirectoryScope inRemoved(removed);
    std::filesystem::remove(removed);
    ConverterState state;

    const SampleQuizOutcome outcome = StartUp(state);

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason, HasSubstr("quiz-eg.txt"));
    EXPECT_FALSE(outcome.reason.empty());
}

TEST(WriteSampleQuizFailure, AWriteThatStopsPartWayLeavesNoPartialSample) {
    TemporaryFolder folder;
    const std::string path = folder / "quiz-eg.txt";

    SampleQuizOutcome outcome;
    {
        fixtures::FileSizeLimit limit(100);
        outcome = WriteSampleQuiz(path);
    }

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason, HasSubstr(path));
    EXPECT_THAT(outcome.reason, HasSubstr(std::generic_category().message(EFBIG)));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(WriteSampleQuizFailure, APathBelowARegularFileIsReportedWithThePath) {
    TemporaryFolder folder;
    WriteBytes(folder.path() / "plain-file", "not a folder");
    const std::string path = folder / "plain-file/quiz-eg.txt";

    const SampleQuizOutcome outcome = WriteSampleQuiz(path);

    EXPECT_EQ(outcome.kind, SampleQuizOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason, HasSubstr(path));
    EXPECT_EQ(ReadBytes(folder.path() / "plain-file"), "not a folder");
}

}  // namespace
}  // namespace corvella
