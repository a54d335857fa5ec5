#pragma once

#include "quiz/formats/qti/qti_package.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Makes `doc` and the title ready for QTI 1.2 (UTF-8) and lists what it cannot hold. QTI 1.2
// carries each text as HTML inside its XML, as typed, so it warns of nothing.
QtiReview PrepareForQti12(QuizDocument& doc, QtiSettings& settings);

// Writes `doc` as a QTI 1.2 package in the shape Canvas imports and exports, as a zip into
// `out`: imsmanifest.xml, naming one imsqti_xmlv1p2 resource, and the assessment ID/ID.xml (ID
// the package identifier), a questestinterop holding one assessment with the title, one
// section and one single-choice item per question. Each item carries Canvas's question type
// and points, the question and its answers in the quiz's order as escaped HTML, and SCORE 100
// for the correct answer's label, 0 for any other.
void WriteQti12Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings);

}  // namespace corvella
