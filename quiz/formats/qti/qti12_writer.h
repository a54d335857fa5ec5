#pragma once

#include "quiz/formats/qti/qti_package.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Makes `doc` and the title ready for QTI 1.2 (UTF-8) and rewrites each text as the HTML the
// package carries, reading it once (quiz/formats/qti/html_tree.h, html_safety.h, html_text.h).
// Errors: what PrepareQtiTexts finds. Warnings: what the package leaves out because platforms
// strip it, references XML cannot hold, and MathML written as its text.
std::vector<Finding> PrepareForQti12(QuizDocument& doc, QtiSettings& settings);

// Writes `doc` as a QTI 1.2 package in the shape Canvas imports and exports, as a zip into
// `out`: imsmanifest.xml, naming one imsqti_xmlv1p2 resource, and the assessment FILE/FILE.xml
// (FILE the package's file stem), a questestinterop holding one assessment with the title, one
// section and one single-choice item per question. Each item carries Canvas's question type and
// points and QTI's item type, the question and its answers (prepared) in the quiz's order as
// escaped HTML, and SCORE 100 for the correct answer's label, 0 for any other.
void WriteQti12Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings);

}  // namespace corvella
