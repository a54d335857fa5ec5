#pragma once

#include <string>
#include <utility>

namespace corvella {

// How bad a finding is: a note only says what a line reads as (--check), a warning lets the
// output be written, an error stops it.
enum class Severity { Note, Warning, Error };

// One thing a reader, a check, an export or a conversion reports about a quiz: where it is, as
// far as that is known, how bad it is and what it is. A reader that knows only the line and
// the reason writes {line, reason}; the conversion adds the rest.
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

// "NAME:LINE: warning: reason", the form that editors and terminals turn into a link to the
// line: the file as `name` (escaped as EscapedText does), the line when there is one, then the
// severity of a warning or an error and the reason. Both the terminal and the window's
// messages show findings in this form.
std::string FindingLine(const std::string& name, const Finding& finding);

// The same with the finding's own file.
inline std::string FindingLine(const Finding& finding) { return FindingLine(finding.file, finding); }

}  // namespace corvella
