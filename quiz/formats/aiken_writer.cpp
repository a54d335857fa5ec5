#include "quiz/formats/aiken_writer.h"

#include <string>

#include "quiz/formats/aiken_text.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/formats/trimmed_white_space.h"
#include "quiz/io/utf8_text.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

// The letter of an answer counted from 0.
char Letter(std::size_t answer) { return static_cast<char>('A' + answer); }

// Why Aiken cannot carry this text as it stands, or nothing when it can.
std::string TextProblem(const std::string& text, bool isQuestion) {
    if (text.find('\n') != std::string::npos) {
        return "holds a line feed, and Aiken keeps every text on one line";
    }
    if (IsEmptyAnswer(text)) return "is empty, which Aiken's readers skip";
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

std::vector<Finding> FindAikenProblems(const QuizDocument& doc) {
    std::vector<Finding> problems;
    auto add = [&problems](int q, int a, const std::string& reason) {
        problems.push_back(AtQuizText(q, a, QuizTextName(q, a) + " " + reason));
    };
    for (const QuestionView question : QuizView(doc)) {
        const int q = question.number();
        if (const std::string reason = TextProblem(question.text(), true); !reason.empty()) {
            add(q, 0, reason);
        }
        int a = 0;
        for (const std::string& answer : question.answers()) {
            ++a;
            if (const std::string reason = TextProblem(answer, false); !reason.empty()) {
                add(q, a, reason);
            }
        }
    }
    return problems;
}

void WriteAiken(OutputWriter& out, const QuizDocument& doc) {
    // Aiken's readers drop a byte order mark at the start of the file, so a first question
    // that begins with one gets another in front of it.
    const QuizView quiz(doc);
    if (!quiz.empty() && StartsWithByteOrderMark(quiz[0].text())) out << Utf8ByteOrderMark;
    for (const QuestionView question : quiz) {
        if (question.index() > 0) out << LineEnd;
        out << question.text() << LineEnd;
        const auto answers = question.answers();
        for (std::size_t a = 0; a < answers.size(); ++a) {
            out << Letter(a) << ". " << answers[a] << LineEnd;
        }
        // The shape check refuses a question without its right answer before anything is written.
        if (const auto right = question.rightAnswer()) {
            out << AikenAnswerKey << ' ' << Letter(*right) << LineEnd;
        }
    }
}

}  // namespace corvella
