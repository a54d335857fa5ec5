#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace corvella {

// How bad a finding is: a note only says what a line reads as (--check), a warning lets the
// output be written, an error stops it.
enum class Severity { Note, Warning, Error };

// One thing a reader, a check, an export, a write or a conversion reports about a quiz: where
// it is, as far as that is known, how bad it is and what it is. A reader that knows only the
// line and the reason writes {line, reason}; a check of the quiz's texts knows the question and
// the answer (AtQuizText), and the conversion adds the rest. It lives below every room of the
// core, so that the document's checks and the file system's side report the same type.
struct Finding {
    Finding() = default;
    Finding(int line_, std::string reason_, Severity severity_ = Severity::Error, int question_ = 0,
            int answer_ = 0, std::string file_ = {})
        : line(line_),
          reason(std::move(reason_)),
          severity(severity_),
          question(question_),
          answer(answer_),
          file(std::move(file_)) {}

    int line = 0;        // counted from 1; 0 when it concerns no one line (the title, the file)
    std::string reason;  // "answer 3 of question 2 is empty, which Aiken's readers skip"
    Severity severity = Severity::Error;
    int question = 0;  // counted from 1; 0 when not known or not a question's
    int answer = 0;    // counted from 1; 0 for the question's own text or when not known
    std::string file;  // the path of the file as given; empty when the finding names none
};

// A finding about a text of the quiz, known by its question and answer (0 for the question's
// own text; question 0 for the title) before anyone has looked up the line it stands at.
inline Finding AtQuizText(int question, int answer, std::string reason,
                          Severity severity = Severity::Error) {
    return {0, std::move(reason), severity, question, answer};
}

// Whether any of `findings` is an error, which stops what they are about.
inline bool HasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& finding) { return finding.severity == Severity::Error; });
}

}  // namespace corvella
