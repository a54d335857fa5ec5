#include "quiz/formats/quiz_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/quiz_fixtures.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::QuestionsOf;
using fixtures::ReadText;
using fixtures::SampleQuizBytes;
using ::testing::HasSubstr;

std::string WithLoneCarriageReturns(std::string text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += '\r';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<QuestionFixture> questions;
    LineEnds lineEnds = LineEnds::CrLfOrCr;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// A question of `length` characters, so its line end starts at byte `length` of the file, then
// one answer: a line end split across two reads of the file shows as a wrong second line.
ReadCase LongFirstLine(const char* name, std::size_t length, const std::string& lineEnd,
                       LineEnds lineEnds = LineEnds::CrLfOrCr) {
    const std::string question(length, 'x');
    return {name,
            question + lineEnd + "1 1" + lineEnd + "A" + lineEnd,
            {{question, 0, {"A"}}},
            lineEnds};
}

class ReadQuizText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadQuizText, GivesTheQuestionsItsLinesMake) {
    auto doc = MakeDocument({});

    const QuizReadResult result = ReadText(GetParam().text, *doc, GetParam().lineEnds);

    EXPECT_EQ(result.status, ReadStatus::Complete) << result.problem.reason;
    EXPECT_EQ(result.problem.reason, "");
    EXPECT_EQ(QuestionsOf(*doc), GetParam().questions);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ReadQuizText,
    ::testing::Values(
        ReadCase{"sample_quiz_uses_every_line", std::string(SampleQuizBytes),
                 fixtures::SampleQuestions()},
        ReadCase{"lone_cr_ends_lines_like_cr_lf",
                 WithLoneCarriageReturns(std::string(SampleQuizBytes)),
                 fixtures::SampleQuestions()},
        ReadCase{"cr_and_cr_lf_mixed", "Q\r1 1\r\nA\r", {{"Q", 0, {"A"}}}},
        ReadCase{"lone_lf_is_an_ordinary_character",
                 "Two\nlines\r\n1 1\r\nA\nB\n\r\n",
                 {{"Two\nlines", 0, {"A\nB\n"}}}},
        ReadCase{"cr_before_cr_lf_is_two_line_ends",
                 "Q\r\r\nNext\r\n0\r\n",
                 {{"Q", -1, {}}, {"Next", -1, {}}}},
        LongFirstLine("cr_lf_split_after_byte_4096", 4095, "\r\n"),
        LongFirstLine("cr_lf_split_after_byte_65536", 65535, "\r\n"),
        LongFirstLine("lone_cr_as_byte_65536", 65535, "\r"),
        LongFirstLine("line_longer_than_any_buffer", 300000, "\r\n"),
        ReadCase{"last_line_without_line_end", "Q\r\n2 2\r\nA\r\nB", {{"Q", 1, {"A", "B"}}}},
        ReadCase{
            "final_line_end_gives_no_further_question", "Q\r\n1 1\r\nA\r\n", {{"Q", 0, {"A"}}}},
        ReadCase{"empty_and_space_lines_after_the_last_question_are_ignored",
                 "Q\r\n1 1\r\nA\r\n\r\n   \r\n\r\n      \r\n\r\n",
                 {{"Q", 0, {"A"}}}},
        ReadCase{"empty_first_line_gives_no_question", "\r\nQ\r\n1 1\r\nA\r\n", {}},
        ReadCase{"spaces_only_first_line_gives_no_question", "   \r\nQ\r\n1 1\r\nA\r\n", {}},
        ReadCase{"file_of_spaces_only", "        ", {}},
        ReadCase{"file_of_one_line_end", "\r\n", {}},
        ReadCase{"empty_line_between_blocks_ends_the_quiz",
                 "Q1\r\n1 1\r\nA\r\n\r\nQ2\r\n1 1\r\nB\r\n",
                 {{"Q1", 0, {"A"}}}},
        // Read on, the block after the ending line would be incomplete and fail the read.
        ReadCase{
            "nothing_after_the_ending_line_is_read", "Q1\r\n0\r\n  \r\nQ2\r\n", {{"Q1", -1, {}}}},
        ReadCase{"spaces_are_trimmed_tabs_stay",
                 "  \tQ  uestion\t  \r\n 1 1 \r\n  \tA \t \r\n",
                 {{"\tQ  uestion\t", 0, {"\tA \t"}}}},
        ReadCase{"tab_only_line_is_a_question_not_an_ending", "\t\r\n0\r\n", {{"\t", -1, {}}}},
        ReadCase{"empty_answer_lines_inside_a_block_are_answers",
                 "Q\r\n3 3\r\n\r\n   \r\nC\r\nNext\r\n0\r\n",
                 {{"Q", 2, {"", "", "C"}}, {"Next", -1, {}}}},
        ReadCase{"ten_three_reads_one_answer_and_the_rest_as_blocks",
                 "Q\r\n10 3\r\nFirst\r\nSecond\r\n2 1\r\nx\r\ny\r\n",
                 {{"Q", 2, {"First"}}, {"Second", 0, {"x", "y"}}}},
        ReadCase{"correct_answer_outside_the_answers_is_stored",
                 "Q\r\n2 7\r\nA\r\nB\r\n",
                 {{"Q", 6, {"A", "B"}}}},
        ReadCase{"eight_bit_and_nul_characters_pass_unchanged",
                 fixtures::Bytes("Caf\xe9?\r\n1 1\r\n\xa0na\xefve\xa0 \0 end\r\n"),
                 {{"Caf\xe9?", 0, {fixtures::Bytes("\xa0na\xefve\xa0 \0 end")}}}},
        // Lines that end with LF alone, read by the user's choice.
        ReadCase{"lf_ends_lines_when_chosen",
                 "Q\n2 1\nA\nB\n",
                 {{"Q", 0, {"A", "B"}}},
                 LineEnds::CrLfCrOrLf},
        ReadCase{"cr_lf_cr_and_lf_mixed_when_lf_chosen",
                 "Q1\r\n3 1\rA\nB\r\nC\nQ2\r0\n\nnot read\n",
                 {{"Q1", 0, {"A", "B", "C"}}, {"Q2", -1, {}}},
                 LineEnds::CrLfCrOrLf},
        ReadCase{"lf_before_cr_is_two_line_ends_when_lf_chosen",
                 "Q\n\rNext\n0\n",
                 {{"Q", -1, {}}, {"Next", -1, {}}},
                 LineEnds::CrLfCrOrLf},
        ReadCase{"sample_quiz_unchanged_when_lf_chosen", std::string(SampleQuizBytes),
                 fixtures::SampleQuestions(), LineEnds::CrLfCrOrLf},
        LongFirstLine("cr_lf_split_after_byte_65536_when_lf_chosen", 65535, "\r\n",
                      LineEnds::CrLfCrOrLf),
        LongFirstLine("lone_lf_as_byte_65536_when_lf_chosen", 65535, "\n", LineEnds::CrLfCrOrLf)),
    [](const auto& info) { return std::string(info.param.name); });

// True when `text` holds `word` and then `number`, in any letter case and not followed by
// another digit, so "line 1" is not found in "line 12".
::testing::AssertionResult Mentions(std::string text, const std::string& word, int number) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string wanted = word + " " + std::to_string(number);
    for (std::size_t at = text.find(wanted); at != std::string::npos;
         at = text.find(wanted, at + 1)) {
        const std::size_t after = at + wanted.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "\"" << wanted << "\" not in \"" << text << "\"";
}

struct IncompleteCase {
    const char* name;
    std::string text;
    int questionNumber;
    int lineNumber;
    const char* missing;  // what the reason must say is missing
    bool linesSeemToEndWithLf = false;
};

void PrintTo(const IncompleteCase& c, std::ostream* out) { *out << c.name; }

class ReadIncompleteQuiz : public ::testing::TestWithParam<IncompleteCase> {};

TEST_P(ReadIncompleteQuiz, FailsNamingTheQuestionTheLineAndWhatIsMissing) {
    const IncompleteCase& c = GetParam();
    auto doc = MakeDocument({});

    const QuizReadResult result = ReadText(c.text, *doc);

    EXPECT_EQ(result.status, ReadStatus::IncompleteQuestion);
    EXPECT_EQ(result.problem.question, c.questionNumber);
    EXPECT_EQ(result.problem.line, c.lineNumber);
    EXPECT_TRUE(Mentions(result.problem.reason, "question", c.questionNumber));
    EXPECT_TRUE(Mentions(result.problem.reason, "line", c.lineNumber));
    EXPECT_THAT(result.problem.reason, HasSubstr(c.missing));
    EXPECT_EQ(result.linesSeemToEndWithLf, c.linesSeemToEndWithLf);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIncompleteQuiz,
    ::testing::Values(
        IncompleteCase{"question_line_alone_without_line_end", "Q", 1, 2, "scoring code"},
        IncompleteCase{"question_line_alone", "Q\r\n", 1, 2, "scoring code"},
        IncompleteCase{"no_answer_line_after_the_code", "Q\r\n1 1\r\n", 1, 3, "answer"},
        IncompleteCase{"fewer_answer_lines_than_the_count", "Q\r\n3 1\r\nA\r\nB\r\n", 1, 5,
                       "answer"},
        IncompleteCase{"third_question_ends_after_its_question_line",
                       std::string(SampleQuizBytes) + "Third?\r\n", 3, 12, "scoring code"},
        IncompleteCase{"lf_only_file_is_one_question_line", "Q\n2 1\nA\nB\n", 1, 2,
                       "seem to end with LF alone", true},
        // An LF inside a later question is no sign of a file of LF line ends.
        IncompleteCase{"lf_in_an_answer_only", "Q\r\n1 1\r\nA\nB\r\nQ2\r\n", 2, 5, "scoring code"},
        // One answer is read, and the other nine answers become questions and codes.
        IncompleteCase{"ten_answers_after_a_two_digit_count",
                       "Q\r\n10 3\r\nA1\r\nA2\r\nA3\r\nA4\r\nA5\r\nA6\r\nA7\r\nA8\r\nA9\r\nA10\r\n",
                       6, 13, "\"10 3\" on line 2 reads as 1 answer"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string QuizOfQuestions(int count) {
    std::string text;
    for (int q = 1; q <= count; ++q) text += "Q" + std::to_string(q) + "\r\n1 1\r\nA\r\n";
    return text;
}

TEST(ReadQuizCapacity, ExactlyAThousandQuestionsRead) {
    auto doc = MakeDocument({});

    const QuizReadResult result =
        ReadText(QuizOfQuestions(1000) + "\r\nQ1001\r\n1 1\r\nA\r\n", *doc);

    EXPECT_EQ(result.status, ReadStatus::Complete) << result.problem.reason;
    EXPECT_EQ(doc->QuestionCount, 1000);
    EXPECT_EQ(doc->QuestionText[1000], "Q1000");
    EXPECT_EQ(doc->AnswerText[1000][1], "A");
}

TEST(ReadQuizCapacity, AThousandAndFirstQuestionFailsNamingItsLine) {
    auto doc = MakeDocument({});

    const QuizReadResult result = ReadText(QuizOfQuestions(1001), *doc);

    EXPECT_EQ(result.status, ReadStatus::OverCapacity);
    EXPECT_EQ(result.problem.question, 1001);
    EXPECT_EQ(result.problem.line, 3001);
    EXPECT_TRUE(Mentions(result.problem.reason, "line", 3001));
    EXPECT_TRUE(Mentions(result.problem.reason, "question", 1001));
}

TEST(ReadQuizDocument, WritesOnlyTheEntriesItReachesAndNeverIndexZero) {
    auto doc = MakeDocument({});
    for (int q = 0; q <= QuizCapacity; ++q) {
        doc->QuestionText[q] = "earlier";
        doc->AnswerCount[q] = 7;
        doc->CorrectIndex[q] = 5;
        for (auto& answer : doc->AnswerText[q]) answer = "earlier";
    }

    const QuizReadResult result = ReadText("Q\r\n2 1\r\nA\r\nB\r\n", *doc);

    ASSERT_EQ(result.status, ReadStatus::Complete) << result.problem.reason;
    EXPECT_EQ(doc->QuestionCount, 1);
    EXPECT_EQ(QuestionsOf(*doc), (std::vector<QuestionFixture>{{"Q", 0, {"A", "B"}}}));
    EXPECT_EQ(doc->AnswerText[1][0], "earlier");
    EXPECT_EQ(doc->AnswerText[1][3], "earlier");
    EXPECT_EQ(doc->QuestionText[0], "earlier");
    EXPECT_EQ(doc->QuestionText[2], "earlier");
    EXPECT_EQ(doc->AnswerCount[2], 7);
    EXPECT_EQ(doc->CorrectIndex[2], 5);
    EXPECT_EQ(doc->AnswerText[2][1], "earlier");
}

TEST(ReadQuizDocument, EachReadStartsCountingFromZero) {
    auto doc = MakeDocument({});
    ASSERT_EQ(ReadText(std::string(SampleQuizBytes), *doc).status, ReadStatus::Complete);

    const QuizReadResult result = ReadText("   \r\n", *doc);

    EXPECT_EQ(result.status, ReadStatus::Complete);
    EXPECT_EQ(doc->QuestionCount, 0);
}

// Records the role of every line as the reader reports it.
class RecordingObserver : public QuizReadObserver {
public:
    std::vector<std::string> events;
    void onQuestionLine(int line, int question) override {
        events.push_back(std::to_string(line) + ": question " + std::to_string(question));
    }
    void onScoringCodeLine(int line, int question, int answerCount, int correctIndex) override {
        events.push_back(std::to_string(line) + ": code of " + std::to_string(question) + " " +
                         std::to_string(answerCount) + " " + std::to_string(correctIndex));
    }
    void onAnswerLine(int line, int question, int answer) override {
        events.push_back(std::to_string(line) + ": answer " + std::to_string(question) + "." +
                         std::to_string(answer));
    }
    void onEndingLine(int line) override { events.push_back(std::to_string(line) + ": end"); }
};

TEST(ReadQuizObserver, IsToldTheRoleOfEveryLineInOrder) {
    auto doc = MakeDocument({});
    RecordingObserver observer;
    std::istringstream in("Q1\r\n2 1\r\nA\r\nB\r\nQ2\r\n0\r\n   \r\nnot read\r\n");

    ReadQuiz(in, *doc, &observer);

    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"1: question 1", "2: code of 1 2 0", "3: answer 1.1",
                                        "4: answer 1.2", "5: question 2", "6: code of 2 0 -1",
                                        "7: end"}));
}

int OpenFileCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

TEST(ReadQuizFile, ReadsTheFileAndClosesItUnchanged) {
    fixtures::TemporaryFolder folder;
    const std::string path = folder / "quiz-eg.txt";
    fixtures::WriteBytes(path, std::string(SampleQuizBytes));
    auto doc = MakeDocument({});
    const int openBefore = OpenFileCount();

    const QuizReadResult result = ReadQuizFile(path, *doc);

    EXPECT_EQ(result.status, ReadStatus::Complete) << result.problem.reason;
    EXPECT_EQ(QuestionsOf(*doc), fixtures::SampleQuestions());
    EXPECT_EQ(OpenFileCount(), openBefore);
    EXPECT_EQ(fixtures::ReadBytes(path), SampleQuizBytes);
}

struct UnreadableCase {
    const char* name;
    const char* relativePath;
    int systemError;  // the reason the system gives, which the message must carry
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class ReadQuizFileFailure : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(ReadQuizFileFailure, FailsNamingThePath) {
    fixtures::TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "a folder");
    fixtures::WriteBytes(folder.path() / "plain-file", "x");
    const std::string path = folder / GetParam().relativePath;
    auto doc = MakeDocument({});
    const int openBefore = OpenFileCount();

    const QuizReadResult result = ReadQuizFile(path, *doc);

    EXPECT_EQ(result.status, ReadStatus::CannotRead);
    EXPECT_THAT(result.problem.reason, HasSubstr(path));
    EXPECT_THAT(result.problem.reason,
                HasSubstr(std::generic_category().message(GetParam().systemError)));
    EXPECT_EQ(OpenFileCount(), openBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadQuizFileFailure,
                         ::testing::Values(UnreadableCase{"missing_file", "missing.txt", ENOENT},
                                           UnreadableCase{"a_folder", "a folder", EISDIR},
                                           UnreadableCase{"below_a_regular_file",
                                                          "plain-file/quiz.txt", ENOTDIR}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
