#include "quiz/model/quiz_view.h"

#include <algorithm>

namespace corvella {

namespace {

// The arrays are numbered from 1; entry 0 is never used.
std::size_t Stored(std::size_t index) { return index + 1; }

// A question's count of answers, within the storage whatever the document holds.
std::size_t AnswerCountOf(const QuizDocument& doc, std::size_t index) {
    const int count = doc.AnswerCount[Stored(index)];
    return static_cast<std::size_t>(std::clamp(count, 0, MaxAnswersPerQuestion));
}

std::size_t QuestionCountOf(const QuizDocument& doc) {
    return static_cast<std::size_t>(std::clamp<int>(doc.QuestionCount, 0, QuizCapacity));
}

}  // namespace

const std::string& QuestionView::text() const { return doc_->QuestionText[Stored(index_)]; }

TextSpan<const std::string> QuestionView::answers() const {
    return {doc_->AnswerText[Stored(index_)].data() + 1, AnswerCountOf(*doc_, index_)};
}

int QuestionView::correctIndex() const { return doc_->CorrectIndex[Stored(index_)]; }

std::optional<std::size_t> QuestionView::rightAnswer() const {
    const int correct = correctIndex();
    if (correct < 0 || static_cast<std::size_t>(correct) >= answers().size()) return std::nullopt;
    return static_cast<std::size_t>(correct);
}

QuizView::QuizView(const QuizDocument& doc) : doc_(&doc), size_(QuestionCountOf(doc)) {}

QuizView::QuizView(const QuizDocument& doc, std::size_t questionCount)
    : doc_(&doc), size_(std::min(questionCount, QuestionCountOf(doc))) {}

std::size_t QuizTexts::size() const { return QuestionCountOf(*doc_); }

std::string& QuizTexts::question(std::size_t index) const {
    return doc_->QuestionText[Stored(index)];
}

TextSpan<std::string> QuizTexts::answers(std::size_t index) const {
    return {doc_->AnswerText[Stored(index)].data() + 1, AnswerCountOf(*doc_, index)};
}

bool IsEmptyAnswer(std::string_view text) {
    static constexpr std::string_view WhiteSpace{" \t\n\v\f\r\0", 7};
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

bool PageCannotGrade(const QuestionView& question) {
    return question.answers().size() < 2 || !question.rightAnswer();
}

}  // namespace corvella
