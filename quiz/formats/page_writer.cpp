#include "quiz/formats/page_writer.h"

#include <array>
#include <string_view>

#include "quiz/formats/maker_contact.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/model/quiz_view.h"
#include "quiz/model/text_trim.h"

namespace corvella {

namespace {

void WriteHead(OutputWriter& out, const std::string& title) {
    Line(out, "<HTML>");
    Line(out, "<HEAD>");
    Line(out, "<TITLE>", title, "</TITLE>");
    Line(out, "</HEAD>");
    Line(out, "<script language=\"JavaScript\">");
    Line(out, "<!--");
    Line(out, "function doform(form) {");
    Line(out, "if (confirm(\"Are you sure of your answers?\")) {");
    Line(out, "      score = 0");
}

void WriteQuestionScript(OutputWriter& out, int q, int correctIndex) {
    Line(out, "      if (form.ans", q, "[", correctIndex, "].checked) {");
    Line(out, "         score=score+1; }");
    Line(out, "      if (form.ans", q, "[", correctIndex, "].checked) {");
    Line(out, "         form.inco", q, ".value = \"C\" }");
    Line(out, "        else {");
    Line(out, "         form.inco", q, ".value = \"X\" }");
    Line(out);
}

void WriteBodyTop(OutputWriter& out, const QuizView& quiz, const PageSettings& settings,
                  const std::string& title) {
    Line(out);
    Line(out, "form.score.value = (score /  ", quiz.size(), " )*100; {");
    Line(out, "} } }");
    Line(out, "//-->");
    Line(out, "</script>");
    Line(out);
    Line(out, "<BODY BGCOLOR=\"#", settings.backgroundCode, "\" TEXT=\"#", settings.textCode,
         "\">");
    Line(out, "<FORM ACTION=\"cquiz.asp\" NAME=\"Quiz\" METHOD=\"POST\">");
    Line(out);
    Line(out, "<CENTER><H1><U>", title, "</U></H1></CENTER><P>");
    Line(out);
    Line(out, "<FONT SIZE=4>");
    Line(out,
         "<P><B>Directions:<BR>Select the BEST response alternative for each of the questions "
         "below.</B><P>");
    Line(out, "</FONT>");
    Line(out, "<HR><P>");
    Line(out);
    Line(out, "<TABLE>");
    Line(out);
}

// Trimmed once per page instead of once per answer row.
using TrimmedLabels = std::array<std::string_view, MaxAnswersPerQuestion>;

void WriteQuestionRows(OutputWriter& out, const QuestionView& question,
                       const TrimmedLabels& labels) {
    const int q = question.number();
    Line(out, "<TR><TD VALIGN=TOP><INPUT TYPE=\"text\" NAME=\"inco", q,
         "\" SIZE=\"1\" MAXLENGTH=\"1\"></TD>");
    Line(out, "<TD VALIGN=TOP><FONT SIZE=5><B>", q, ".</B></FONT></TD>");
    Line(out, "<TD COLSPAN=2><FONT SIZE=4><B>", question.text(), "</B></FONT></TD></TR>");
    const auto answers = question.answers();
    for (std::size_t a = 0; a < answers.size(); ++a) {
        Line(out, "<TR><TD></TD><TD></TD>");
        Line(out, " <TD NOWRAP VALIGN=TOP WIDTH=\"5%\"><INPUT TYPE=\"Radio\" NAME=\"ans", q,
             "\"><FONT SIZE=4><B>", labels[a], "</B></FONT></TD>");
        Line(out, " <TD><FONT SIZE=4>", answers[a], "</FONT></TD></TR>");
    }
    Line(out);
}

void WriteEnd(OutputWriter& out) {
    Line(out, "</TABLE><P><HR><CENTER><B>End of Quiz!</B><BR></CENTER><HR>");
    Line(out, "<INPUT TYPE=\"button\" VALUE=\"Grade my Quiz!\" ONCLICK=\"doform(this.form)\">");
    Line(out, "<P>");
    Line(out, "<FONT SIZE=4>Your score out of 100%:</FONT>");
    Line(out, "<INPUT TYPE=\"text\" NAME=\"score\" SIZE=4><B>%</B>");
    Line(out, "<P>");
    Line(out,
         "<FONT SIZE=3>The correct answers are marked by a \"C\" in the box before each "
         "question. The incorrect questions are marked by an \"X\".");
    Line(out, "</FONT>");
    Line(out, "<P><HR>");
    Line(out, "<!-- Made with Corvella 3.0 by Ombrant Software, Inc.: ", MakerContactAddress,
         " -->");
    Line(out, "<!-- Corvella turns a plain text quiz into this self-grading page. -->");
    Line(out, "</FORM>");
    Line(out, "</BODY>");
    Line(out, "</HTML>");
}

}  // namespace

void WriteQuizPage(OutputWriter& out, const QuizDocument& doc, const PageSettings& settings) {
    TrimmedLabels labels;
    for (std::size_t a = 0; a < labels.size(); ++a) {
        labels[a] = TrimmedSpaces(settings.answerLabels[a]);
    }
    const std::string title =
        settings.titleIsFileName ? XmlEscaped(settings.title) : settings.title;
    const QuizView quiz(doc);
    WriteHead(out, title);
    // The stored scoring code goes into the script unchanged, -1 and positions past the
    // question's answers included.
    for (const QuestionView question : quiz) {
        WriteQuestionScript(out, question.number(), question.correctIndex());
    }
    WriteBodyTop(out, quiz, settings, title);
    for (const QuestionView question : quiz) WriteQuestionRows(out, question, labels);
    WriteEnd(out);
}

}  // namespace corvella
