#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "quiz/model/quiz_document.h"

namespace corvella {

// A run of texts side by side, counted from 0: the answers of one question.
template <typename Text>
class TextSpan {
public:
    constexpr TextSpan() = default;
    constexpr TextSpan(Text* first, std::size_t size) : first_(first), size_(size) {}

    constexpr Text* begin() const { return first_; }
    constexpr Text* end() const { return first_ + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr Text& operator[](std::size_t index) const { return first_[index]; }

private:
    Text* first_ = nullptr;
    std::size_t size_ = 0;
};

// One question of a read quiz, as the writers and checks read it: counted from 0, its answers
// never past its count, its scoring code's answer both as stored and as an answer it has.
class QuestionView {
public:
    QuestionView(const QuizDocument& doc, std::size_t index) : doc_(&doc), index_(index) {}

    std::size_t index() const { return index_; }
    // Counted from 1, as pages, exports and messages number their questions.
    int number() const { return static_cast<int>(index_) + 1; }
    const std::string& text() const;
    TextSpan<const std::string> answers() const;
    // The scoring code's answer counted from 0, exactly as the reader stored it: -1 when the
    // code names none, and possibly the question's count of answers or more.
    int correctIndex() const;
    // The answer the scoring code names, when the question has it.
    std::optional<std::size_t> rightAnswer() const;

private:
    const QuizDocument* doc_;
    std::size_t index_;
};

// The questions of a read quiz, counted from 0: every writer and check reads the quiz so.
class QuizView {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QuestionView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QuestionView;

        Iterator(const QuizDocument& doc, std::size_t index) : doc_(&doc), index_(index) {}
        QuestionView operator*() const { return {*doc_, index_}; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const QuizDocument* doc_;
        std::size_t index_;
    };

    explicit QuizView(const QuizDocument& doc);
    // The first `questionCount` questions only (no more than the quiz holds), as for a quiz
    // whose last question could not be read whole.
    QuizView(const QuizDocument& doc, std::size_t questionCount);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    QuestionView operator[](std::size_t index) const { return {*doc_, index}; }
    Iterator begin() const { return {*doc_, 0}; }
    Iterator end() const { return {*doc_, size_}; }

private:
    const QuizDocument* doc_;
    std::size_t size_;
};

// The texts of a read quiz open to rewriting in place, counted as QuizView counts them: for the
// exports that convert every text (to UTF-8, to XHTML) before they write it.
class QuizTexts {
public:
    explicit QuizTexts(QuizDocument& doc) : doc_(&doc) {}

    std::size_t size() const;
    std::string& question(std::size_t index) const;
    TextSpan<std::string> answers(std::size_t index) const;

private:
    QuizDocument* doc_;
};

// An empty answer: nothing but white space (spaces, tabs, line ends, vertical tabs, form feeds
// and NULs), which a student sees as no answer and every learning platform's importer trims to
// nothing.
bool IsEmptyAnswer(std::string_view text);

// A question the page cannot grade: its script tests the radio button the scoring code names,
// which a browser finds only in a group of two or more buttons and only at a position the
// group has; otherwise the test throws and the grading stops.
bool PageCannotGrade(const QuestionView& question);

}  // namespace corvella
