#include "quiz/formats/qti/qti12_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/quiz_fixtures.h"
#include "support/zip_entries.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::CrLfLines;
using fixtures::MakeDocument;
using fixtures::ReadZip;
using fixtures::ZipContent;
using fixtures::ZipEntry;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::vector<ZipEntry> Package(const QuizDocument& doc, const QtiSettings& settings) {
    return ReadZip(
        fixtures::Written([&](OutputWriter& out) { WriteQti12Package(out, doc, settings); }));
}

TEST(Qti12Writer, WritesTheManifestAndTheAssessmentInCanvasShape) {
    auto doc = MakeDocument({{"Which <B>one</b> is caf&eacute;?", 1, {"A &lt; B", "<i>right</i>"}}});
    QtiSettings settings{"T & \"Q\"", "one"};
    ASSERT_THAT(fixtures::BySeverity(PrepareForQti12(*doc, settings)).warnings, IsEmpty());
    const std::vector<ZipEntry> files = Package(*doc, settings);
    ASSERT_THAT(files, ElementsAre(Field(&ZipEntry::name, "imsmanifest.xml"),
                                   Field(&ZipEntry::name, "one/one.xml")));
    EXPECT_EQ(files[0].content,
              CrLfLines({
                  R"(<?xml version="1.0" encoding="UTF-8"?>)",
                  R"(<manifest identifier="one-manifest" xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.imsglobal.org/xsd/imscp_v1p1 http://www.imsglobal.org/xsd/imscp_v1p1.xsd">)",
                  R"(  <metadata>)",
                  R"(    <schema>IMS Content</schema>)",
                  R"(    <schemaversion>1.1.3</schemaversion>)",
                  R"(  </metadata>)",
                  R"(  <organizations/>)",
                  R"(  <resources>)",
                  R"(    <resource identifier="one" type="imsqti_xmlv1p2" href="one/one.xml">)",
                  R"(      <file href="one/one.xml"/>)",
                  R"(    </resource>)",
                  R"(  </resources>)",
                  R"(</manifest>)",
              }));
    EXPECT_EQ(files[1].content,
              CrLfLines({
                  R"(<?xml version="1.0" encoding="UTF-8"?>)",
                  R"(<questestinterop xmlns="http://www.imsglobal.org/xsd/ims_qtiasiv1p2" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.imsglobal.org/xsd/ims_qtiasiv1p2 http://www.imsglobal.org/xsd/ims_qtiasiv1p2p1.xsd">)",
                  R"(  <assessment ident="one" title="T &amp; &quot;Q&quot;">)",
                  R"(    <section ident="one-section">)",
                  R"(      <item ident="one-q1" title="Question 1">)",
                  R"(        <itemmetadata>)",
                  R"(          <qtimetadata>)",
                  R"(            <qtimetadatafield>)",
                  R"(              <fieldlabel>question_type</fieldlabel>)",
                  R"(              <fieldentry>multiple_choice_question</fieldentry>)",
                  R"(            </qtimetadatafield>)",
                  R"(            <qtimetadatafield>)",
                  R"(              <fieldlabel>points_possible</fieldlabel>)",
                  R"(              <fieldentry>1</fieldentry>)",
                  R"(            </qtimetadatafield>)",
                  R"(            <qtimetadatafield>)",
                  R"(              <fieldlabel>qmd_itemtype</fieldlabel>)",
                  R"(              <fieldentry>Multiple Choice</fieldentry>)",
                  R"(            </qtimetadatafield>)",
                  R"(          </qtimetadata>)",
                  R"(        </itemmetadata>)",
                  R"(        <presentation>)",
                  R"(          <material>)",
                  R"(            <mattext texttype="text/html">Which &lt;b&gt;one&lt;/b&gt; is café?</mattext>)",
                  R"(          </material>)",
                  R"(          <response_lid ident="response1" rcardinality="Single">)",
                  R"(            <render_choice shuffle="No">)",
                  R"(              <response_label ident="one-q1-a1">)",
                  R"(                <material>)",
                  R"(                  <mattext texttype="text/html">A &amp;lt; B</mattext>)",
                  R"(                </material>)",
                  R"(              </response_label>)",
                  R"(              <response_label ident="one-q1-a2">)",
                  R"(                <material>)",
                  R"(                  <mattext texttype="text/html">&lt;i&gt;right&lt;/i&gt;</mattext>)",
                  R"(                </material>)",
                  R"(              </response_label>)",
                  R"(            </render_choice>)",
                  R"(          </response_lid>)",
                  R"(        </presentation>)",
                  R"(        <resprocessing>)",
                  R"(          <outcomes>)",
                  R"(            <decvar maxvalue="100" minvalue="0" varname="SCORE" vartype="Decimal" defaultval="0"/>)",
                  R"(          </outcomes>)",
                  R"(          <respcondition continue="No">)",
                  R"(            <conditionvar>)",
                  R"(              <varequal respident="response1">one-q1-a2</varequal>)",
                  R"(            </conditionvar>)",
                  R"(            <setvar action="Set" varname="SCORE">100</setvar>)",
                  R"(          </respcondition>)",
                  R"(        </resprocessing>)",
                  R"(      </item>)",
                  R"(    </section>)",
                  R"(  </assessment>)",
                  R"(</questestinterop>)",
              }));
}

TEST(Qti12Writer, GivesAQuestionWithoutACorrectAnswerNoScoringCondition) {
    const auto doc = MakeDocument({{"None is right", -1, {"a", "b"}}, {"Past the end", 5, {"a"}}});
    const std::string assessment = ZipContent(Package(*doc, {"T", "quiz"}), "quiz/quiz.xml");
    EXPECT_THAT(assessment, Not(HasSubstr("<respcondition")));
    EXPECT_THAT(assessment, HasSubstr("<item ident=\"quiz-q2\" title=\"Question 2\">"));
}

TEST(Qti12Writer, NamesThePackageAfterItsIdentifierInAscii) {
    const auto doc = MakeDocument({{"Q", 0, {"a", "b"}}});
    EXPECT_THAT(Package(*doc, {"T", "2nd quiz (é)"}),
                ElementsAre(Field(&ZipEntry::name, "imsmanifest.xml"),
                            Field(&ZipEntry::name,
                                  "_2nd_quiz_____-223bb4e7/_2nd_quiz_____-223bb4e7.xml")));
    const std::vector<ZipEntry> japanese = Package(*doc, {"T", "日本語"});
    EXPECT_THAT(japanese, ElementsAre(Field(&ZipEntry::name, "imsmanifest.xml"),
                                      Field(&ZipEntry::name, "__________-805f5ce7/__________-805f5ce7.xml")));
    EXPECT_THAT(japanese[1].content, HasSubstr("<assessment ident=\"日本語\""));
}

TEST(Qti12Writer, PreparesWindows1252TextsAsUtf8AndReadsTheirHtml) {
    auto doc = MakeDocument({{"Caf\xE9 <B>x</B>", 0, {"\x93quoted\x94 &#150;", "b"}}});
    QtiSettings settings{"Titr\xE9", "quiz"};
    const fixtures::FindingsBySeverity review =
        fixtures::BySeverity(PrepareForQti12(*doc, settings));
    EXPECT_THAT(review.errors, IsEmpty());
    EXPECT_THAT(review.warnings, IsEmpty());
    EXPECT_EQ(doc->QuestionText[1], "Café <b>x</b>");
    EXPECT_EQ(doc->AnswerText[1][1], "“quoted” –");
    EXPECT_EQ(settings.title, "Titré");
}

TEST(Qti12Writer, WarnsOfWhatItLeavesOutOrWritesOtherwiseNamingTheText) {
    auto doc = MakeDocument(
        {{"Sound", 0, {"a", "b"}},
         {"Q<script>x()</script>", 0, {"<math><mi>x</mi></math>", "<b onclick=go()>&#1;</b>"}}});
    QtiSettings settings{"T", "quiz"};
    const fixtures::FindingsBySeverity review =
        fixtures::BySeverity(PrepareForQti12(*doc, settings));
    EXPECT_THAT(review.errors, IsEmpty());
    std::vector<std::string> listed;
    for (const Finding& p : review.warnings) {
        listed.push_back(std::to_string(p.question) + "." + std::to_string(p.answer) + ": " +
                         p.reason);
    }
    EXPECT_THAT(listed,
                ElementsAre("2.0: question 2 holds a <script> element, which learning platforms "
                            "strip: it is left out",
                            "2.1: answer 1 of question 2 holds MathML, which QTI 1.2 cannot "
                            "carry: it is written as its text, as a browser without MathML "
                            "shows it",
                            "2.2: answer 2 of question 2 holds the event attribute onclick of "
                            "<b>, which learning platforms strip: it is left out",
                            "2.2: answer 2 of question 2 holds the reference &#1;, which names "
                            "a character XML cannot hold: it is written as U+FFFD"));
    EXPECT_EQ(doc->QuestionText[2], "Q");
    EXPECT_EQ(doc->AnswerText[2][1], "x");
    EXPECT_EQ(doc->AnswerText[2][2], "<b>\uFFFD</b>");
}

struct ProblemCase {
    const char* name;
    fixtures::QuestionFixture question;
    std::string title;
    int questionNumber;
    int answer;
    std::string reason;
};

class Qti12Problems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Qti12Problems, AreListedForTheirText) {
    const ProblemCase& c = GetParam();
    auto doc = MakeDocument({c.question});
    QtiSettings settings{c.title, "quiz"};
    const fixtures::FindingsBySeverity review =
        fixtures::BySeverity(PrepareForQti12(*doc, settings));
    ASSERT_EQ(review.errors.size(), 1u);
    EXPECT_EQ(review.errors[0].question, c.questionNumber);
    EXPECT_EQ(review.errors[0].answer, c.answer);
    EXPECT_EQ(review.errors[0].reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Qti12Writer, Qti12Problems,
    ::testing::Values(
        ProblemCase{"ControlCharacter", {"Q\x01", 0, {"a", "b"}}, "T", 1, 0,
                    "question 1 holds the control character 0x01, which XML cannot hold"},
        ProblemCase{"NonCharacter", {"Q", 0, {"a", "b \xEF\xBF\xBE"}}, "T", 1, 2,
                    "answer 2 of question 1 holds U+FFFE, which XML cannot hold"},
        ProblemCase{"UndefinedByte", {"Q \x81", 0, {"a", "b"}}, "T", 1, 0,
                    "question 1 holds the byte 0x81, which is a character neither in UTF-8 nor "
                    "in Windows-1252"},
        ProblemCase{"LongerThanPlatformsRead",
                    {"Q", 0, {std::string(LongestQtiText + 1, 'a'), "b"}}, "T", 1, 1,
                    "answer 1 of question 1 is longer than 1 MiB (1,048,576 bytes), more than "
                    "the learning platforms read"},
        ProblemCase{"NestedDeeperThanTheReaderTakes",
                    {"Q", 0, {"a", "b" + [] {
                                  std::string deep;
                                  for (std::size_t i = 0; i <= DeepestHtmlNesting; ++i) {
                                      deep += "<span>";
                                  }
                                  return deep;
                              }()}},
                    "T", 1, 2,
                    "answer 2 of question 1 nests its tags more than 10,000 deep, more than the "
                    "HTML reader of the packages takes"},
        ProblemCase{"TitleControlCharacter", {"Q", 0, {"a", "b"}}, "T\x07", 0, 0,
                    "the title holds the control character 0x07, which XML cannot hold"},
        ProblemCase{"TitleUndefinedByte", {"Q", 0, {"a", "b"}}, "T\x81", 0, 0,
                    "the title is neither UTF-8 nor Windows-1252"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
