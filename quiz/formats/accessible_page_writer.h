#pragma once

#include <optional>
#include <string>

#include "quiz/formats/page_words.h"
#include "quiz/formats/page_writer.h"
#include "quiz/formats/report_words.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// The page in a second style beside the classic one: the same quiz, grading and choices, laid
// out for phones, keyboards and screen readers.
struct AccessiblePageSettings {
    PageSettings page;            // title, colours and answer labels, as the classic page's
    std::string language = "en";  // the page's language tag, written as its lang
    WordList words = {};          // the teacher's own words, before the language's
};

// Makes `doc` and the title UTF-8, the page's only encoding: a quiz that is not UTF-8 is read as
// Windows-1252. Lists every text that cannot be read so, and a language that is no language tag;
// nothing may be written while the list is not empty, and `doc` is then left as it was.
std::vector<Finding> PrepareAccessiblePage(QuizDocument& doc, AccessiblePageSettings& settings);

// Why the page will not be in the language of `settings` as asked: it has no built-in words for
// it, and the teacher's words leave some out, which are then English. Nothing otherwise.
std::optional<std::string> LanguageWarning(const AccessiblePageSettings& settings);

// Writes the accessible page of `doc`, prepared by PrepareAccessiblePage, every line ended by
// CR LF, in its language's words and direction. The question and answer texts are the author's
// HTML and are written as they are; the title and the words are text and are escaped. A question
// whose scoring code names an answer it does not have counts as wrong whatever is chosen.
// Whether every byte arrived is for the owner of `out` to ask.
void WriteAccessiblePage(OutputWriter& out, const QuizDocument& doc,
                         const AccessiblePageSettings& settings);

}  // namespace corvella
