#include "quiz/convert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "quiz/formats/qti/qti12_writer.h"
#include "quiz/formats/qti/qti21_writer.h"
#include "quiz/model/answer_labels.h"
#include "support/quiz_fixtures.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::FolderEntries;
using fixtures::GoldenSamplePage;
using fixtures::ReadBytes;
using fixtures::SampleQuizBytes;
using fixtures::WithLfLineEnds;
using fixtures::WriteBytes;
using fixtures::Written;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Entries = std::set<std::string>;

const std::string OldPage = "<HTML>an earlier page that must survive</HTML>\r\n";

int OpenFileCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

class ConvertQuizTest : public ::testing::Test {
protected:
    ConversionRequest Request(const std::string& source, const std::string& target) const {
        return {source,   target,   "QUIZ-EG",
                "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)};
    }

    // Answers every confirmation with `answer` and keeps what it was asked.
    ConfirmUngradablePage Confirm(bool answer) {
        return [this, answer](const std::vector<Finding>& problems) {
            confirmations.push_back(problems);
            return answer;
        };
    }

    ConversionOutcome Convert(const ConversionRequest& request, bool confirmAnswer = true) {
        const int openBefore = OpenFileCount();
        ConversionOutcome outcome = ConvertQuiz(request, *doc, Confirm(confirmAnswer));
        EXPECT_EQ(OpenFileCount(), openBefore) << "a file was left open";
        return outcome;
    }

    fixtures::TemporaryFolder folder;
    std::unique_ptr<QuizDocument> doc = fixtures::MakeDocument({});
    std::vector<std::vector<Finding>> confirmations;
};

TEST_F(ConvertQuizTest, SampleQuizBecomesTheGoldenPage) {
    WriteBytes(folder / "quiz-eg.txt", std::string(SampleQuizBytes));

    const ConversionOutcome outcome =
        Convert(Request(folder / "quiz-eg.txt", folder / "quiz-eg.html"));

    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Converted) << outcome.reason;
    EXPECT_EQ(outcome.questionCount, 2);
    EXPECT_TRUE(ReadBytes(folder / "quiz-eg.html") == GoldenSamplePage());
    EXPECT_EQ(ReadBytes(folder / "quiz-eg.txt"), SampleQuizBytes);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz-eg.html", "quiz-eg.txt"}));
    EXPECT_TRUE(confirmations.empty());
}

TEST_F(ConvertQuizTest, ALongerExistingPageIsReplacedWhole) {
    WriteBytes(folder / "quiz-eg.txt", std::string(SampleQuizBytes));
    WriteBytes(folder / "quiz-eg.html", std::string(10000, 'x'));

    const ConversionOutcome outcome =
        Convert(Request(folder / "quiz-eg.txt", folder / "quiz-eg.html"));

    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Converted) << outcome.reason;
    EXPECT_TRUE(ReadBytes(folder / "quiz-eg.html") == GoldenSamplePage());
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz-eg.html", "quiz-eg.txt"}));
}

TEST_F(ConvertQuizTest, SourceAndTargetTheSameFileIsReadWholeThenReplaced) {
    const std::string path = folder / "quiz-eg.html";
    WriteBytes(path, std::string(SampleQuizBytes));

    const ConversionOutcome outcome = Convert(Request(path, path));

    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Converted) << outcome.reason;
    EXPECT_EQ(outcome.questionCount, 2);
    EXPECT_TRUE(ReadBytes(path) == GoldenSamplePage());
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz-eg.html"}));
}

TEST_F(ConvertQuizTest, AnEmptyFileWritesNothingAndKeepsAnExistingPage) {
    WriteBytes(folder / "empty.txt", "");
    WriteBytes(folder / "empty.html", OldPage);

    const ConversionOutcome outcome = Convert(Request(folder / "empty.txt", folder / "empty.html"));

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Empty);
    EXPECT_EQ(ReadBytes(folder / "empty.html"), OldPage);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"empty.html", "empty.txt"}));
    EXPECT_TRUE(confirmations.empty());
}

TEST_F(ConvertQuizTest, AnEmptyFileCreatesNoPage) {
    WriteBytes(folder / "empty.txt", "");

    const ConversionOutcome outcome = Convert(Request(folder / "empty.txt", folder / "empty.html"));

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Empty);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"empty.txt"}));
}

// Files whose length the system does not tell are read, and reported by what they hold: the
// command line of this test and its status are one incomplete question each.
TEST_F(ConvertQuizTest, AFileThatTellsNoLengthIsReadForWhatItHolds) {
    for (const char* path : {"/proc/self/cmdline", "/proc/self/status"}) {
        SCOPED_TRACE(path);
        const ConversionOutcome outcome = Convert(Request(path, folder / "proc.html"));

        EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Failed);
        EXPECT_THAT(outcome.reason,
                    HasSubstr("The quiz file \"" + std::string(path) +
                              "\" was not converted. Question 1 is incomplete"));
        EXPECT_EQ(FolderEntries(folder.path()), Entries{});
    }
}

struct BlankFileCase {
    const char* name;
    const char* bytes;
};

void PrintTo(const BlankFileCase& c, std::ostream* out) { *out << c.name; }

class ConvertQuizWithoutQuestions : public ConvertQuizTest,
                                    public ::testing::WithParamInterface<BlankFileCase> {};

// Such a file is not empty: it gives a page without questions, once the user agrees to a page
// whose score cannot be computed.
TEST_P(ConvertQuizWithoutQuestions, AsksThenWritesThePageWithoutQuestions) {
    WriteBytes(folder / "blank.txt", GetParam().bytes);

    const ConversionOutcome outcome = Convert(Request(folder / "blank.txt", folder / "blank.html"));

    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Converted) << outcome.reason;
    EXPECT_EQ(outcome.questionCount, 0);
    ASSERT_EQ(confirmations.size(), 1u);
    ASSERT_EQ(confirmations[0].size(), 1u);
    EXPECT_EQ(confirmations[0][0].question, 0);
    EXPECT_EQ(ReadBytes(folder / "blank.html"),
              fixtures::WritePage(*fixtures::MakeDocument({}), fixtures::SamplePageSettings()));
}

INSTANTIATE_TEST_SUITE_P(Files, ConvertQuizWithoutQuestions,
                         ::testing::Values(BlankFileCase{"only_a_line_end", "\r\n"},
                                           BlankFileCase{"only_spaces", "     "},
                                           BlankFileCase{"ending_line_first",
                                                         "\r\nQuestion after the end\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConvertQuizTest, DecliningAnUngradablePageWritesNothing) {
    WriteBytes(folder / "quiz.txt", "Q1\r\n2 1\r\na\r\nb\r\nQ2\r\n1 1\r\nonly\r\n");
    WriteBytes(folder / "quiz.html", OldPage);

    const ConversionOutcome outcome =
        Convert(Request(folder / "quiz.txt", folder / "quiz.html"), false);

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Cancelled);
    ASSERT_EQ(confirmations.size(), 1u);
    ASSERT_FALSE(confirmations[0].empty());
    EXPECT_EQ(confirmations[0][0].question, 2);
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), OldPage);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz.html", "quiz.txt"}));
}

TEST_F(ConvertQuizTest, AcceptingAnUngradablePageWritesItUnchanged) {
    WriteBytes(folder / "quiz.txt", "Q1\r\n2 1\r\na\r\nb\r\nQ2\r\n1 1\r\nonly\r\n");

    const ConversionOutcome outcome =
        Convert(Request(folder / "quiz.txt", folder / "quiz.html"), true);

    ASSERT_EQ(outcome.kind, ConversionOutcome::Kind::Converted) << outcome.reason;
    EXPECT_EQ(outcome.questionCount, 2);
    EXPECT_EQ(confirmations.size(), 1u);
    auto expectedDoc = fixtures::MakeDocument({{"Q1", 0, {"a", "b"}}, {"Q2", 0, {"only"}}});
    EXPECT_EQ(ReadBytes(folder / "quiz.html"),
              fixtures::WritePage(*expectedDoc, fixtures::SamplePageSettings()));
}

// A conversion that fails: how the folder is prepared, which path the reason must name, and what
// the folder must hold afterwards (an earlier page at quiz.html is always there to survive).
struct FailureCase {
    const char* name;
    std::string sourceBytes;  // written to quiz.txt
    const char* source;       // relative to the folder
    const char* target;
    const char* namedInReason;  // relative to the folder, or a text the reason must hold
    bool nameIsPath;
    int systemError = 0;  // when set, the reason must carry the system's text for it
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ConvertQuizFailure : public ConvertQuizTest,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConvertQuizFailure, WritesNothingAndNamesTheCause) {
    const FailureCase& c = GetParam();
    WriteBytes(folder / "quiz.txt", c.sourceBytes);
    WriteBytes(folder / "quiz.html", OldPage);
    WriteBytes(folder / "plain-file", "a file, not a folder");
    std::filesystem::create_directory(folder.path() / "a folder");
    // A pipe with no writer: opening it to read would wait for ever.
    ASSERT_EQ(mkfifo((folder / "a pipe").c_str(), 0600), 0);
    const Entries before = FolderEntries(folder.path());

    const ConversionOutcome outcome = Convert(Request(folder / c.source, folder / c.target));

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason,
                HasSubstr(c.nameIsPath ? folder / c.namedInReason : c.namedInReason));
    if (c.systemError != 0) {
        EXPECT_THAT(outcome.reason, HasSubstr(std::generic_category().message(c.systemError)));
    }
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), OldPage);
    EXPECT_EQ(FolderEntries(folder.path()), before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "a folder"));
    EXPECT_EQ(ReadBytes(folder / "plain-file"), "a file, not a folder");
    EXPECT_TRUE(confirmations.empty());
}

const std::string SampleText(SampleQuizBytes);

std::string OverCapacityQuiz() {
    std::string text;
    for (int q = 1; q <= 1001; ++q) text += "Q\r\n0\r\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertQuizFailure,
    ::testing::Values(
        FailureCase{"missing_source", SampleText, "missing.txt", "quiz.html", "missing.txt", true,
                    ENOENT},
        FailureCase{"source_is_a_folder", SampleText, "a folder", "quiz.html", "a folder", true},
        FailureCase{"source_is_a_pipe", SampleText, "a pipe", "quiz.html", "a pipe", true},
        FailureCase{"target_below_a_regular_file", SampleText, "quiz.txt", "plain-file/quiz.html",
                    "plain-file/quiz.html", true, ENOTDIR},
        FailureCase{"target_in_a_missing_folder", SampleText, "quiz.txt", "missing/quiz.html",
                    "missing/quiz.html", true, ENOENT},
        FailureCase{"target_is_a_folder", SampleText, "quiz.txt", "a folder", "a folder", true},
        FailureCase{"incomplete_last_question", SampleText + "Third?\r\n", "quiz.txt", "quiz.html",
                    "line 12", false},
        FailureCase{"more_than_a_thousand_questions", OverCapacityQuiz(), "quiz.txt", "quiz.html",
                    "line 2001", false},
        // It opens, but its bytes cannot be read.
        FailureCase{"source_cannot_be_read", SampleText, "/proc/self/mem", "quiz.html",
                    "The quiz file \"/proc/self/mem\" could not be read", false, EIO}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConvertQuizTest, ReasonOfAQuizErrorNamesTheQuizFile) {
    WriteBytes(folder / "quiz.txt", "Q\r\n");

    const ConversionOutcome outcome = Convert(Request(folder / "quiz.txt", folder / "quiz.html"));

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason, HasSubstr(folder / "quiz.txt"));
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz.txt"}));
}

// An Aiken file that cannot be read is called an Aiken file, as every other message of its
// read calls it, whichever way the read fails.
TEST_F(ConvertQuizTest, AnAikenSourceThatCannotBeReadIsNamedAsAnAikenFile) {
    std::filesystem::create_directory(folder.path() / "a folder");
    for (const char* source : {"missing.txt", "a folder"}) {
        ConversionRequest request = Request(folder / source, folder / "quiz.html");
        request.source = RowNamed("aiken");

        const ConversionOutcome outcome = Convert(request);

        EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Failed) << source;
        EXPECT_THAT(outcome.reason, HasSubstr("The Aiken file \"" + folder / source + "\""));
    }
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"a folder"}));
}

TEST_F(ConvertQuizTest, AnLfOnlyQuizFailsSayingSoUnlessLfEndsLines) {
    WriteBytes(folder / "quiz-eg.txt", WithLfLineEnds(SampleText));
    WriteBytes(folder / "quiz-eg.html", OldPage);
    ConversionRequest request = Request(folder / "quiz-eg.txt", folder / "quiz-eg.html");

    const ConversionOutcome asGiven = Convert(request);

    EXPECT_EQ(asGiven.kind, ConversionOutcome::Kind::Failed);
    EXPECT_TRUE(asGiven.linesSeemToEndWithLf);
    EXPECT_EQ(ReadBytes(folder / "quiz-eg.html"), OldPage);

    request.lineEnds = LineEnds::CrLfCrOrLf;
    const ConversionOutcome atLf = Convert(request);

    ASSERT_EQ(atLf.kind, ConversionOutcome::Kind::Converted) << atLf.reason;
    EXPECT_EQ(atLf.questionCount, 2);
    EXPECT_TRUE(ReadBytes(folder / "quiz-eg.html") == GoldenSamplePage());
    EXPECT_EQ(ReadBytes(folder / "quiz-eg.txt"), WithLfLineEnds(SampleText));
}

TEST_F(ConvertQuizTest, OtherIncompleteQuizzesAreNotTakenForLfOnly) {
    WriteBytes(folder / "quiz.txt", SampleText + "Third?\r\n");

    const ConversionOutcome outcome = Convert(Request(folder / "quiz.txt", folder / "quiz.html"));

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Failed);
    EXPECT_FALSE(outcome.linesSeemToEndWithLf);
}

TEST_F(ConvertQuizTest, APageThatCannotBeWrittenToTheEndLeavesTheOldPageAndNoTemporaryFile) {
    WriteBytes(folder / "quiz-eg.txt", std::string(SampleQuizBytes));
    WriteBytes(folder / "quiz-eg.html", OldPage);

    ConversionOutcome outcome;
    {
        fixtures::FileSizeLimit limit(1000);  // the page is 3242 bytes
        outcome = ConvertQuiz(Request(folder / "quiz-eg.txt", folder / "quiz-eg.html"), *doc,
                              Confirm(true));
    }

    EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::Failed);
    EXPECT_THAT(outcome.reason, HasSubstr(folder / "quiz-eg.html"));
    EXPECT_THAT(outcome.reason, HasSubstr(std::generic_category().message(EFBIG)));
    EXPECT_EQ(ReadBytes(folder / "quiz-eg.html"), OldPage);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz-eg.html", "quiz-eg.txt"}));
}

// A package is the writer's bytes for the quiz, titled as asked (in UTF-8, as the package is)
// and named inside after the quiz's base name, its case and spaces kept for the identifier to
// make; what the package holds otherwise than typed comes back as warnings at their lines.
TEST_F(ConvertQuizTest, AQtiPackageIsTheWritersOwnAndItsWarningsStandAtTheirLines) {
    const std::string quiz = "Mind <u>this</u>?\r\n2 1\r\nyes\r\nno\r\n";
    WriteBytes(folder / "Week 1.txt", quiz);
    const auto expected = fixtures::MakeDocument({{"Mind <u>this</u>?", 0, {"yes", "no"}}});
    const QtiSettings settings{"Caf\xC3\xA9", "Week 1"};
    // QTI 2.1 writes its texts as prepared, without the tags it cannot hold.
    const auto expected21 = fixtures::MakeDocument({{"Mind this?", 0, {"yes", "no"}}});

    ConversionRequest request = Request(folder / "Week 1.txt", folder / "week 1.qti.zip");
    request.title = "Caf\xE9";  // Windows-1252
    request.output = RowNamed("qti");
    const ConversionOutcome qti12 = Convert(request);
    request.targetPath = folder / "week 1.qti21.zip";
    request.output = RowNamed("qti21");
    const ConversionOutcome qti21 = Convert(request);

    ASSERT_EQ(qti12.kind, ConversionOutcome::Kind::Converted) << qti12.reason;
    EXPECT_EQ(ReadBytes(folder / "week 1.qti.zip"),
              Written([&](OutputWriter& out) { WriteQti12Package(out, *expected, settings); }));
    EXPECT_THAT(qti12.warnings, IsEmpty());
    ASSERT_EQ(qti21.kind, ConversionOutcome::Kind::Converted) << qti21.reason;
    EXPECT_EQ(ReadBytes(folder / "week 1.qti21.zip"),
              Written([&](OutputWriter& out) { WriteQti21Package(out, *expected21, settings); }));
    EXPECT_THAT(qti21.warnings, ElementsAre(Field(&Finding::line, 1)));
    EXPECT_THAT(qti21.warnings[0].reason, HasSubstr("question 1 holds <u>"));
    EXPECT_EQ(ReadBytes(folder / "Week 1.txt"), quiz);
}

}  // namespace
}  // namespace corvella
