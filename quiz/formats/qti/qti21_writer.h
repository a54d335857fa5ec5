#pragma once

#include "quiz/formats/qti/qti_package.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Makes `doc` and the title ready for QTI 2.1 (UTF-8) and rewrites each text as the XHTML its
// item holds, reading it once (quiz/formats/qti/html_tree.h, html_safety.h, xhtml_text.h): a
// question that holds blocks becomes one div, which stands before the interaction. Errors: what
// PrepareQtiTexts finds (the table of formats refuses questions that are no multiple choice
// before any format's own checks). Warnings: what the package leaves out because platforms
// strip it, references XML cannot hold, and each element and attribute QTI 2.1 does not allow,
// which is written without its tag or left out.
std::vector<Finding> PrepareForQti21(QuizDocument& doc, QtiSettings& settings);

// Writes `doc`, prepared, as a QTI 2.1 package, as a zip into `out`: imsmanifest.xml, listing
// the test and one item per question; the assessmentTest FILE-test.xml, whose one invisible
// section refers to the items in order; and the items FILE-qN.xml (FILE the package's file stem,
// their identifiers from the package identifier). Each item is a single choice of the
// answers in the quiz's order, scored by the standard match_correct processing; a question of
// inline content is the interaction's prompt, one with blocks stands before the interaction.
void WriteQti21Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings);

}  // namespace corvella
