#include "quiz/formats/moodle_xml_writer.h"

#include <string_view>

#include "quiz/formats/text_escaping.h"
#include "quiz/formats/xml_text.h"
#include "quiz/model/answer_labels.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

// Moodle's category path: "/" parts its levels, so a "/" of the title itself is doubled.
std::string CategoryPath(std::string_view title) {
    std::string path = "$course$/top/";
    for (char c : title) {
        path += c;
        if (c == '/') path += '/';
    }
    return path;
}

}  // namespace

std::string MoodleAnswerNumbering(const AnswerLabelSet& labels) {
    if (labels == AnswerLabelsFor(AnswerLabelStyle::Numbers)) return "123";
    if (labels == AnswerLabelsFor(AnswerLabelStyle::Dashes)) return "none";
    return "ABCD";
}

std::vector<Finding> FindMoodleXmlProblems(const QuizDocument& doc, const std::string& category) {
    std::vector<Finding> problems;
    if (const std::string reason = XmlCharacterProblem(category); !reason.empty()) {
        problems.push_back(AtQuizText(0, 0, "the title " + reason));
    }
    auto check = [&problems](const std::string& text, int q, int a) {
        if (const std::string reason = XmlCharacterProblem(text); !reason.empty()) {
            problems.push_back(AtQuizText(q, a, QuizTextName(q, a) + " " + reason));
        }
    };
    for (const QuestionView question : QuizView(doc)) {
        const int q = question.number();
        check(question.text(), q, 0);
        int a = 0;
        for (const std::string& answer : question.answers()) {
            ++a;
            check(answer, q, a);
            // Moodle's importer drops a blank answer, and with it the place of those after it.
            if (IsEmptyAnswer(answer)) {
                problems.push_back(AtQuizText(
                    q, a, QuizTextName(q, a) + " is empty, which Moodle's importer drops"));
            }
        }
    }
    return problems;
}

void WriteMoodleXml(OutputWriter& out, const QuizDocument& doc, const MoodleXmlSettings& settings) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << LineEnd << "<quiz>" << LineEnd;
    if (!settings.category.empty()) {
        out << "  <question type=\"category\">" << LineEnd << "    <category>" << LineEnd
            << "      <text>";
        WriteXmlEscaped(out, CategoryPath(settings.category));
        out << "</text>" << LineEnd << "    </category>" << LineEnd << "  </question>" << LineEnd;
    }
    for (const QuestionView question : QuizView(doc)) {
        out << "  <question type=\"multichoice\">" << LineEnd << "    <name>" << LineEnd
            << "      <text>Question " << question.number() << "</text>" << LineEnd << "    </name>"
            << LineEnd << "    <questiontext format=\"html\">" << LineEnd << "      <text>";
        WriteXmlCData(out, question.text());
        out << "</text>" << LineEnd << "    </questiontext>" << LineEnd;
        const auto answers = question.answers();
        for (std::size_t a = 0; a < answers.size(); ++a) {
            out << "    <answer fraction=\"" << (a == question.rightAnswer() ? "100" : "0")
                << "\" format=\"html\">" << LineEnd << "      <text>";
            WriteXmlCData(out, answers[a]);
            out << "</text>" << LineEnd << "    </answer>" << LineEnd;
        }
        // The page lists the answers in the author's order, so Moodle must not shuffle them.
        out << "    <single>true</single>" << LineEnd
            << "    <shuffleanswers>false</shuffleanswers>" << LineEnd << "    <answernumbering>"
            << settings.answerNumbering << "</answernumbering>" << LineEnd << "  </question>"
            << LineEnd;
    }
    out << "</quiz>" << LineEnd;
}

}  // namespace corvella
