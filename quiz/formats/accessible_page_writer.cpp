#include "quiz/formats/accessible_page_writer.h"

#include <array>
#include <string_view>
#include <utility>

#include "quiz/formats/language_tag.h"
#include "quiz/formats/maker_contact.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/formats/utf8_quiz.h"
#include "quiz/io/quoted_text.h"
#include "quiz/model/text_trim.h"

namespace corvella {

namespace {

// The page's look, the teacher's colours apart. Each answer is one label with its radio button
// hung to its left, at least 44 pixels high, so the whole answer is a finger's target; nothing is
// wider than the screen; the printed sheet is black on white, without the button, and keeps every
// question on one sheet. An empty mark is hidden, not left out of the layout, so marking a
// thousand questions makes no new boxes.
constexpr std::string_view StyleLines[] = {
    "*{box-sizing:border-box}",
    "body{max-width:48rem;margin:0 auto;padding:0 1rem;font:1.125rem/1.5 sans-serif;"
    "overflow-wrap:anywhere}",
    "h1{font-size:1.75rem;text-align:center;text-decoration:underline}",
    "img,video,svg{max-width:100%;height:auto}",
    "fieldset{min-width:0;margin:1.5rem 0;padding:.5rem 1rem;border:1px solid}",
    "legend{font-weight:bold;padding:0 .25rem}",
    ".mark{display:inline-block;margin-left:.5rem;padding:0 .375rem;border:2px solid}",
    ".mark:empty{visibility:hidden}",
    "label{display:block;position:relative;min-height:44px;padding:.5rem 0 .5rem 2.25rem;"
    "cursor:pointer}",
    "input{position:absolute;left:0;top:.625rem;width:1.5rem;height:1.5rem;margin:0;"
    "color:inherit}",
    ":focus-visible{outline:3px solid;outline-offset:2px}",
    "button{min-width:44px;min-height:44px;padding:.5rem 1.5rem;font:inherit;font-weight:bold;"
    "color:inherit;background:none;border:2px solid;border-radius:.25rem;cursor:pointer}",
    "@media print{body{max-width:none;color:#000;background:#fff}button{display:none}"
    "fieldset{break-inside:avoid}}",
};

// Grades as the classic page does, without its faults: the score is the right answers over all
// questions times 100, unrounded, and a question without the answer its scoring code names
// (written without data-c) is wrong whatever is chosen. A quiz of no question scores 0.
constexpr std::string_view ScriptLines[] = {
    "document.getElementById(\"grade\").onclick = function () {",
    "  if (!confirm(\"Are you sure of your answers?\")) return;",
    "  var questions = document.querySelectorAll(\"main > fieldset\"), right = 0;",
    "  for (var i = 0; i < questions.length; i++) {",
    "    var question = questions[i], key = question.getAttribute(\"data-c\");",
    "    var correct = key !== null && document.getElementsByName(\"q\" + (i + 1))[key].checked;",
    "    if (correct) right++;",
    "    question.querySelector(\".mark\").textContent = correct ? \"C correct\" : \"X "
    "incorrect\";",
    "  }",
    "  document.getElementById(\"score\").textContent =",
    "    questions.length ? right / questions.length * 100 : 0;",
    "  document.getElementById(\"result\").hidden = false;",
    "};",
};

void WriteHead(OutputWriter& out, const AccessiblePageSettings& settings) {
    Line(out, "<!DOCTYPE html>");
    Line(out, "<html lang=\"", settings.language, "\">");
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
    Line(out, "<main>");
    Line(out, "<h1>", XmlEscaped(settings.page.title), "</h1>");
    Line(out,
         "<p><b>Directions:</b> Select the BEST response alternative for each of the questions "
         "below.</p>");
}

// Trimmed and escaped once per page instead of once per answer.
using TrimmedLabels = std::array<std::string, MaxAnswersPerQuestion>;

void WriteQuestion(OutputWriter& out, const QuizDocument& doc, const TrimmedLabels& labels, int q) {
    const int answers = doc.AnswerCount[q];
    const int correct = doc.CorrectIndex[q];
    if (correct >= 0 && correct < answers) {
        Line(out, "<fieldset data-c=\"", correct, "\"><legend>", q, ". ", doc.QuestionText[q],
             "<span class=\"mark\"></span></legend>");
    } else {
        Line(out, "<fieldset><legend>", q, ". ", doc.QuestionText[q],
             "<span class=\"mark\"></span></legend>");
    }
    for (int a = 1; a <= answers; ++a) {
        const std::string& label = labels[a - 1];
        if (label.empty()) {
            Line(out, "<label><input type=\"radio\" name=\"q", q, "\"> ", doc.AnswerText[q][a],
                 "</label>");
        } else {
            Line(out, "<label><input type=\"radio\" name=\"q", q, "\"> <b>", label, "</b> ",
                 doc.AnswerText[q][a], "</label>");
        }
    }
    Line(out, "</fieldset>");
}

void WriteEnd(OutputWriter& out) {
    Line(out, "<p><b>End of Quiz!</b></p>");
    Line(out, "<button type=\"button\" id=\"grade\">Grade my Quiz!</button>");
    Line(out, "<div role=\"status\"><p id=\"result\" hidden>Your score out of 100%: ",
         "<b id=\"score\"></b>%</p></div>");
    Line(out,
         "<p>The correct answers are marked by a \"C\" beside each question. The incorrect "
         "questions are marked by an \"X\".</p>");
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

ExportProblems PrepareAccessiblePage(QuizDocument& doc, AccessiblePageSettings& settings) {
    ExportProblems problems;
    auto title = TextAsUtf8(settings.page.title);
    if (!title) problems.push_back({0, 0, "the title is neither UTF-8 nor Windows-1252"});
    if (!IsLanguageTag(settings.language)) {
        problems.push_back({0, 0,
                            "the language " + QuotedText(settings.language) +
                                " is not a language tag such as en or pt-BR"});
    }
    if (!problems.empty()) return problems;
    // The document is the last to change, and changes only when it converts whole.
    problems = MakeQuizUtf8(doc);
    if (problems.empty()) settings.page.title = std::move(*title);
    return problems;
}

void WriteAccessiblePage(OutputWriter& out, const QuizDocument& doc,
                         const AccessiblePageSettings& settings) {
    TrimmedLabels labels;
    for (int a = 0; a < MaxAnswersPerQuestion; ++a) {
        labels[a] = XmlEscaped(TrimmedSpaces(settings.page.answerLabels[a]));
    }
    WriteHead(out, settings);
    for (int q = 1; q <= doc.QuestionCount; ++q) WriteQuestion(out, doc, labels, q);
    WriteEnd(out);
}

}  // namespace corvella
