#include "quiz/formats/moodle_xml_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "quiz/model/answer_labels.h"
#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using ::testing::HasSubstr;

std::string Xml(const QuizDocument& doc, const MoodleXmlSettings& settings) {
    return fixtures::Written([&](OutputWriter& out) { WriteMoodleXml(out, doc, settings); });
}

TEST(MoodleXmlWriter, WritesTheCategoryAndOneMultichoicePerQuestion) {
    EXPECT_EQ(Xml(*MakeDocument({{"Which <b>one</b>?", 1, {"a", "b & c"}}}), {"QUIZ-EG", "ABCD"}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<quiz>\r\n"
              "  <question type=\"category\">\r\n"
              "    <category>\r\n"
              "      <text>$course$/top/QUIZ-EG</text>\r\n"
              "    </category>\r\n"
              "  </question>\r\n"
              "  <question type=\"multichoice\">\r\n"
              "    <name>\r\n"
              "      <text>Question 1</text>\r\n"
              "    </name>\r\n"
              "    <questiontext format=\"html\">\r\n"
              "      <text><![CDATA[Which <b>one</b>?]]></text>\r\n"
              "    </questiontext>\r\n"
              "    <answer fraction=\"0\" format=\"html\">\r\n"
              "      <text><![CDATA[a]]></text>\r\n"
              "    </answer>\r\n"
              "    <answer fraction=\"100\" format=\"html\">\r\n"
              "      <text><![CDATA[b & c]]></text>\r\n"
              "    </answer>\r\n"
              "    <single>true</single>\r\n"
              "    <shuffleanswers>false</shuffleanswers>\r\n"
              "    <answernumbering>ABCD</answernumbering>\r\n"
              "  </question>\r\n"
              "</quiz>\r\n");
}

TEST(MoodleXmlWriter, SplitsACdataEndInsideATextOverTwoSections) {
    EXPECT_THAT(Xml(*MakeDocument({{"a]]>b]]>", 0, {"x", "y"}}}), {"", "123"}),
                HasSubstr("<text><![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]></text>"));
}

TEST(MoodleXmlWriter, EscapesTheCategoryAndDoublesItsSlashes) {
    EXPECT_THAT(Xml(*MakeDocument({}), {"A/B <&> C", "none"}),
                HasSubstr("<text>$course$/top/A//B &lt;&amp;&gt; C</text>"));
}

TEST(MoodleXmlWriter, WritesNoCategoryForAnEmptyTitle) {
    EXPECT_EQ(Xml(*MakeDocument({}), {"", "ABCD"}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<quiz>\r\n</quiz>\r\n");
}

TEST(MoodleXmlWriter, FindsEveryBlankAnswer) {
    const std::vector<Finding> problems =
        FindMoodleXmlProblems(*MakeDocument({{"Q?", 0, {"", "b", "\t\n"}}}), "Quiz");

    std::vector<std::string> reasons;
    for (const Finding& problem : problems) reasons.push_back(problem.reason);
    EXPECT_EQ(reasons, (std::vector<std::string>{
                           "answer 1 of question 1 is empty, which Moodle's importer drops",
                           "answer 3 of question 1 is empty, which Moodle's importer drops",
                       }));
}

TEST(MoodleXmlWriter, FindsEveryCharacterXmlCannotHold) {
    const std::vector<Finding> problems = FindMoodleXmlProblems(
        *MakeDocument({{"bell\x07", 0, {"tab\t, line feed\n and \xC2\x85 are fine", "\x1F"}},
                       {"U+FFFE \xEF\xBF\xBE", 0, {"U+FFFF \xEF\xBF\xBF", "U+FFFD \xEF\xBF\xBD"}}}),
        "title\x01");

    std::vector<std::string> reasons;
    for (const Finding& problem : problems) reasons.push_back(problem.reason);
    EXPECT_EQ(reasons, (std::vector<std::string>{
                           "the title holds the control character 0x01, which XML cannot hold",
                           "question 1 holds the control character 0x07, which XML cannot hold",
                           "answer 2 of question 1 holds the control character 0x1F, which XML "
                           "cannot hold",
                           "question 2 holds U+FFFE, which XML cannot hold",
                           "answer 1 of question 2 holds U+FFFF, which XML cannot hold",
                       }));
}

// The window hands Moodle XML its labels as they stand, so labels of no style read as letters.
TEST(MoodleXmlWriter, NamesTheAnswerNumberingOfEachLabelStyle) {
    const struct {
        AnswerLabelSet labels;
        const char* numbering;
    } cases[] = {
        {AnswerLabelsFor(AnswerLabelStyle::Letters), "ABCD"},
        {AnswerLabelsFor(AnswerLabelStyle::Numbers), "123"},
        {AnswerLabelsFor(AnswerLabelStyle::Dashes), "none"},
        {AnswerLabelSet{}, "ABCD"},
        {AnswerLabelSet{"1)", "2)", "C)"}, "ABCD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoodleAnswerNumbering(c.labels), c.numbering) << c.labels[0] << c.labels[2];
    }
}

}  // namespace
}  // namespace corvella
