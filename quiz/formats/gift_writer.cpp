#include "quiz/formats/gift_writer.h"

#include <string>
#include <string_view>

namespace corvella {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// GIFT's special characters take a backslash; a line feed becomes GIFT's "\n", since a real
// one could end the question.
std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '~':
            case '=':
            case '#':
            case '{':
            case '}':
            case ':':
            case '\\':
                escaped += '\\';
                escaped += c;
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// GIFT reads "%50%" at the start of an answer as its weight and "[plain]" as its text format,
// and gift-pegjs reads a first answer that holds "->" as the pair of a matching question. The
// same character as an HTML character reference shows alike on the page and is plain text to
// GIFT.
std::string AnswerText(std::string_view text) {
    std::string shown(text);
    const auto first = shown.find_first_not_of(" \t");
    if (first != std::string::npos && (shown[first] == '%' || shown[first] == '[')) {
        shown.replace(first, 1, shown[first] == '%' ? "&#37;" : "&#91;");
    }
    for (auto arrow = shown.find("->"); arrow != std::string::npos;
         arrow = shown.find("->", arrow)) {
        shown.replace(arrow + 1, 1, "&gt;");
    }
    return Escaped(shown);
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

ExportProblems FindGiftProblems(const QuizDocument& doc) {
    ExportProblems problems;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            if (IsBlank(doc.AnswerText[q][a])) {
                problems.push_back(
                    {q, a, QuizTextName(q, a) + " is empty, which GIFT's readers refuse or drop"});
            }
        }
    }
    return problems;
}

void WriteGift(OutputWriter& out, const QuizDocument& doc) {
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (q > 1) out << LineEnd;
        out << "::Question " << q << "::[html]" << Escaped(doc.QuestionText[q]) << '{' << LineEnd;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            out << (a - 1 == doc.CorrectIndex[q] ? '=' : '~') << AnswerText(doc.AnswerText[q][a])
                << LineEnd;
        }
        out << '}' << LineEnd;
    }
}

}  // namespace corvella
