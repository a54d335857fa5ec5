#include "support/reference_page.h"

#include <memory>
#include <stdexcept>

#include "quiz/convert.h"
#include "support/files.h"

namespace corvella::test {

std::string ReferencePage(const std::string& quizText, const std::string& title,
                          const std::string& backgroundCode, const std::string& textCode,
                          AnswerLabelStyle labels) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", quizText);
    auto doc = std::make_unique<QuizDocument>();
    const ConversionOutcome outcome =
        ConvertQuiz({folder / "quiz.txt", folder / "quiz.html", title, backgroundCode, textCode,
                     AnswerLabelsFor(labels)},
                    *doc, [](const auto&) { return true; });
    if (outcome.kind != ConversionOutcome::Kind::Converted) {
        throw std::runtime_error("the reference conversion failed: " + outcome.reason);
    }
    return ReadBytes(folder / "quiz.html");
}

}  // namespace corvella::test
