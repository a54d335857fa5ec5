#include "quiz/formats/utf8_quiz.h"

#include <vector>

#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

// Calls `visit(text, question, answer)` for every text an export writes.
template <typename Document, typename Visit>
void ForEachText(Document& doc, Visit visit) {
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        visit(doc.QuestionText[q], q, 0);
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) visit(doc.AnswerText[q][a], q, a);
    }
}

// "holds the byte 0x81, which is a character neither in UTF-8 nor in Windows-1252"
std::string UndefinedByteReason(unsigned char byte) {
    return "holds the byte " + ByteName(byte) +
           ", which is a character neither in UTF-8 nor in Windows-1252";
}

}  // namespace

ExportProblems MakeQuizUtf8(QuizDocument& doc) {
    if (doc.QuestionCount > 0 && StartsWithByteOrderMark(doc.QuestionText[1])) {
        doc.QuestionText[1].erase(0, Utf8ByteOrderMark.size());
    }
    bool allUtf8 = true;
    ForEachText(static_cast<const QuizDocument&>(doc),
                [&](const std::string& text, int, int) { allUtf8 = allUtf8 && IsUtf8(text); });
    if (allUtf8) return {};

    // Every text is converted before any is replaced, so a failure leaves the document whole.
    ExportProblems problems;
    std::vector<std::string> converted;
    ForEachText(static_cast<const QuizDocument&>(doc), [&](const std::string& text, int q, int a) {
        Windows1252Reading reading = ReadWindows1252(text);
        if (reading.converted) {
            converted.push_back(std::move(reading.utf8));
            return;
        }
        const auto byte = static_cast<unsigned char>(text[reading.failedAt]);
        problems.push_back({q, a, QuizTextName(q, a) + " " + UndefinedByteReason(byte)});
    });
    if (!problems.empty()) return problems;
    std::size_t next = 0;
    ForEachText(doc, [&](std::string& text, int, int) { text = std::move(converted[next++]); });
    return {};
}

std::optional<std::string> TextAsUtf8(const std::string& text) {
    if (IsUtf8(text)) return text;
    Windows1252Reading reading = ReadWindows1252(text);
    if (!reading.converted) return std::nullopt;
    return std::move(reading.utf8);
}

}  // namespace corvella
