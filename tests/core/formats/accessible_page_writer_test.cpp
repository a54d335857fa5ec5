#include "quiz/formats/accessible_page_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/model/answer_labels.h"
#include "support/quiz_fixtures.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::SamplePageSettings;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A case's name as GoogleTest takes it: words joined by underscores.
std::string TestName(std::string name) {
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
}

AccessiblePageSettings SampleSettings() { return {SamplePageSettings(), "en"}; }

std::string Page(const QuizDocument& doc, const AccessiblePageSettings& settings) {
    return fixtures::Written([&](OutputWriter& out) { WriteAccessiblePage(out, doc, settings); });
}

TEST(AccessiblePage, StartsWithTheDoctypeLanguageCharsetViewportTitleAndColours) {
    AccessiblePageSettings settings = SampleSettings();
    settings.page.backgroundCode = "000033";
    settings.page.textCode = "FFFFCC";
    settings.language = "pt-BR";

    EXPECT_THAT(Page(*MakeDocument({}), settings),
                StartsWith("<!DOCTYPE html>\r\n"
                           "<html lang=\"pt-BR\">\r\n"
                           "<head>\r\n"
                           "<meta charset=\"utf-8\">\r\n"
                           "<meta name=\"viewport\" content=\"width=device-width, "
                           "initial-scale=1\">\r\n"
                           "<title>QUIZ-EG</title>\r\n"
                           "<style>\r\n"
                           "body{color:#FFFFCC;background:#000033}\r\n"));
}

TEST(AccessiblePage, WritesEachQuestionAsAFieldsetOfLabelledRadioButtons) {
    const std::string page = Page(*MakeDocument(fixtures::SampleQuestions()), SampleSettings());

    EXPECT_THAT(page, HasSubstr("<h1>QUIZ-EG</h1>\r\n"));
    EXPECT_THAT(
        page,
        HasSubstr("<fieldset data-c=\"0\"><legend>2. Bread lasts longer in the freezer than in the "
                  "fridge.<span class=\"mark\"></span></legend>\r\n"
                  "<label><input type=\"radio\" name=\"q2\"> <b>A)</b> True (but it gets stale in "
                  "there).</label>\r\n"
                  "<label><input type=\"radio\" name=\"q2\"> <b>B)</b> False (it gets moldy the "
                  "same rate no matter where it is).</label>\r\n"
                  "</fieldset>\r\n"
                  "<p><b>End of Quiz!</b></p>\r\n"
                  "<button type=\"button\" id=\"grade\">Grade my Quiz!</button>\r\n"
                  "<div role=\"status\"><p id=\"result\" hidden>Your score out of 100%: "
                  "<b id=\"score\"></b>%</p></div>\r\n"));
    EXPECT_THAT(page, HasSubstr("confirm(\"Are you sure of your answers?\")"));
    EXPECT_THAT(page, HasSubstr("<fieldset data-c=\"2\"><legend>1. How many"));
    EXPECT_THAT(page, HasSubstr("<label><input type=\"radio\" name=\"q1\"> <b>D)</b> Zero"));
    ASSERT_GE(page.size(), 9u);
    EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
}

TEST(AccessiblePage, EndsEveryLineWithCrLfAndWritesNoByteOrderMark) {
    const std::string page = Page(*MakeDocument(fixtures::SampleQuestions()), SampleSettings());
    EXPECT_THAT(page, StartsWith("<!DOCTYPE html>"));
    const std::vector<std::string> lines = fixtures::SplitCrLfLines(page);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
}

// Only a question whose scoring code names one of its answers carries that answer as its key;
// the page's script counts one without a key as wrong whatever is chosen.
struct KeyCase {
    const char* name;
    int answers;
    int correctIndex;
    const char* fieldset;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class AccessiblePageKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AccessiblePageKey, NamesTheCorrectAnswerOnlyWhenTheQuestionHasIt) {
    const KeyCase& c = GetParam();
    const std::vector<std::string> answers(c.answers, "x");
    const std::string page =
        Page(*MakeDocument({{"Q", c.correctIndex, answers}}), SampleSettings());
    EXPECT_THAT(page, HasSubstr(std::string(c.fieldset) + "<legend>1. Q<span"));
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AccessiblePageKey,
    ::testing::Values(KeyCase{"first of two", 2, 0, "<fieldset data-c=\"0\">"},
                      KeyCase{"last of nine", 9, 8, "<fieldset data-c=\"8\">"},
                      KeyCase{"the only answer", 1, 0, "<fieldset data-c=\"0\">"},
                      KeyCase{"no answers", 0, 0, "<fieldset>"},
                      KeyCase{"no correct answer", 3, -1, "<fieldset>"},
                      KeyCase{"past the last answer", 3, 3, "<fieldset>"}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(AccessiblePage, EscapesTheTitleButKeepsTheQuizHtml) {
    AccessiblePageSettings settings = SampleSettings();
    settings.page.title = "Q&A <one> \"two\"";
    const std::string page =
        Page(*MakeDocument({{"Is <b>this</b> &amp; bold?", 0, {"<i>yes</i>", "a < b"}}}),
             settings);

    EXPECT_THAT(page, HasSubstr("<title>Q&amp;A &lt;one&gt; \"two\"</title>\r\n"));
    EXPECT_THAT(page, HasSubstr("<h1>Q&amp;A &lt;one&gt; \"two\"</h1>\r\n"));
    EXPECT_THAT(page, HasSubstr("<legend>1. Is <b>this</b> &amp; bold?<span"));
    EXPECT_THAT(page, HasSubstr("<b>A)</b> <i>yes</i></label>"));
    EXPECT_THAT(page, HasSubstr("<b>B)</b> a < b</label>"));
}

TEST(AccessiblePage, WritesEachLabelStyleTrimmedAndLeavesOutAnEmptyLabel) {
    const auto doc = MakeDocument({{"Q", 0, {"a", "b"}}});
    AccessiblePageSettings settings = SampleSettings();

    settings.page.answerLabels = AnswerLabelsFor(AnswerLabelStyle::Dashes);
    EXPECT_THAT(Page(*doc, settings), HasSubstr("name=\"q1\"> <b>--</b> b</label>"));

    settings.page.answerLabels = AnswerLabelsFor(AnswerLabelStyle::Numbers);
    EXPECT_THAT(Page(*doc, settings), HasSubstr("name=\"q1\"> <b>2)</b> b</label>"));

    settings.page.answerLabels[0] = "  <1>  ";
    settings.page.answerLabels[1] = "   ";
    const std::string page = Page(*doc, settings);
    EXPECT_THAT(page, HasSubstr("name=\"q1\"> <b>&lt;1&gt;</b> a</label>"));
    EXPECT_THAT(page, HasSubstr("name=\"q1\"> b</label>"));
}

TEST(AccessiblePage, WritesAQuizOfNoQuestionWithItsButtonAndScore) {
    const std::string page = Page(*MakeDocument({}), SampleSettings());
    EXPECT_THAT(page, Not(HasSubstr("<fieldset")));
    EXPECT_THAT(page, HasSubstr("Grade my Quiz!"));
    EXPECT_THAT(page, HasSubstr("questions.length ? right / questions.length * 100 : 0"));
}

// The page may be no heavier than the classic page for the same quiz. Measured on the sample's
// two questions repeated up to the capacity of 1000.
TEST(AccessiblePage, IsLighterThanTheClassicPageOnAThousandQuestions) {
    std::vector<QuestionFixture> questions;
    for (int copy = 0; copy < QuizCapacity / 2; ++copy) {
        for (const QuestionFixture& question : fixtures::SampleQuestions()) {
            questions.push_back(question);
        }
    }
    const auto doc = MakeDocument(questions);
    const std::size_t classic = fixtures::WritePage(*doc, SamplePageSettings()).size();
    const std::size_t accessible = Page(*doc, SampleSettings()).size();
    EXPECT_LE(accessible, classic);
}

// Windows-1252 texts: "café €" as question, "naïve" as answer, "Fête" as title.
std::unique_ptr<QuizDocument> Windows1252Quiz() {
    return MakeDocument({{"caf\xE9 \x80", 0, {"na\xEFve", "b"}}});
}

TEST(PrepareAccessiblePage, ReadsAQuizAndATitleThatAreNotUtf8AsWindows1252) {
    auto doc = Windows1252Quiz();
    AccessiblePageSettings settings = SampleSettings();
    settings.page.title = "F\xEAte";
    ASSERT_TRUE(PrepareAccessiblePage(*doc, settings).empty());

    auto utf8 = MakeDocument({{"caf\xC3\xA9 \xE2\x82\xAC", 0, {"na\xC3\xAFve", "b"}}});
    AccessiblePageSettings utf8Settings = SampleSettings();
    utf8Settings.page.title = "F\xC3\xAAte";
    ASSERT_TRUE(PrepareAccessiblePage(*utf8, utf8Settings).empty());

    EXPECT_EQ(settings.page.title, "F\xC3\xAAte");
    EXPECT_EQ(Page(*doc, settings), Page(*utf8, utf8Settings));
}

TEST(PrepareAccessiblePage, LeavesAUtf8QuizAsItIsButForAByteOrderMark) {
    auto doc = MakeDocument({{"\xEF\xBB\xBF" "caf\xC3\xA9", 0, {"<b>a</b>", "b"}}});
    AccessiblePageSettings settings = SampleSettings();
    ASSERT_TRUE(PrepareAccessiblePage(*doc, settings).empty());
    EXPECT_EQ(fixtures::QuestionsOf(*doc),
              (std::vector<QuestionFixture>{{"caf\xC3\xA9", 0, {"<b>a</b>", "b"}}}));
}

// Each refusal leaves the document and the settings as they were, so nothing half converted is
// ever written or kept.
struct RefusalCase {
    const char* name;
    std::string answer;
    std::string title;
    std::string language;
    std::vector<std::string> reasons;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PrepareAccessiblePageRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PrepareAccessiblePageRefusal, NamesEveryReasonAndChangesNothing) {
    const RefusalCase& c = GetParam();
    auto doc = MakeDocument({{"caf\xE9", 0, {c.answer, "b"}}});
    AccessiblePageSettings settings = SampleSettings();
    settings.page.title = c.title;
    settings.language = c.language;

    std::vector<std::string> reasons;
    for (const ExportProblem& problem : PrepareAccessiblePage(*doc, settings)) {
        reasons.push_back(problem.reason);
    }

    EXPECT_EQ(reasons, c.reasons);
    EXPECT_EQ(fixtures::QuestionsOf(*doc),
              (std::vector<QuestionFixture>{{"caf\xE9", 0, {c.answer, "b"}}}));
    EXPECT_EQ(settings.page.title, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrepareAccessiblePageRefusal,
    ::testing::Values(
        RefusalCase{"undefined byte in an answer", "a\x81", "T\xEAte", "en",
                    {"answer 1 of question 1 holds the byte 0x81, which is a character neither in "
                     "UTF-8 nor in Windows-1252"}},
        RefusalCase{"undefined byte in the title", "a", "T\x90", "en",
                    {"the title is neither UTF-8 nor Windows-1252"}},
        RefusalCase{"no language tag", "a", "T", "en US",
                    {"the language \"en US\" is not a language tag such as en or pt-BR"}},
        RefusalCase{"title and language at once", "a", "\x8D", "\"><script>",
                    {"the title is neither UTF-8 nor Windows-1252",
                     "the language \"\"><script>\" is not a language tag such as en or pt-BR"}}),
    [](const auto& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace corvella
