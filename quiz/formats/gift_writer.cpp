#include "quiz/formats/gift_writer.h"

#include <string>
#include <string_view>

#include "quiz/formats/text_escaping.h"

namespace corvella {

namespace {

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
    return GiftEscaped(shown);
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
        out << "::Question " << q << "::[html]" << GiftEscaped(doc.QuestionText[q]) << '{'
            << LineEnd;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            out << (a - 1 == doc.CorrectIndex[q] ? '=' : '~') << AnswerText(doc.AnswerText[q][a])
                << LineEnd;
        }
        out << '}' << LineEnd;
    }
}

}  // namespace corvella
