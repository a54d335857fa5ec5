#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/page_writer.h"
#include "quiz/quiz_document.h"
#include "quiz/quiz_reader.h"

namespace corvella::fixtures {

// The sample quiz as start-up must write it: ten lines, each ended by CR LF, 436 bytes.
inline constexpr std::string_view kSampleQuizText =
    "How many psychologists does it take to decide where to go to lunch?\r\n"
    "4 3\r\n"
    "Three or more (as if they could ever agree on anything).\r\n"
    "Two (one makes a suggestion, the other complains about it).\r\n"
    "One (they basically starve in groups of two or more).\r\n"
    "Zero (they don't eat lunches).\r\n"
    "Bread lasts longer in the freezer than in the fridge.\r\n"
    "2 1\r\n"
    "True (but it gets stale in there).\r\n"
    "False (it gets moldy the same rate no matter where it is).\r\n";
static_assert(kSampleQuizText.size() == 436);

// A string of every byte of a literal, NUL characters included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// The page of the sample quiz, built by hand line by line from the page's layout.
std::string GoldenSamplePage();

// One question as a test states it; its answer count is the number of answers listed.
struct QuestionSpec {
    std::string text;
    int correctIndex = 0;
    std::vector<std::string> answers;
};

// A document on the heap (it is too large for the stack), holding exactly `questions`.
std::unique_ptr<QuizDocument> MakeDocument(const std::vector<QuestionSpec>& questions);

// The two questions of the sample quiz.
std::vector<QuestionSpec> SampleQuestions();

// The settings of the sample conversion: title QUIZ-EG, white on black text, letter labels.
PageSettings SamplePageSettings();

// Reads `text` as a quiz into `doc`.
QuizReadResult ReadText(const std::string& text, QuizDocument& doc);

// The questions of `doc`, 1 to QuestionCount, in the form the tests state them.
std::vector<QuestionSpec> QuestionsOf(const QuizDocument& doc);

bool operator==(const QuestionSpec& a, const QuestionSpec& b);
void PrintTo(const QuestionSpec& question, std::ostream* out);

}  // namespace corvella::fixtures
