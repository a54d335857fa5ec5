#include "quiz/formats/page_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "quiz/model/answer_labels.h"
#include "support/quiz_fixtures.h"
#include "tests/support/files.h"
#include "tests/support/page_line_count.h"

namespace corvella {
namespace {

using fixtures::GoldenSamplePage;
using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::SamplePageSettings;
using fixtures::SplitCrLfLines;
using fixtures::WritePage;

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The golden sample page with some of its lines (numbered from 1) replaced.
std::string GoldenWith(const std::map<int, std::string>& replacements) {
    std::vector<std::string> lines = SplitCrLfLines(GoldenSamplePage());
    for (const auto& [number, text] : replacements) lines.at(number - 1) = text;
    return JoinCrLf(lines);
}

// Compares line by line first, so a difference names its line, then byte for byte.
void ExpectSamePage(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> actualLines = SplitCrLfLines(actual);
    const std::vector<std::string> expectedLines = SplitCrLfLines(expected);
    for (std::size_t i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i) {
        EXPECT_EQ(actualLines[i], expectedLines[i]) << "line " << i + 1;
    }
    EXPECT_EQ(actualLines.size(), expectedLines.size());
    EXPECT_TRUE(actual == expected) << "the pages differ in their bytes";
}

// Every line ends in CR LF, no CR or LF stands alone, and nothing precedes the first line.
void ExpectCrLfPage(const std::string& bytes, std::size_t lineCount) {
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "byte-order mark";
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            ++lineEnds;
            ++i;
        } else {
            ASSERT_NE(bytes[i], '\n') << "lone LF at byte " << i;
        }
    }
    EXPECT_EQ(lineEnds, lineCount);
}

TEST(GoldenSamplePage, HasEightyOneCrLfLinesAndNoByteOrderMark) {
    const std::string golden = GoldenSamplePage();
    ExpectCrLfPage(golden, 81);
    EXPECT_EQ(golden.substr(0, 8), "<HTML>\r\n");
    EXPECT_EQ(golden.substr(golden.size() - 9), "</HTML>\r\n");
}

TEST(WriteQuizPage, SampleQuizGivesTheGoldenPageByteForByte) {
    auto doc = MakeDocument(fixtures::SampleQuestions());

    const std::string page = WritePage(*doc, SamplePageSettings());

    ExpectCrLfPage(page, 81);
    ExpectSamePage(page, GoldenSamplePage());
    EXPECT_EQ(test::ExpectedPageLineCount(*doc), 81);
}

TEST(WriteQuizPage, NoQuestionsGivesFortyOneLinesDividingByZero) {
    auto doc = MakeDocument({});
    const std::vector<std::string> golden = SplitCrLfLines(GoldenSamplePage());
    // The sample page without its two per-question runs: script lines 10 to 23 and table rows
    // 42 to 67.
    std::vector<std::string> expected(golden.begin(), golden.begin() + 9);
    expected.insert(expected.end(), golden.begin() + 23, golden.begin() + 41);
    expected.insert(expected.end(), golden.begin() + 67, golden.end());
    expected[10] = "form.score.value = (score /  0 )*100; {";

    const std::string page = WritePage(*doc, SamplePageSettings());

    ExpectCrLfPage(page, 41);
    ExpectSamePage(page, JoinCrLf(expected));
    EXPECT_EQ(test::ExpectedPageLineCount(*doc), 41);
}

struct LineCountCase {
    const char* name;
    std::vector<QuestionFixture> questions;
    long lines;  // 41 + 11 n + 3 A, worked out by hand
};

void PrintTo(const LineCountCase& c, std::ostream* out) { *out << c.name; }

class PageLines : public ::testing::TestWithParam<LineCountCase> {};

TEST_P(PageLines, FollowTheFormulaWrittenAndCounted) {
    auto doc = MakeDocument(GetParam().questions);

    const std::string page = WritePage(*doc, SamplePageSettings());

    ExpectCrLfPage(page, GetParam().lines);
    EXPECT_EQ(test::ExpectedPageLineCount(*doc), GetParam().lines);
}

std::vector<QuestionFixture> TwelveQuestionsOfMixedSize() {
    std::vector<QuestionFixture> questions;
    for (int q = 1; q <= 12; ++q) {
        questions.push_back({"Q" + std::to_string(q), 0, std::vector<std::string>(q % 10, "a")});
    }
    return questions;  // 1+2+...+9 + 0 + 1 + 2 = 48 answers
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PageLines,
    ::testing::Values(LineCountCase{"no_questions", {}, 41},
                      LineCountCase{"one_question_without_answers", {{"Q", -1, {}}}, 52},
                      LineCountCase{"one_question_with_nine_answers",
                                    {{"Q", 8, std::vector<std::string>(9, "a")}},
                                    79},
                      LineCountCase{"sample_quiz", fixtures::SampleQuestions(), 81},
                      LineCountCase{"twelve_questions_of_mixed_size", TwelveQuestionsOfMixedSize(),
                                    41 + 11 * 12 + 3 * 48}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteQuizPage, QuestionWithoutAnswersGetsItsScriptAndHeadingRowsOnly) {
    auto doc = MakeDocument({{"Lonely?", -1, {}}});

    const std::vector<std::string> lines = SplitCrLfLines(WritePage(*doc, SamplePageSettings()));

    ASSERT_EQ(lines.size(), 52u);
    const std::vector<std::string> script(lines.begin() + 9, lines.begin() + 16);
    EXPECT_EQ(script, (std::vector<std::string>{
                          "      if (form.ans1[-1].checked) {",
                          "         score=score+1; }",
                          "      if (form.ans1[-1].checked) {",
                          "         form.inco1.value = \"C\" }",
                          "        else {",
                          "         form.inco1.value = \"X\" }",
                          "",
                      }));
    const std::vector<std::string> rows(lines.begin() + 34, lines.begin() + 39);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "<TR><TD VALIGN=TOP><INPUT TYPE=\"text\" NAME=\"inco1\" SIZE=\"1\" "
                        "MAXLENGTH=\"1\"></TD>",
                        "<TD VALIGN=TOP><FONT SIZE=5><B>1.</B></FONT></TD>",
                        "<TD COLSPAN=2><FONT SIZE=4><B>Lonely?</B></FONT></TD></TR>",
                        "",
                        "</TABLE><P><HR><CENTER><B>End of Quiz!</B><BR></CENTER><HR>",
                    }));
}

struct CorrectIndexCase {
    const char* name;
    int correctIndex;
    int answerCount;
    const char* scriptTest;
};

void PrintTo(const CorrectIndexCase& c, std::ostream* out) { *out << c.name; }

class CorrectIndexInScript : public ::testing::TestWithParam<CorrectIndexCase> {};

TEST_P(CorrectIndexInScript, IsWrittenUnchanged) {
    auto doc = MakeDocument(
        {{"Q", GetParam().correctIndex, std::vector<std::string>(GetParam().answerCount, "a")}});

    const std::vector<std::string> lines = SplitCrLfLines(WritePage(*doc, SamplePageSettings()));

    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[9], GetParam().scriptTest);
    EXPECT_EQ(lines[11], GetParam().scriptTest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectIndexInScript,
    ::testing::Values(
        CorrectIndexCase{"minus_one", -1, 4, "      if (form.ans1[-1].checked) {"},
        CorrectIndexCase{"equal_to_the_count", 2, 2, "      if (form.ans1[2].checked) {"},
        CorrectIndexCase{"above_the_count", 8, 3, "      if (form.ans1[8].checked) {"},
        CorrectIndexCase{"last_answer", 8, 9, "      if (form.ans1[8].checked) {"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteQuizPage, QuestionNumbersOfTwoDigitsAreWrittenPlain) {
    std::vector<QuestionFixture> questions;
    for (int q = 1; q <= 12; ++q) questions.push_back({"Q" + std::to_string(q), 1, {"a", "b"}});
    auto doc = MakeDocument(questions);

    const std::vector<std::string> lines = SplitCrLfLines(WritePage(*doc, SamplePageSettings()));

    ASSERT_EQ(lines.size(), 41u + 11 * 12 + 3 * 24);
    const std::size_t script10 = 9 + 7 * 9;
    EXPECT_EQ(lines[script10], "      if (form.ans10[1].checked) {");
    EXPECT_EQ(lines[script10 + 2], "      if (form.ans10[1].checked) {");
    EXPECT_EQ(lines[script10 + 3], "         form.inco10.value = \"C\" }");
    EXPECT_EQ(lines[script10 + 5], "         form.inco10.value = \"X\" }");
    EXPECT_EQ(lines[9 + 7 * 12 + 1], "form.score.value = (score /  12 )*100; {");
    const std::size_t rows10 = 9 + 7 * 12 + 18 + 10 * 9;
    EXPECT_EQ(lines[rows10],
              "<TR><TD VALIGN=TOP><INPUT TYPE=\"text\" NAME=\"inco10\" SIZE=\"1\" "
              "MAXLENGTH=\"1\"></TD>");
    EXPECT_EQ(lines[rows10 + 1], "<TD VALIGN=TOP><FONT SIZE=5><B>10.</B></FONT></TD>");
    EXPECT_EQ(lines[rows10 + 2], "<TD COLSPAN=2><FONT SIZE=4><B>Q10</B></FONT></TD></TR>");
    EXPECT_EQ(lines[rows10 + 4],
              " <TD NOWRAP VALIGN=TOP WIDTH=\"5%\"><INPUT TYPE=\"Radio\" NAME=\"ans10\">"
              "<FONT SIZE=4><B>A)</B></FONT></TD>");
}

std::string RadioLine(int question, const std::string& label) {
    return " <TD NOWRAP VALIGN=TOP WIDTH=\"5%\"><INPUT TYPE=\"Radio\" NAME=\"ans" +
           std::to_string(question) + "\"><FONT SIZE=4><B>" + label + "</B></FONT></TD>";
}

// Settings of the sample conversion with one thing changed, and the golden lines that change.
struct SettingsCase {
    const char* name;
    PageSettings settings;
    std::map<int, std::string> changedLines;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class SampleWithSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SampleWithSettings, ChangesOnlyItsLines) {
    auto doc = MakeDocument(fixtures::SampleQuestions());

    const std::string page = WritePage(*doc, GetParam().settings);

    ExpectSamePage(page, GoldenWith(GetParam().changedLines));
}

PageSettings SampleSettingsWith(std::string title, std::string background, std::string text,
                                AnswerLabelSet labels) {
    return {std::move(title), std::move(background), std::move(text), std::move(labels)};
}

const AnswerLabelSet LetterLabels = AnswerLabelsFor(AnswerLabelStyle::Letters);

// The sample's settings with a title made from a quiz's file name.
PageSettings FileNameTitle(std::string title) {
    PageSettings settings = SampleSettingsWith(std::move(title), "FFFFFF", "000000", LetterLabels);
    settings.titleIsFileName = true;
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleWithSettings,
    ::testing::Values(
        SettingsCase{"title_keeps_its_spaces",
                     SampleSettingsWith("  My  Quiz  ", "FFFFFF", "000000", LetterLabels),
                     {{3, "<TITLE>  My  Quiz  </TITLE>"},
                      {33, "<CENTER><H1><U>  My  Quiz  </U></H1></CENTER><P>"}}},
        SettingsCase{"empty_title",
                     SampleSettingsWith("", "FFFFFF", "000000", LetterLabels),
                     {{3, "<TITLE></TITLE>"}, {33, "<CENTER><H1><U></U></H1></CENTER><P>"}}},
        SettingsCase{"colour_codes_written_as_given",
                     SampleSettingsWith("QUIZ-EG", "3366CC", "ABC", LetterLabels),
                     {{30, "<BODY BGCOLOR=\"#3366CC\" TEXT=\"#ABC\">"}}},
        SettingsCase{
            "labels_trimmed_of_spaces_but_not_tabs",
            SampleSettingsWith("QUIZ-EG", "FFFFFF", "000000",
                               {"  A)  ", " B)", "C) ", "\tD)", "E)", "F)", "G)", "H)", "I)", ""}),
            {{46, RadioLine(1, "A)")},
             {49, RadioLine(1, "B)")},
             {52, RadioLine(1, "C)")},
             {55, RadioLine(1, "\tD)")},
             {62, RadioLine(2, "A)")},
             {65, RadioLine(2, "B)")}}},
        SettingsCase{"dash_labels",
                     SampleSettingsWith("QUIZ-EG", "FFFFFF", "000000",
                                        AnswerLabelsFor(AnswerLabelStyle::Dashes)),
                     {{46, RadioLine(1, "--")},
                      {49, RadioLine(1, "--")},
                      {52, RadioLine(1, "--")},
                      {55, RadioLine(1, "--")},
                      {62, RadioLine(2, "--")},
                      {65, RadioLine(2, "--")}}},
        SettingsCase{"number_labels",
                     SampleSettingsWith("QUIZ-EG", "FFFFFF", "000000",
                                        AnswerLabelsFor(AnswerLabelStyle::Numbers)),
                     {{46, RadioLine(1, "1)")},
                      {49, RadioLine(1, "2)")},
                      {52, RadioLine(1, "3)")},
                      {55, RadioLine(1, "4)")},
                      {62, RadioLine(2, "1)")},
                      {65, RadioLine(2, "2)")}}},
        SettingsCase{
            "markup_in_title_and_labels_is_not_escaped",
            SampleSettingsWith("<i>Q & \"A\"</i>", "FFFFFF", "000000",
                               {"<b>", "&amp;", "\"", "D)", "E)", "F)", "G)", "H)", "I)", ""}),
            {{3, "<TITLE><i>Q & \"A\"</i></TITLE>"},
             {33, "<CENTER><H1><U><i>Q & \"A\"</i></U></H1></CENTER><P>"},
             {46, RadioLine(1, "<b>")},
             {49, RadioLine(1, "&amp;")},
             {52, RadioLine(1, "\"")},
             {62, RadioLine(2, "<b>")},
             {65, RadioLine(2, "&amp;")}}},
        // A quiz named "<svg onload=...>.txt" must not run script; upper case does not stop a
        // character reference, so only escaping does.
        SettingsCase{"markup_in_a_file_name_title_is_text",
                     FileNameTitle("<SVG ONLOAD=ALERT(1)>&#X61;\"'"),
                     {{3, "<TITLE>&lt;SVG ONLOAD=ALERT(1)&gt;&amp;#X61;\"'</TITLE>"},
                      {33,
                       "<CENTER><H1><U>&lt;SVG ONLOAD=ALERT(1)&gt;&amp;#X61;\"'</U></H1>"
                       "</CENTER><P>"}}},
        SettingsCase{
            "an_ordinary_file_name_title_gives_the_same_bytes", FileNameTitle("QUIZ-EG"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteQuizPage, MarkupInQuestionsAndAnswersIsNotEscaped) {
    auto doc = MakeDocument({{"Is 1 < 2 & \"so\"?", 0, {"<b>yes</b>", "a & b", "say \"no\""}}});

    const std::vector<std::string> lines = SplitCrLfLines(WritePage(*doc, SamplePageSettings()));

    ASSERT_EQ(lines.size(), 41u + 11 + 9);
    EXPECT_EQ(lines[36], "<TD COLSPAN=2><FONT SIZE=4><B>Is 1 < 2 & \"so\"?</B></FONT></TD></TR>");
    EXPECT_EQ(lines[39], " <TD><FONT SIZE=4><b>yes</b></FONT></TD></TR>");
    EXPECT_EQ(lines[42], " <TD><FONT SIZE=4>a & b</FONT></TD></TR>");
    EXPECT_EQ(lines[45], " <TD><FONT SIZE=4>say \"no\"</FONT></TD></TR>");
}

}  // namespace
}  // namespace corvella
