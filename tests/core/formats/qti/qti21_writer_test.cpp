#include "quiz/formats/qti/qti21_writer.h"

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
        fixtures::Written([&](OutputWriter& out) { WriteQti21Package(out, doc, settings); }));
}

TEST(Qti21Writer, WritesTheManifestTheTestAndOneItemPerQuestionInOrder) {
    const auto doc = MakeDocument({{"One", 0, {"a", "b"}}, {"Two", 1, {"a", "b"}}});
    const std::vector<ZipEntry> files = Package(*doc, {"T & \"Q\"", "two"});
    ASSERT_THAT(files, ElementsAre(Field(&ZipEntry::name, "imsmanifest.xml"),
                                   Field(&ZipEntry::name, "two-test.xml"),
                                   Field(&ZipEntry::name, "two-q1.xml"),
                                   Field(&ZipEntry::name, "two-q2.xml")));
    EXPECT_EQ(files[0].content,
              CrLfLines({
                  R"(<?xml version="1.0" encoding="UTF-8"?>)",
                  R"(<manifest identifier="two-manifest" xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.imsglobal.org/xsd/imscp_v1p1 http://www.imsglobal.org/xsd/imscp_v1p1.xsd">)",
                  R"(  <metadata>)",
                  R"(    <schema>QTIv2.1 Package</schema>)",
                  R"(    <schemaversion>1.0.0</schemaversion>)",
                  R"(  </metadata>)",
                  R"(  <organizations/>)",
                  R"(  <resources>)",
                  R"(    <resource identifier="two-test" type="imsqti_test_xmlv2p1" href="two-test.xml">)",
                  R"(      <file href="two-test.xml"/>)",
                  R"(      <dependency identifierref="two-q1"/>)",
                  R"(      <dependency identifierref="two-q2"/>)",
                  R"(    </resource>)",
                  R"(    <resource identifier="two-q1" type="imsqti_item_xmlv2p1" href="two-q1.xml">)",
                  R"(      <file href="two-q1.xml"/>)",
                  R"(    </resource>)",
                  R"(    <resource identifier="two-q2" type="imsqti_item_xmlv2p1" href="two-q2.xml">)",
                  R"(      <file href="two-q2.xml"/>)",
                  R"(    </resource>)",
                  R"(  </resources>)",
                  R"(</manifest>)",
              }));
    EXPECT_EQ(files[1].content,
              CrLfLines({
                  R"(<?xml version="1.0" encoding="UTF-8"?>)",
                  R"(<assessmentTest xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.imsglobal.org/xsd/imsqti_v2p1 http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd" identifier="two-test" title="T &amp; &quot;Q&quot;">)",
                  R"(  <outcomeDeclaration identifier="SCORE" cardinality="single" baseType="float"/>)",
                  R"(  <testPart identifier="two-part" navigationMode="nonlinear" submissionMode="simultaneous">)",
                  R"(    <assessmentSection identifier="two-section" title="T &amp; &quot;Q&quot;" visible="false">)",
                  R"(      <assessmentItemRef identifier="two-q1" href="two-q1.xml"/>)",
                  R"(      <assessmentItemRef identifier="two-q2" href="two-q2.xml"/>)",
                  R"(    </assessmentSection>)",
                  R"(  </testPart>)",
                  R"(  <outcomeProcessing>)",
                  R"(    <setOutcomeValue identifier="SCORE">)",
                  R"(      <sum>)",
                  R"(        <testVariables variableIdentifier="SCORE"/>)",
                  R"(      </sum>)",
                  R"(    </setOutcomeValue>)",
                  R"(  </outcomeProcessing>)",
                  R"(</assessmentTest>)",
              }));
}

// A prepared quiz, as the table of formats writes it.
std::vector<ZipEntry> PreparedPackage(QuizDocument& doc, QtiSettings settings) {
    const fixtures::FindingsBySeverity review =
        fixtures::BySeverity(PrepareForQti21(doc, settings));
    EXPECT_THAT(review.errors, IsEmpty());
    return Package(doc, settings);
}

TEST(Qti21Writer, WritesAnInlineQuestionAsThePromptOfASingleChoice) {
    auto doc =
        MakeDocument({{"Which <B>one</B> is caf&eacute;?", 1, {"A &lt; B", "<I>right</I><br>"}}});
    EXPECT_EQ(ZipContent(PreparedPackage(*doc, {"T", "one"}), "one-q1.xml"),
              CrLfLines({
                  R"(<?xml version="1.0" encoding="UTF-8"?>)",
                  R"(<assessmentItem xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.imsglobal.org/xsd/imsqti_v2p1 http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd" identifier="one-q1" title="Question 1" adaptive="false" timeDependent="false">)",
                  R"(  <responseDeclaration identifier="RESPONSE" cardinality="single" baseType="identifier">)",
                  R"(    <correctResponse>)",
                  R"(      <value>choice-2</value>)",
                  R"(    </correctResponse>)",
                  R"(  </responseDeclaration>)",
                  R"(  <outcomeDeclaration identifier="SCORE" cardinality="single" baseType="float">)",
                  R"(    <defaultValue>)",
                  R"(      <value>0</value>)",
                  R"(    </defaultValue>)",
                  R"(  </outcomeDeclaration>)",
                  R"(  <itemBody>)",
                  R"(    <choiceInteraction responseIdentifier="RESPONSE" shuffle="false" maxChoices="1">)",
                  R"(      <prompt>Which <b>one</b> is café?</prompt>)",
                  R"(      <simpleChoice identifier="choice-1">A &lt; B</simpleChoice>)",
                  R"(      <simpleChoice identifier="choice-2"><i>right</i><br/></simpleChoice>)",
                  R"(    </choiceInteraction>)",
                  R"(  </itemBody>)",
                  R"(  <responseProcessing template="http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"/>)",
                  R"(</assessmentItem>)",
              }));
}

TEST(Qti21Writer, PutsAQuestionWithBlocksBeforeTheInteractionAndLeavesOutThePrompt) {
    auto doc = MakeDocument({{"Look:<P>a paragraph", 0, {"<p>yes</p>", "no"}}});
    const std::string item = ZipContent(PreparedPackage(*doc, {"T", "quiz"}), "quiz-q1.xml");
    EXPECT_THAT(item, HasSubstr("  <itemBody>\r\n"
                                "    <div>Look:<p>a paragraph</p></div>\r\n"
                                "    <choiceInteraction responseIdentifier=\"RESPONSE\" "
                                "shuffle=\"false\" maxChoices=\"1\">\r\n"
                                "      <simpleChoice identifier=\"choice-1\"><p>yes</p>"
                                "</simpleChoice>\r\n"));
    EXPECT_THAT(item, Not(HasSubstr("<prompt>")));
}

TEST(Qti21Writer, GivesAQuestionWithoutACorrectAnswerNoCorrectResponse) {
    const auto doc = MakeDocument({{"None", -1, {"a", "b"}}, {"Beyond", 2, {"a", "b"}}});
    const std::vector<ZipEntry> files = Package(*doc, {"T", "quiz"});
    for (const char* item : {"quiz-q1.xml", "quiz-q2.xml"}) {
        EXPECT_THAT(ZipContent(files, item), Not(HasSubstr("correctResponse"))) << item;
    }
}

TEST(Qti21Writer, PreparesWindows1252TextsAsUtf8BeforeReadingTheirHtml) {
    auto doc = MakeDocument({{"Caf\xE9 <u>soul\xE9</u>", 0, {"a", "b"}}});
    QtiSettings settings{"Titr\xE9", "quiz"};
    const fixtures::FindingsBySeverity review =
        fixtures::BySeverity(PrepareForQti21(*doc, settings));
    EXPECT_THAT(review.errors, IsEmpty());
    ASSERT_EQ(review.warnings.size(), 1u);
    EXPECT_EQ(settings.title, "Titré");
    EXPECT_THAT(ZipContent(Package(*doc, settings), "quiz-q1.xml"),
                HasSubstr("<prompt>Café soulé</prompt>"));
}

struct ReviewCase {
    const char* name;
    fixtures::QuestionFixture question;
    std::vector<std::string> errors;    // as "Q.A: reason"
    std::vector<std::string> warnings;  // the same
};

std::vector<std::string> Listed(const std::vector<Finding>& problems) {
    std::vector<std::string> listed;
    for (const Finding& p : problems) {
        listed.push_back(std::to_string(p.question) + "." + std::to_string(p.answer) + ": " +
                         p.reason);
    }
    return listed;
}

class Qti21Review : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(Qti21Review, ListsErrorsAndWarningsForTheirText) {
    const ReviewCase& c = GetParam();
    auto doc = MakeDocument({{"Sound", 0, {"a", "b"}}, c.question});
    QtiSettings settings{"T", "quiz"};
    const fixtures::FindingsBySeverity review =
        fixtures::BySeverity(PrepareForQti21(*doc, settings));
    EXPECT_EQ(Listed(review.errors), c.errors);
    EXPECT_EQ(Listed(review.warnings), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Qti21Writer, Qti21Review,
    ::testing::Values(
        ReviewCase{"SoundHtml", {"<b>Bold</b> &amp; <br>", 0, {"<i>a</i>", "<p>b</p>"}}, {}, {}},
        ReviewCase{"ElementsOutsideTheSet",
                   {"<u>Under</u> <center>c</center>", 0, {"<font color=red>a</font>", "b"}},
                   {},
                   {"2.0: question 2 holds <u>, which QTI 2.1 does not allow: its text is kept "
                    "without the tag",
                    "2.0: question 2 holds <center>, which QTI 2.1 does not allow: its text is "
                    "kept without the tag",
                    "2.1: answer 1 of question 2 holds <font>, which QTI 2.1 does not allow: its "
                    "text is kept without the tag"}},
        ReviewCase{"AttributeOutsideTheSet",
                   {"Q", 0, {"<p style=\"color: red\">a</p>", "b"}},
                   {},
                   {"2.1: answer 1 of question 2 holds the attribute style of <p>, which QTI 2.1 "
                    "does not allow: it is left out"}},
        ReviewCase{"Script",
                   {"Q", 0, {"a", "b<script>steal()</script>"}},
                   {},
                   {"2.2: answer 2 of question 2 holds a <script> element, which learning "
                    "platforms strip: it is left out"}},
        ReviewCase{"EventAttributeAndScriptUrl",
                   {"<b onmouseover=\"go()\">Q</b> <a href=\"javascript:go()\">l</a>", 0, {"a", "b"}},
                   {},
                   {"2.0: question 2 holds the event attribute onmouseover of <b>, which "
                    "learning platforms strip: it is left out",
                    "2.0: question 2 holds a script URL in href of <a>, which learning "
                    "platforms strip: it is left out"}},
        ReviewCase{"DataUrlAndBadReference",
                   {"<a href=\"data:text/html,x\">Q</a>&#0;", 0, {"a", "b"}},
                   {},
                   {"2.0: question 2 holds a data: URL in href of <a>, which learning "
                    "platforms strip: it is left out",
                    "2.0: question 2 holds the reference &#0;, which names a character XML "
                    "cannot hold: it is written as U+FFFD"}},
        ReviewCase{"SilentRepairs",
                   {"<table><tr><td><img src=a.png></table>", 0, {"<b id=x>a</b>", "<i id=x>b</i>"}},
                   {},
                   {}},
        ReviewCase{"TooLong",
                   {std::string(LongestQtiText + 1, 'q'), 0, {"a", "b"}},
                   {"2.0: question 2 is longer than 1 MiB (1,048,576 bytes), more than the "
                    "learning platforms read"},
                   {}},
        ReviewCase{"ControlCharacter",
                   {"Q\x02 <u>u</u>", 0, {"a", "b"}},
                   {"2.0: question 2 holds the control character 0x02, which XML cannot hold"},
                   {}}),
    [](const ::testing::TestParamInfo<ReviewCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
