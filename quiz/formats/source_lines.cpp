#include "quiz/formats/source_lines.h"

#include "quiz/model/quiz_view.h"

namespace corvella {

SourceLines SourceLines::OfQuizText(const QuizDocument& doc) {
    SourceLines lines;
    int line = 1;
    for (const QuestionView question : QuizView(doc)) {
        const int q = question.number();
        const int answers = static_cast<int>(question.answers().size());
        lines.set(q, 0, line);
        for (int a = 1; a <= answers; ++a) lines.set(q, a, line + 1 + a);
        line += 2 + answers;
    }
    return lines;
}

void SourceLines::set(int question, int answer, int line) {
    if (question < 1 || answer < 0 || answer > MaxAnswersPerQuestion) return;
    const auto entry = static_cast<std::size_t>(question - 1);
    if (lines_.size() <= entry) lines_.resize(entry + 1);
    lines_[entry][static_cast<std::size_t>(answer)] = line;
}

int SourceLines::lineOf(int question, int answer) const {
    if (question < 1 || static_cast<std::size_t>(question) > lines_.size() || answer < 0 ||
        answer > MaxAnswersPerQuestion) {
        return 0;
    }
    return lines_[static_cast<std::size_t>(question - 1)][static_cast<std::size_t>(answer)];
}

}  // namespace corvella
