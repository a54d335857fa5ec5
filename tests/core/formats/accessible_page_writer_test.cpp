#include "quiz/formats/accessible_page_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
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

AccessiblePageSettings SampleSettings() { return {SamplePageSettings(), "en", {}}; }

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

    EXPECT_THAT(page, HasSubstr("<html lang=\"en\">\r\n"));
    EXPECT_THAT(page, HasSubstr("<main data-correct=\"C correct\" data-incorrect=\"X "
                                "incorrect\">\r\n<h1>QUIZ-EG</h1>\r\n"
                                "<p><b>Directions:</b> Select the BEST response alternative for "
                                "each of the questions below.</p>\r\n"));
    EXPECT_THAT(
        page,
        HasSubstr("<fieldset data-c=\"0\" aria-labelledby=\"t2\">\r\n"
                  "<div class=\"question\" id=\"t2\"><span>2.</span> <div>Bread lasts longer in "
                  "the freezer than in the fridge.</div> <span class=\"mark\"></span></div>\r\n"
                  "<label><input type=\"radio\" name=\"q2\"> <b>A)</b> True (but it gets stale in "
                  "there).</label>\r\n"
                  "<label><input type=\"radio\" name=\"q2\"> <b>B)</b> False (it gets moldy the "
                  "same rate no matter where it is).</label>\r\n"
                  "</fieldset>\r\n"
                  "<h2>End of Quiz!</h2>\r\n"
                  "<button type=\"button\" id=\"grade\">Grade my Quiz!</button>\r\n"
                  "<div id=\"confirm\" role=\"group\" aria-labelledby=\"ask\" hidden><p "
                  "id=\"ask\">Are you sure of your answers?</p><button type=\"button\" "
                  "id=\"yes\">Yes</button> <button type=\"button\" id=\"no\">No</button></div>\r\n"
                  "<div role=\"status\"><p id=\"result\" tabindex=\"-1\" data-result=\"{right} of "
                  "{total} right: {score}%\" hidden></p></div>\r\n"
                  "<p>The correct answers are marked by a \"C\" beside each question. The "
                  "incorrect questions are marked by an \"X\".</p>\r\n"
                  "</main>\r\n"));
    // The page asks in itself: a frame that allows no dialog answers confirm() unseen.
    EXPECT_THAT(page, Not(HasSubstr("confirm(")));
    EXPECT_THAT(page, HasSubstr("<fieldset data-c=\"2\" aria-labelledby=\"t1\">\r\n"
                                "<div class=\"question\" id=\"t1\"><span>1.</span> <div>How many"));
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
    EXPECT_THAT(page,
                HasSubstr(std::string(c.fieldset) + "\r\n<div class=\"question\" id=\"t1\">"));
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AccessiblePageKey,
    ::testing::Values(
        KeyCase{"first of two", 2, 0, "<fieldset data-c=\"0\" aria-labelledby=\"t1\">"},
        KeyCase{"last of nine", 9, 8, "<fieldset data-c=\"8\" aria-labelledby=\"t1\">"},
        KeyCase{"the only answer", 1, 0, "<fieldset data-c=\"0\" aria-labelledby=\"t1\">"},
        KeyCase{"no answers", 0, 0, "<fieldset aria-labelledby=\"t1\">"},
        KeyCase{"no correct answer", 3, -1, "<fieldset aria-labelledby=\"t1\">"},
        KeyCase{"past the last answer", 3, 3, "<fieldset aria-labelledby=\"t1\">"}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(AccessiblePage, EscapesTheTitleButKeepsTheQuizHtml) {
    AccessiblePageSettings settings = SampleSettings();
    settings.page.title = "Q&A <one> \"two\"";
    const std::string page =
        Page(*MakeDocument({{"Is <b>this</b> &amp; bold?", 0, {"<i>yes</i>", "a < b"}}}),
             settings);

    EXPECT_THAT(page, HasSubstr("<title>Q&amp;A &lt;one&gt; \"two\"</title>\r\n"));
    EXPECT_THAT(page, HasSubstr("<h1>Q&amp;A &lt;one&gt; \"two\"</h1>\r\n"));
    EXPECT_THAT(page, HasSubstr("<span>1.</span> <div>Is <b>this</b> &amp; bold?</div>"));
    EXPECT_THAT(page, HasSubstr("<b>A)</b> <i>yes</i></label>"));
    EXPECT_THAT(page, HasSubstr("<b>B)</b> a < b</label>"));
}

// A label of no letter or digit, as the dashes are, is shown but kept out of the radio
// button's name.
TEST(AccessiblePage, WritesEachLabelStyleTrimmedAndLeavesOutAnEmptyLabel) {
    const auto doc = MakeDocument({{"Q", 0, {"a", "b"}}});
    AccessiblePageSettings settings = SampleSettings();

    settings.page.answerLabels = AnswerLabelsFor(AnswerLabelStyle::Dashes);
    EXPECT_THAT(Page(*doc, settings),
                HasSubstr("name=\"q1\"> <b aria-hidden=\"true\">--</b> b</label>"));

    settings.page.answerLabels = AnswerLabelsFor(AnswerLabelStyle::Numbers);
    EXPECT_THAT(Page(*doc, settings), HasSubstr("name=\"q1\"> <b>2)</b> b</label>"));

    settings.page.answerLabels[0] = "  <1>  ";
    settings.page.answerLabels[1] = "   ";
    const std::string page = Page(*doc, settings);
    EXPECT_THAT(page, HasSubstr("name=\"q1\"> <b>&lt;1&gt;</b> a</label>"));
    EXPECT_THAT(page, HasSubstr("name=\"q1\"> b</label>"));
}

// An answer that opens an element no label may hold stands beside its label, in a box, and the
// radio button is named by the label and the text; any other answer stays inside its label.
struct AnswerFormCase {
    const char* name;
    std::string answer;
    bool boxed;
};

void PrintTo(const AnswerFormCase& c, std::ostream* out) { *out << c.name; }

class AccessiblePageAnswer : public ::testing::TestWithParam<AnswerFormCase> {};

TEST_P(AccessiblePageAnswer, StandsBesideItsLabelOnlyWhenNoLabelMayHoldIt) {
    const AnswerFormCase& c = GetParam();
    const std::string page = Page(*MakeDocument({{"Q", 0, {"x", c.answer}}}), SampleSettings());
    const std::string boxed =
        "<div class=\"answer\"><input type=\"radio\" name=\"q1\" id=\"a1-2\" "
        "aria-labelledby=\"l1-2 x1-2\"><label for=\"a1-2\" id=\"l1-2\"><b>B)</b></label> "
        "<div id=\"x1-2\">" +
        c.answer + "</div></div>\r\n";
    const std::string labelled =
        "<label><input type=\"radio\" name=\"q1\"> <b>B)</b> " + c.answer + "</label>\r\n";
    EXPECT_THAT(page, HasSubstr(c.boxed ? boxed : labelled));
    EXPECT_THAT(page, HasSubstr("<label><input type=\"radio\" name=\"q1\"> <b>A)</b> x</label>"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AccessiblePageAnswer,
    ::testing::Values(AnswerFormCase{"paragraph", "<p>Yes</p>", true},
                      AnswerFormCase{"upper case list", "<UL><LI>a</LI></UL>", true},
                      AnswerFormCase{"table with attributes", "<table border=1><tr><td>1</table>",
                                     true},
                      AnswerFormCase{"division after text", "one<div>two</div>", true},
                      AnswerFormCase{"heading", "<h3>Title</h3>", true},
                      AnswerFormCase{"rule that closes itself", "a<hr/>b", true},
                      AnswerFormCase{"control a label would name", "<input type=text>", true},
                      AnswerFormCase{"bold and emphasis", "<b>bold</b> and <em>em</em>", false},
                      AnswerFormCase{"line break", "one<br>two", false},
                      AnswerFormCase{"a parameter is no paragraph", "<param name=x>", false},
                      AnswerFormCase{"a closing tag alone", "</p>", false},
                      AnswerFormCase{"a comparison", "a < p and b", false},
                      AnswerFormCase{"a paragraph with attributes", "a <p and b>", true},
                      AnswerFormCase{"an escaped tag", "&lt;p&gt;", false},
                      AnswerFormCase{"the name of a table in words", "<tablet>", false}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(AccessiblePage, NamesABoxedAnswerByItsTextAloneWhenItsLabelIsNotRead) {
    AccessiblePageSettings settings = SampleSettings();
    settings.page.answerLabels = AnswerLabelsFor(AnswerLabelStyle::Dashes);
    EXPECT_THAT(Page(*MakeDocument({{"Q", 0, {"<p>a</p>"}}}), settings),
                HasSubstr("<div class=\"answer\"><input type=\"radio\" name=\"q1\" id=\"a1-1\" "
                          "aria-labelledby=\"x1-1\"><label for=\"a1-1\"><b "
                          "aria-hidden=\"true\">--</b></label> <div id=\"x1-1\"><p>a</p></div>"
                          "</div>\r\n"));
}

// The page's words in the language asked for, the teacher's before them, escaped as text where
// they are shown and as attributes where the script takes them.
TEST(AccessiblePage, WritesItsWordsInItsLanguageAndTheTeachersEscaped) {
    AccessiblePageSettings settings = SampleSettings();
    settings.language = "fr-CA";
    settings.words[static_cast<std::size_t>(PageWord::Grade)] = "Noter <vite> & bien";
    settings.words[static_cast<std::size_t>(PageWord::Correct)] = "\"OK\" <b>";
    settings.words[static_cast<std::size_t>(PageWord::Result)] = "{right}/{total} \"{score}\"";
    const std::string page = Page(*MakeDocument({{"Q", 0, {"a"}}}), settings);

    EXPECT_THAT(page, HasSubstr("<html lang=\"fr-CA\">\r\n"));
    EXPECT_THAT(page, HasSubstr("<button type=\"button\" id=\"grade\">Noter &lt;vite&gt; &amp; "
                                "bien</button>"));
    EXPECT_THAT(page, HasSubstr("<main data-correct=\"&quot;OK&quot; &lt;b&gt;\" "
                                "data-incorrect=\"✗ faux\">"));
    EXPECT_THAT(page, HasSubstr("data-result=\"{right}/{total} &quot;{score}&quot;\""));
    EXPECT_THAT(page, HasSubstr("<h2>Fin du quiz\u00a0!</h2>"));
    EXPECT_THAT(page, HasSubstr(">Oui</button> <button type=\"button\" id=\"no\">Non</button>"));
    EXPECT_THAT(page, Not(HasSubstr("End of Quiz!")));
}

TEST(AccessiblePage, RunsRightToLeftForALanguageWrittenSo) {
    AccessiblePageSettings settings = SampleSettings();
    for (const char* tag : {"ar", "he-IL", "fa", "ur", "az-Arab"}) {
        settings.language = tag;
        EXPECT_THAT(Page(*MakeDocument({}), settings),
                    HasSubstr("<html lang=\"" + std::string(tag) + "\" dir=\"rtl\">\r\n"));
    }
    settings.language = "ar-Latn";
    EXPECT_THAT(Page(*MakeDocument({}), settings), HasSubstr("<html lang=\"ar-Latn\">\r\n"));
    // The page is laid out by logical sides only, so that right to left mirrors it whole.
    const std::string page = Page(*MakeDocument(fixtures::SampleQuestions()), settings);
    const std::size_t start = page.find("<style>");
    const std::string style = page.substr(start, page.find("</style>") - start);
    for (const char* physical : {"left", "right"}) EXPECT_THAT(style, Not(HasSubstr(physical)));
}

struct LanguageWarningCase {
    const char* name;
    std::string language;
    std::vector<PageWord> given;
    std::optional<std::string> warning;
};

void PrintTo(const LanguageWarningCase& c, std::ostream* out) { *out << c.name; }

class AccessiblePageLanguageWarning : public ::testing::TestWithParam<LanguageWarningCase> {};

TEST_P(AccessiblePageLanguageWarning, SaysWhenWordsAreEnglishThatWereAskedInAnotherLanguage) {
    const LanguageWarningCase& c = GetParam();
    AccessiblePageSettings settings = SampleSettings();
    settings.language = c.language;
    for (PageWord word : c.given) settings.words[static_cast<std::size_t>(word)] = "w";
    EXPECT_EQ(LanguageWarning(settings), c.warning);
}

const std::vector<PageWord> EveryWord = [] {
    std::vector<PageWord> words;
    for (std::size_t k = 0; k < PageWordCount; ++k) words.push_back(static_cast<PageWord>(k));
    return words;
}();

INSTANTIATE_TEST_SUITE_P(
    Languages, AccessiblePageLanguageWarning,
    ::testing::Values(
        LanguageWarningCase{"built in", "ja", {}, std::nullopt},
        LanguageWarningCase{"built in by its start", "pt-BR", {}, std::nullopt},
        LanguageWarningCase{"unknown",
                            "sw",
                            {},
                            "the accessible page has no words of its own for the language "
                            "\"sw\", so its words are English"},
        LanguageWarningCase{"unknown with some words given",
                            "sw-KE",
                            {PageWord::Grade},
                            "the accessible page has no words of its own for the language "
                            "\"sw-KE\", so the words not given in the words file are English"},
        LanguageWarningCase{"unknown with every word given", "sw", EveryWord, std::nullopt}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(AccessiblePage, WritesAQuizOfNoQuestionWithItsButtonAndScore) {
    const std::string page = Page(*MakeDocument({}), SampleSettings());
    EXPECT_THAT(page, Not(HasSubstr("<fieldset")));
    EXPECT_THAT(page, HasSubstr("Grade my Quiz!"));
    EXPECT_THAT(page, HasSubstr("score = total ? Math.round(right * 100 / total) : 0"));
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
    for (const Finding& problem : PrepareAccessiblePage(*doc, settings)) {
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
