#pragma once

#include "quiz/formats/qti/qti_package.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Makes `doc` and the title ready for QTI 2.1 (UTF-8) and reads every text as HTML (see
// quiz/formats/qti/xhtml_text.h). Errors: what PrepareQtiTexts finds and what would run in the
// learning platform (the table of formats refuses questions that are no multiple choice before
// any format's own checks). Warnings: each element and attribute that QTI 2.1 does not allow,
// which is written without its tag or left out.
QtiReview PrepareForQti21(QuizDocument& doc, QtiSettings& settings);

// Writes `doc` as a QTI 2.1 package, as a zip into `out`: imsmanifest.xml, listing the test and
// one item per question; the assessmentTest ID-test.xml, which refers to the items in order;
// and the items ID-qN.xml (ID the package identifier). Each item is a single choice of the
// answers in the quiz's order, scored by the standard match_correct processing; a question of
// inline content is the interaction's prompt, one with blocks stands before the interaction.
void WriteQti21Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings);

}  // namespace corvella
