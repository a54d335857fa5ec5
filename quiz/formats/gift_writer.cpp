#include "quiz/formats/gift_writer.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "quiz/formats/text_escaping.h"
#include "quiz/formats/trimmed_white_space.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

// Writes the white space of `run` as HTML character references, "&#9;" for a tab, which the
// page's HTML shows alike and GIFT's readers, who trim a text's ends, keep.
void WriteAsReferences(OutputWriter& out, std::string_view run) {
    while (!run.empty()) {
        const std::size_t length = TrimmedCharacterLength(run);
        out << "&\\#" << static_cast<std::uint32_t>(TrimmedCodePoint(run, length)) << ';';
        run.remove_prefix(length);
    }
}

// Writes `text` escaped for GIFT, the white space at its ends as character references.
// For an answer, GIFT reads "%50%" at its start as its weight and "[plain]" as its text
// format; the same character as a character reference shows alike on the page and is plain
// text to GIFT. Its arrows are broken as WriteGiftEscaped says.
void WriteGiftText(OutputWriter& out, std::string_view text, bool isAnswer) {
    const std::size_t leading = LeadingTrimmedBytes(text);
    const std::size_t trailing = leading == text.size() ? 0 : TrailingTrimmedBytes(text);
    WriteAsReferences(out, text.substr(0, leading));
    std::string_view inner = text.substr(leading, text.size() - leading - trailing);
    if (isAnswer && !inner.empty() && (inner[0] == '%' || inner[0] == '[')) {
        out << (inner[0] == '%' ? "&\\#37;" : "&\\#91;");
        inner.remove_prefix(1);
    }
    WriteGiftEscaped(out, inner, isAnswer ? GiftArrows::Broken : GiftArrows::AsTheyStand);
    WriteAsReferences(out, text.substr(text.size() - trailing));
}

}  // namespace

std::vector<Finding> FindGiftProblems(const QuizDocument& doc) {
    std::vector<Finding> problems;
    for (const QuestionView question : QuizView(doc)) {
        const int q = question.number();
        int a = 0;
        for (const std::string& answer : question.answers()) {
            ++a;
            if (IsEmptyAnswer(answer)) {
                problems.push_back(AtQuizText(
                    q, a, QuizTextName(q, a) + " is empty, which GIFT's readers refuse or drop"));
            }
        }
    }
    return problems;
}

void WriteGift(OutputWriter& out, const QuizDocument& doc) {
    for (const QuestionView question : QuizView(doc)) {
        if (question.index() > 0) out << LineEnd;
        out << "::Question " << question.number() << "::[html]";
        WriteGiftText(out, question.text(), false);
        out << '{' << LineEnd;
        const auto answers = question.answers();
        for (std::size_t a = 0; a < answers.size(); ++a) {
            out << (a == question.rightAnswer() ? '=' : '~');
            WriteGiftText(out, answers[a], true);
            out << LineEnd;
        }
        out << '}' << LineEnd;
    }
}

}  // namespace corvella
