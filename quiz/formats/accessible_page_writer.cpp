#include "quiz/formats/accessible_page_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

#include "quiz/formats/language_tag.h"
#include "quiz/formats/maker_contact.h"
#include "quiz/formats/text_direction.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/formats/utf8_quiz.h"
#include "quiz/io/quoted_text.h"
#include "quiz/model/quiz_view.h"
#include "quiz/model/text_trim.h"

namespace corvella {

namespace {

// The page's look, the teacher's colours apart, in logical directions only, so that a page
// right to left is laid out as its mirror. Each answer is one box with its radio button hung at
// its start, at least 44 pixels high, and the whole box is a finger's target; nothing is wider
// than the screen; the printed sheet is black on white, without the buttons, and keeps every
// question on one sheet. An empty mark takes no room.
constexpr std::string_view StyleLines[] = {
    "*{box-sizing:border-box}",
    "body{max-width:48rem;margin:0 auto;padding:0 1rem;font:1.125rem/1.5 sans-serif;"
    "overflow-wrap:anywhere}",
    "h1{font-size:1.75rem;text-align:center;text-decoration:underline}",
    "h2{font-size:1.25rem;text-align:center}",
    "img,video,svg{max-width:100%;height:auto}",
    "fieldset{min-width:0;margin:1.5rem 0;padding:.5rem 1rem;border:1px solid}",
    ".question{display:flex;gap:.5rem;align-items:baseline;font-weight:bold}",
    // The number, the mark and an answer's label never wrap; the texts beside them do.
    ".question>span,.answer>label{flex:none}",
    ".question>div,.answer>div{min-width:0}",
    // Block HTML lines up with the number and the label beside it.
    ".question>div>:first-child,.answer>div>:first-child{margin-top:0}",
    ".question>div>:last-child,.answer>div>:last-child{margin-bottom:0}",
    // An answer's label runs in its own direction, so "A)" stays "A)" on a page right to left.
    "input+b,.answer>label>b{unicode-bidi:plaintext}",
    ".mark{padding:0 .375rem;border:2px solid;white-space:nowrap}",
    ".mark:empty{display:none}",
    "fieldset>label,.answer{display:block;position:relative;min-height:44px;padding-block:.5rem;"
    "padding-inline:2.25rem 0;cursor:pointer}",
    ".answer{display:flex;gap:.25rem}",
    // An answer too rich for a label: its label is stretched over the whole box.
    ".answer>label::after{content:\"\";position:absolute;inset:0}",
    "input{position:absolute;inset-inline-start:0;top:.625rem;width:1.5rem;height:1.5rem;"
    "margin:0;color:inherit}",
    ":focus-visible{outline:3px solid;outline-offset:2px}",
    "button{min-width:44px;min-height:44px;padding:.5rem 1.5rem;font:inherit;font-weight:bold;"
    "color:inherit;background:none;border:2px solid;border-radius:.25rem;cursor:pointer}",
    "#confirm{margin:1rem 0;padding:.5rem 1rem;border:2px solid}",
    "#confirm button{margin-inline-end:.5rem}",
    "#result{font-size:1.25rem;font-weight:bold}",
    "@media print{body{max-width:none;color:#000;background:#fff}button,#confirm{display:none}"
    "fieldset{break-inside:avoid}}",
};

// Grades as the classic page does, without its faults: a question without the answer its
// scoring code names (written without data-c) is wrong whatever is chosen, and a quiz of no
// question scores 0. The confirmation is asked in the page itself, since a frame sandboxed
// without allow-modals answers confirm() with false unseen. The result is the count and the
// share rounded to a whole percent, in Western digits in every language; it takes the focus,
// and a changed answer takes back its question's mark and the result.
constexpr std::string_view ScriptLines[] = {
    "(function () {",
    "  var main = document.querySelector(\"main\");",
    "  var questions = document.querySelectorAll(\"main > fieldset\");",
    "  var grade = document.getElementById(\"grade\"), ask = document.getElementById(\"confirm\");",
    "  var yes = document.getElementById(\"yes\"), no = document.getElementById(\"no\");",
    "  var result = document.getElementById(\"result\");",
    "  grade.onclick = function () { ask.hidden = false; yes.focus(); };",
    "  no.onclick = function () { ask.hidden = true; grade.focus(); };",
    "  ask.onkeydown = function (event) { if (event.key === \"Escape\") no.onclick(); };",
    "  yes.onclick = function () {",
    "    ask.hidden = true;",
    "    var right = 0;",
    "    for (var i = 0; i < questions.length; i++) {",
    "      var question = questions[i], key = question.getAttribute(\"data-c\");",
    "      var correct = key !== null && document.getElementsByName(\"q\" + (i + 1))[key].checked;",
    "      if (correct) right++;",
    "      question.querySelector(\".mark\").textContent =",
    "        main.getAttribute(correct ? \"data-correct\" : \"data-incorrect\");",
    "    }",
    "    var total = questions.length, score = total ? Math.round(right * 100 / total) : 0;",
    "    result.hidden = false;",
    "    result.textContent = result.getAttribute(\"data-result\").split(\"{right}\").join(right)",
    "      .split(\"{total}\").join(total).split(\"{score}\").join(score);",
    "    result.focus();",
    "  };",
    "  main.onchange = function (event) {",
    "    var question = event.target.closest(\"fieldset\");",
    "    if (!question) return;",
    "    question.querySelector(\".mark\").textContent = \"\";",
    "    result.hidden = true;",
    "    result.textContent = \"\";",
    "  };",
    "})();",
};

// The elements HTML allows in no label: flow content that is no phrasing content, and the
// controls a label would name instead of the radio button.
constexpr std::string_view OutsideLabelElements[] = {
    "address",  "article",  "aside",  "blockquote", "button",   "details", "dialog", "div",
    "dl",       "fieldset", "figure", "footer",     "form",     "h1",      "h2",     "h3",
    "h4",       "h5",       "h6",     "header",     "hgroup",   "hr",      "input",  "label",
    "main",     "menu",     "meter",  "nav",        "ol",       "output",  "p",      "pre",
    "progress", "section",  "select", "table",      "textarea", "ul",
};

// Whether the HTML of an answer opens an element that no label may hold.
bool NeedsAnswerBox(std::string_view html) {
    for (std::size_t open = html.find('<'); open != std::string_view::npos;
         open = html.find('<', open + 1)) {
        std::size_t end = open + 1;
        while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
        if (end == open + 1) continue;
        if (end < html.size() && html[end] != '>' && html[end] != '/' &&
            !std::isspace(static_cast<unsigned char>(html[end]))) {
            continue;
        }
        std::string name(html.substr(open + 1, end - open - 1));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (std::find(std::begin(OutsideLabelElements), std::end(OutsideLabelElements), name) !=
            std::end(OutsideLabelElements)) {
            return true;
        }
    }
    return false;
}

// A label of no letter or digit, as the dashes are, only marks the answer's place: it is shown
// but not read out. Every byte past ASCII counts as a letter.
bool IsReadLabel(std::string_view label) {
    return std::any_of(label.begin(), label.end(),
                       [](unsigned char c) { return c >= 0x80 || std::isalnum(c) != 0; });
}

std::string AttributeEscaped(std::string_view text) {
    std::string escaped;
    WriteEscapedXml([&escaped](std::string_view piece) { escaped += piece; }, text,
                    XmlPlace::Attribute);
    return escaped;
}

// Trimmed and escaped once per page instead of once per answer; `read` says whether a screen
// reader reads it.
struct PageLabel {
    std::string html;  // "<b>A)</b>", or empty for a label of nothing
    bool read = false;
};
using PageLabels = std::array<PageLabel, MaxAnswersPerQuestion>;

PageLabels LabelsOf(const AnswerLabelSet& labels) {
    PageLabels page;
    for (std::size_t a = 0; a < page.size(); ++a) {
        const std::string_view label = TrimmedSpaces(labels[a]);
        if (label.empty()) continue;
        page[a].read = IsReadLabel(label);
        page[a].html =
            (page[a].read ? "<b>" : "<b aria-hidden=\"true\">") + XmlEscaped(label) + "</b>";
    }
    return page;
}

std::string Text(const PageWords& words, PageWord word) { return XmlEscaped(WordOf(words, word)); }

void WriteHead(OutputWriter& out, const AccessiblePageSettings& settings, const PageWords& words) {
    Line(out, "<!DOCTYPE html>");
    Line(out, "<html lang=\"", settings.language, "\"",
         IsRightToLeft(settings.language) ? " dir=\"rtl\"" : "", ">");
    Line(out, "<head>");
    Line(out, "<meta charset=\"utf-8\">");
    Line(out, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    Line(out, "<title>", XmlEscaped(settings.page.title), "</title>");
    Line(out, "<style>");
    Line(out, "body{color:#", settings.page.textCode, ";background:#", settings.page.backgroundCode,
         "}");
    for (std::string_view line : StyleLines) Line(out, line);
    Line(out, "</style>");
    Line(out, "</head>");
    Line(out, "<body>");
    // The marks are the script's words; they wait here, escaped as every word of the page.
    Line(out, "<main data-correct=\"", AttributeEscaped(WordOf(words, PageWord::Correct)),
         "\" data-incorrect=\"", AttributeEscaped(WordOf(words, PageWord::Incorrect)), "\">");
    Line(out, "<h1>", XmlEscaped(settings.page.title), "</h1>");
    Line(out, "<p><b>", Text(words, PageWord::DirectionsLabel), "</b> ",
         Text(words, PageWord::Directions), "</p>");
}

// The question's text may hold any HTML, which no legend may: the group is named by the box
// that holds its number, its text and its mark.
void WriteQuestion(OutputWriter& out, const QuestionView& question, const PageLabels& labels) {
    const int q = question.number();
    if (const auto right = question.rightAnswer()) {
        Line(out, "<fieldset data-c=\"", *right, "\" aria-labelledby=\"t", q, "\">");
    } else {
        Line(out, "<fieldset aria-labelledby=\"t", q, "\">");
    }
    Line(out, "<div class=\"question\" id=\"t", q, "\"><span>", q, ".</span> <div>",
         question.text(), "</div> <span class=\"mark\"></span></div>");
    const auto answers = question.answers();
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const PageLabel& label = labels[index];
        const std::string& text = answers[index];
        const std::size_t a = index + 1;
        const std::string_view space = label.html.empty() ? "" : " ";
        if (!NeedsAnswerBox(text)) {
            Line(out, "<label><input type=\"radio\" name=\"q", q, "\"> ", label.html, space, text,
                 "</label>");
            continue;
        }
        // The radio button is named by its label and its text, which stands beside the label.
        if (label.read) {
            Line(out, "<div class=\"answer\"><input type=\"radio\" name=\"q", q, "\" id=\"a", q,
                 "-", a, "\" aria-labelledby=\"l", q, "-", a, " x", q, "-", a, "\"><label for=\"a",
                 q, "-", a, "\" id=\"l", q, "-", a, "\">", label.html, "</label> <div id=\"x", q,
                 "-", a, "\">", text, "</div></div>");
        } else {
            Line(out, "<div class=\"answer\"><input type=\"radio\" name=\"q", q, "\" id=\"a", q,
                 "-", a, "\" aria-labelledby=\"x", q, "-", a, "\"><label for=\"a", q, "-", a, "\">",
                 label.html, "</label> <div id=\"x", q, "-", a, "\">", text, "</div></div>");
        }
    }
    Line(out, "</fieldset>");
}

void WriteEnd(OutputWriter& out, const PageWords& words) {
    Line(out, "<h2>", Text(words, PageWord::EndOfQuiz), "</h2>");
    Line(out, "<button type=\"button\" id=\"grade\">", Text(words, PageWord::Grade), "</button>");
    Line(out, "<div id=\"confirm\" role=\"group\" aria-labelledby=\"ask\" hidden><p id=\"ask\">",
         Text(words, PageWord::Confirm), "</p><button type=\"button\" id=\"yes\">",
         Text(words, PageWord::Yes), "</button> <button type=\"button\" id=\"no\">",
         Text(words, PageWord::No), "</button></div>");
    Line(out, "<div role=\"status\"><p id=\"result\" tabindex=\"-1\" data-result=\"",
         AttributeEscaped(WordOf(words, PageWord::Result)), "\" hidden></p></div>");
    Line(out, "<p>", Text(words, PageWord::MarksNote), "</p>");
    Line(out, "</main>");
    Line(out, "<!-- Made with Corvella 3.0 by Ombrant Software, Inc.: ", MakerContactAddress,
         " -->");
    Line(out, "<!-- Corvella turns a plain text quiz into this self-grading page. -->");
    Line(out, "<script>");
    for (std::string_view line : ScriptLines) Line(out, line);
    Line(out, "</script>");
    Line(out, "</body>");
    Line(out, "</html>");
}

}  // namespace

std::vector<Finding> PrepareAccessiblePage(QuizDocument& doc, AccessiblePageSettings& settings) {
    std::vector<Finding> problems;
    auto title = TextAsUtf8(settings.page.title);
    if (!title) problems.push_back(AtQuizText(0, 0, "the title is neither UTF-8 nor Windows-1252"));
    if (!IsLanguageTag(settings.language)) {
        problems.push_back(AtQuizText(0, 0,
                                      "the language " + QuotedText(settings.language) +
                                          " is not a language tag such as en or pt-BR"));
    }
    if (!problems.empty()) return problems;
    // The document is the last to change, and changes only when it converts whole.
    problems = MakeQuizUtf8(doc);
    if (problems.empty()) settings.page.title = std::move(*title);
    return problems;
}

std::optional<std::string> LanguageWarning(const AccessiblePageSettings& settings) {
    if (WordsLanguageOf(settings.language)) return std::nullopt;
    const bool allGiven = std::all_of(settings.words.begin(), settings.words.end(),
                                      [](const auto& word) { return word.has_value(); });
    if (allGiven) return std::nullopt;
    const bool someGiven = std::any_of(settings.words.begin(), settings.words.end(),
                                       [](const auto& word) { return word.has_value(); });
    return "the accessible page has no words of its own for the language " +
           QuotedText(settings.language) + ", so " +
           (someGiven ? "the words not given in the words file are English"
                      : "its words are English");
}

void WriteAccessiblePage(OutputWriter& out, const QuizDocument& doc,
                         const AccessiblePageSettings& settings) {
    const PageLabels labels = LabelsOf(settings.page.answerLabels);
    const PageWords words = ResolvePageWords(settings.language, settings.words);
    WriteHead(out, settings, words);
    for (const QuestionView question : QuizView(doc)) WriteQuestion(out, question, labels);
    WriteEnd(out, words);
}

}  // namespace corvella
