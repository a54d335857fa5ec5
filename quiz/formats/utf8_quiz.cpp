#include "quiz/formats/utf8_quiz.h"

#include <string_view>
#include <vector>

#include "quiz/io/utf8_text.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

// Calls `visit(text, question, answer)` for every text an export writes, the question and the
// answer counted from 1 as messages name them (answer 0 for the question's own text).
template <typename Visit>
void ForEachText(const QuizDocument& doc, Visit visit) {
    for (const QuestionView question : QuizView(doc)) {
        visit(question.text(), question.number(), 0);
        int a = 0;
        for (const std::string& answer : question.answers()) visit(answer, question.number(), ++a);
    }
}

// The same, each text open to rewriting.
template <typename Visit>
void ForEachText(QuizDocument& doc, Visit visit) {
    const QuizTexts texts(doc);
    for (std::size_t q = 0; q < texts.size(); ++q) {
        visit(texts.question(q));
        for (std::string& answer : texts.answers(q)) visit(answer);
    }
}

// "holds the byte 0x81, which is a character neither in UTF-8 nor in Windows-1252"
std::string UndefinedByteReason(unsigned char byte) {
    return "holds the byte " + ByteName(byte) +
           ", which is a character neither in UTF-8 nor in Windows-1252";
}

// Whether `text` holds a well-formed UTF-8 character of more than one byte.
bool HoldsUtf8BeyondAscii(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length > 0 && IsUtf8(text.substr(i, length))) return true;
    }
    return false;
}

// The text a message names by its question and answer, both counted from 1.
const std::string& TextAt(const QuizDocument& doc, int q, int a) {
    const QuestionView question = QuizView(doc)[static_cast<std::size_t>(q - 1)];
    return a == 0 ? question.text() : question.answers()[static_cast<std::size_t>(a - 1)];
}

}  // namespace

std::optional<Finding> StrayByteWarning(const QuizDocument& doc) {
    std::optional<Finding> first;
    ForEachText(doc, [&](const std::string& text, int q, int a) {
        if (!first && !IsUtf8(text)) first = AtQuizText(q, a, {}, Severity::Warning);
    });
    if (!first) return std::nullopt;
    bool holdsUtf8 = false;
    ForEachText(doc, [&](const std::string& text, int, int) {
        holdsUtf8 = holdsUtf8 || HoldsUtf8BeyondAscii(text);
    });
    if (!holdsUtf8) return std::nullopt;
    first->reason = QuizTextName(first->question, first->answer) +
                    " is the first text that is not UTF-8, in a quiz that holds UTF-8: the whole "
                    "quiz was read as Windows-1252, so its UTF-8 characters show as other "
                    "characters";
    return first;
}

bool WasReadAsWindows1252(const QuizDocument& doc, const Finding& strayByte) {
    return IsUtf8(TextAt(doc, strayByte.question, strayByte.answer));
}

std::vector<Finding> MakeQuizUtf8(QuizDocument& doc) {
    const QuizTexts texts(doc);
    if (texts.size() > 0 && StartsWithByteOrderMark(texts.question(0))) {
        texts.question(0).erase(0, Utf8ByteOrderMark.size());
    }
    bool allUtf8 = true;
    ForEachText(static_cast<const QuizDocument&>(doc),
                [&](const std::string& text, int, int) { allUtf8 = allUtf8 && IsUtf8(text); });
    if (allUtf8) return {};

    // Every text is converted before any is replaced, so a failure leaves the document whole.
    std::vector<Finding> problems;
    std::vector<std::string> converted;
    ForEachText(static_cast<const QuizDocument&>(doc), [&](const std::string& text, int q, int a) {
        Windows1252Reading reading = ReadWindows1252(text);
        if (reading.converted) {
            converted.push_back(std::move(reading.utf8));
            return;
        }
        const auto byte = static_cast<unsigned char>(text[reading.failedAt]);
        problems.push_back(AtQuizText(q, a, QuizTextName(q, a) + " " + UndefinedByteReason(byte)));
    });
    if (!problems.empty()) return problems;
    std::size_t next = 0;
    ForEachText(doc, [&](std::string& text) { text = std::move(converted[next++]); });
    return {};
}

std::optional<std::string> TextAsUtf8(const std::string& text) {
    if (IsUtf8(text)) return text;
    Windows1252Reading reading = ReadWindows1252(text);
    if (!reading.converted) return std::nullopt;
    return std::move(reading.utf8);
}

}  // namespace corvella
