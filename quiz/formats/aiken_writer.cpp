#include "quiz/formats/aiken_writer.h"

#include <string>

#include "quiz/formats/aiken_text.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/formats/trimmed_white_space.h"
#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

char Letter(int answer) { return static_cast<char>('A' + answer - 1); }

// Why Aiken cannot carry this text as it stands, or nothing when it can.
std::string TextProblem(const std::string& text, bool isQuestion) {
    if (text.find('\n') != std::string::npos) {
        return "holds a line feed, and Aiken keeps every text on one line";
    }
    if (AikenTrimmed(text).empty()) return "is empty, which Aiken's readers skip";
    // Aiken's readers keep a byte order mark but at the start of the file, where one is
    // written in front of it.
    if (AikenTrimmed(text).size() != text.size() ||
        LeadingTrimmedBytes(text, ByteOrderMark::Kept) > 0 ||
        TrailingTrimmedBytes(text, ByteOrderMark::Kept) > 0) {
        return "begins or ends with a tab or other white space, which Aiken's readers remove";
    }
    if (!isQuestion) return {};
    if (text.size() < 2) return "is one character long, which Aiken's readers skip";
    if (IsAikenAnswerStart(text)) {
        return "begins like an answer line (\"" + text.substr(0, 2) +
               "\"), which Aiken's readers take it for";
    }
    if (text.compare(0, AikenAnswerKey.size(), AikenAnswerKey) == 0) {
        return "begins with \"ANSWER:\", which Aiken's readers take for the line naming the "
               "correct answer";
    }
    return {};
}

}  // namespace

ExportProblems FindAikenProblems(const QuizDocument& doc) {
    ExportProblems problems;
    auto add = [&problems](int q, int a, const std::string& reason) {
        problems.push_back({q, a, QuizTextName(q, a) + " " + reason});
    };
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (const std::string reason = TextProblem(doc.QuestionText[q], true); !reason.empty()) {
            add(q, 0, reason);
        }
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            if (const std::string reason = TextProblem(doc.AnswerText[q][a], false);
                !reason.empty()) {
                add(q, a, reason);
            }
        }
    }
    return problems;
}

void WriteAiken(OutputWriter& out, const QuizDocument& doc) {
    // Aiken's readers drop a byte order mark at the start of the file, so a first question
    // that begins with one gets another in front of it.
    if (doc.QuestionCount > 0 && StartsWithByteOrderMark(doc.QuestionText[1])) {
        out << Utf8ByteOrderMark;
    }
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (q > 1) out << LineEnd;
        out << doc.QuestionText[q] << LineEnd;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            out << Letter(a) << ". " << doc.AnswerText[q][a] << LineEnd;
        }
        out << AikenAnswerKey << ' ' << Letter(doc.CorrectIndex[q] + 1) << LineEnd;
    }
}

}  // namespace corvella
