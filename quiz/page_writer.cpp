#include "quiz/page_writer.h"

#include <string>

#include "quiz/maker_contact.h"
#include "quiz/text_trim.h"

namespace corvella {

namespace {

constexpr const char* kLineEnd = "\r\n";

class PageLines {
public:
    explicit PageLines(std::ostream& out) : out_(out) {}

    PageLines& operator<<(const std::string& line) {
        out_ << line << kLineEnd;
        return *this;
    }

private:
    std::ostream& out_;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void WriteHead(PageLines& page, const std::string& title) {
    page << "<HTML>"
         << "<HEAD>"
         << "<TITLE>" + title + "</TITLE>"
         << "</HEAD>"
         << "<script language=" + Quoted("JavaScript") + ">"
         << "<!--"
         << "function doform(form) {"
         << "if (confirm(" + Quoted("Are you sure of your answers?") + ")) {"
         << "      score = 0";
}

void WriteQuestionScript(PageLines& page, int q, int correctIndex) {
    const std::string test = "      if (form.ans" + std::to_string(q) + "[" +
                             std::to_string(correctIndex) + "].checked) {";
    const std::string markBox = "         form.inco" + std::to_string(q) + ".value = ";
    page << test << "         score=score+1; }" << test << markBox + Quoted("C") + " }"
         << "        else {" << markBox + Quoted("X") + " }"
         << "";
}

void WriteBodyTop(PageLines& page, const QuizDocument& doc, const PageSettings& settings) {
    page << ""
         << "form.score.value = (score / " + std::string(" ") + std::to_string(doc.QuestionCount) +
                " " + ")*100; {"
         << "} } }"
         << "//-->"
         << "</script>"
         << ""
         << "<BODY BGCOLOR=" + Quoted("#" + settings.backgroundCode) +
                " TEXT=" + Quoted("#" + settings.textCode) + ">"
         << "<FORM ACTION=" + Quoted("cquiz.asp") + " NAME=" + Quoted("Quiz") +
                " METHOD=" + Quoted("POST") + ">"
         << ""
         << "<CENTER><H1><U>" + settings.title + "</U></H1></CENTER><P>"
         << ""
         << "<FONT SIZE=4>"
         << "<P><B>Directions:<BR>Select the BEST response alternative for each of the questions "
            "below.</B><P>"
         << "</FONT>"
         << "<HR><P>"
         << ""
         << "<TABLE>"
         << "";
}

void WriteQuestionRows(PageLines& page, const QuizDocument& doc, const PageSettings& settings,
                       int q) {
    const std::string number = std::to_string(q);
    page << "<TR><TD VALIGN=TOP><INPUT TYPE=" + Quoted("text") +
                " NAME=" + Quoted("inco" + number) + " SIZE=" + Quoted("1") +
                " MAXLENGTH=" + Quoted("1") + "></TD>"
         << "<TD VALIGN=TOP><FONT SIZE=5><B>" + number + "." + "</B></FONT></TD>"
         << "<TD COLSPAN=2><FONT SIZE=4><B>" + doc.QuestionText[q] + "</B></FONT></TD></TR>";
    for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
        page << "<TR><TD></TD><TD></TD>"
             << " <TD NOWRAP VALIGN=TOP WIDTH=" + Quoted("5%") + "><INPUT TYPE=" + Quoted("Radio") +
                    " NAME=" + Quoted("ans" + number) + ">" + "<FONT SIZE=4><B>" +
                    TrimSpaces(settings.answerLabels[a - 1]) + "</B></FONT></TD>"
             << " <TD><FONT SIZE=4>" + doc.AnswerText[q][a] + "</FONT></TD></TR>";
    }
    page << "";
}

void WriteEnd(PageLines& page) {
    page << "</TABLE><P><HR><CENTER><B>End of Quiz!</B><BR></CENTER><HR>"
         << "<INPUT TYPE=" + Quoted("button") + " VALUE=" + Quoted("Grade my Quiz!") +
                " ONCLICK=" + Quoted("doform(this.form)") + ">"
         << "<P>"
         << "<FONT SIZE=4>Your score out of 100%:</FONT>"
         << "<INPUT TYPE=" + Quoted("text") + " NAME=" + Quoted("score") + " SIZE=4><B>%</B>"
         << "<P>"
         << "<FONT SIZE=3>The correct answers are marked by a " + Quoted("C") +
                " in the box before each question. " + "The incorrect questions are marked by an " +
                Quoted("X") + "."
         << "</FONT>"
         << "<P><HR>"
         << std::string("<!-- Made with Corvella 3.0 by Ombrant Software, Inc.: ") +
                MakerContactAddress + " -->"
         << "<!-- Corvella turns a plain text quiz into this self-grading page. -->"
         << "</FORM>"
         << "</BODY>"
         << "</HTML>";
}

}  // namespace

void WriteQuizPage(std::ostream& out, const QuizDocument& doc, const PageSettings& settings) {
    PageLines page(out);
    WriteHead(page, settings.title);
    for (int q = 1; q <= doc.QuestionCount; ++q) WriteQuestionScript(page, q, doc.CorrectIndex[q]);
    WriteBodyTop(page, doc, settings);
    for (int q = 1; q <= doc.QuestionCount; ++q) WriteQuestionRows(page, doc, settings, q);
    WriteEnd(page);
}

long PageLineCount(const QuizDocument& doc) {
    long answers = 0;
    for (int q = 1; q <= doc.QuestionCount; ++q) answers += doc.AnswerCount[q];
    return 41 + 11L * doc.QuestionCount + 3 * answers;
}

}  // namespace corvella
