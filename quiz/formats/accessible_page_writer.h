#pragma once

#include <string>

#include "quiz/formats/export_problem.h"
#include "quiz/formats/page_writer.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// The page in a second style beside the classic one: the same quiz, grading and choices, laid
// out for phones, keyboards and screen readers.
struct AccessiblePageSettings {
    PageSettings page;            // title, colours and answer labels, as the classic page's
    std::string language = "en";  // the page's language tag, written as its lang
};

// Makes `doc` and the title UTF-8, the page's only encoding: a quiz that is not UTF-8 is read as
// Windows-1252. Lists every text that cannot be read so, and a language that is no language tag;
// nothing may be written while the list is not empty, and `doc` is then left as it was.
ExportProblems PrepareAccessiblePage(QuizDocument& doc, AccessiblePageSettings& settings);

// Writes the accessible page of `doc`, prepared by PrepareAccessiblePage, every line ended by
// CR LF. The question and answer texts are the author's HTML and are written as they are; the
// title is text and is escaped. A question whose scoring code names an answer it does not have
// counts as wrong whatever is chosen. Whether every byte arrived is for the owner of `out` to ask.
void WriteAccessiblePage(OutputWriter& out, const QuizDocument& doc,
                         const AccessiblePageSettings& settings);

}  // namespace corvella
