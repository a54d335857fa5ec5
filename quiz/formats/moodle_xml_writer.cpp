#include "quiz/formats/moodle_xml_writer.h"

#include <string_view>

#include "quiz/formats/text_escaping.h"
#include "quiz/formats/xml_text.h"
#include "quiz/model/answer_labels.h"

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

ExportProblems FindMoodleXmlProblems(const QuizDocument& doc, const std::string& category) {
    ExportProblems problems;
    if (const std::string reason = XmlCharacterProblem(category); !reason.empty()) {
        problems.push_back({0, 0, "the title " + reason});
    }
    auto check = [&problems](const std::string& text, int q, int a) {
        if (const std::string reason = XmlCharacterProblem(text); !reason.empty()) {
            problems.push_back({q, a, QuizTextName(q, a) + " " + reason});
        }
    };
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        check(doc.QuestionText[q], q, 0);
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            check(doc.AnswerText[q][a], q, a);
            // Moodle's importer drops a blank answer, and with it the place of those after it.
            if (doc.AnswerText[q][a].find_first_not_of(" \t\n\r") == std::string::npos) {
                problems.push_back(
                    {q, a, QuizTextName(q, a) + " is empty, which Moodle's importer drops"});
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
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        out << "  <question type=\"multichoice\">" << LineEnd << "    <name>" << LineEnd
            << "      <text>Question " << q << "</text>" << LineEnd << "    </name>" << LineEnd
            << "    <questiontext format=\"html\">" << LineEnd << "      <text>";
        WriteXmlCData(out, doc.QuestionText[q]);
        out << "</text>" << LineEnd << "    </questiontext>" << LineEnd;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            out << "    <answer fraction=\"" << (a - 1 == doc.CorrectIndex[q] ? "100" : "0")
                << "\" format=\"html\">" << LineEnd << "      <text>";
            WriteXmlCData(out, doc.AnswerText[q][a]);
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
