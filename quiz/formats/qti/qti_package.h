#pragma once

#include <string>
#include <string_view>

#include "quiz/formats/export_problem.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/formats/xml_text.h"
#include "quiz/io/zip/zip_stream.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// What the QTI packages are written with.
struct QtiSettings {
    std::string title;     // the assessment's title; UTF-8 once prepared
    std::string baseName;  // what the package's file names and identifiers are made from
};

// What a quiz comes to before it is written as a QTI package. Nothing may be written while
// `errors` is not empty; `warnings` name what the package holds otherwise than it was typed.
struct QtiReview {
    ExportProblems errors;
    ExportProblems warnings;
};

// The start of every identifier and file name in a package: `baseName` with each character
// other than an ASCII letter or digit, "-", "_" and "." made "_", and a "_" before a start
// that no XML name may have; "quiz" for an empty base name. "Quiz 3 (b)" gives "Quiz_3__b_".
std::string PackageIdentifier(std::string_view baseName);

// What both QTI versions need of a quiz: makes its texts and the title UTF-8, as the other
// formats for the learning platforms are, and lists every text, and the title, that is neither
// UTF-8 nor Windows-1252 or holds a character XML cannot hold. Running out of memory here, as
// in writing, raises std::bad_alloc.
QtiReview PrepareQtiTexts(QuizDocument& doc, QtiSettings& settings);

// The file name of question `question`'s item and its identifier: "quiz-q3".
std::string ItemIdentifier(const std::string& packageId, int question);

// Writes XML escaped into the file of `zip` being written.
XmlOutput XmlInto(ZipStream& zip);

// Writes the start of an IMS content package's manifest, down to its open <resources>.
void WriteManifestStart(ZipStream& zip, const std::string& packageId, std::string_view schema,
                        std::string_view schemaVersion);

// The line end of every file of the packages, as of every other file Corvella writes.
inline constexpr std::string_view XmlLineEnd = "\r\n";

}  // namespace corvella
