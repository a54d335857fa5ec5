#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/qti/html_tree.h"
#include "quiz/formats/report_words.h"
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

// The start of every identifier in a package, unique to the quiz's base name: the base name as
// it stands when it is an XML name without a colon ("Week_1", "日本語"); otherwise its XML-safe
// form (each byte other than an ASCII letter or digit, "-", "_" and "." made "_", a "_"
// before a start no XML name may have, "quiz" for an empty name) followed by "-" and the
// 32-bit FNV-1a hash of the base name's bytes in 8 hexadecimal digits: "Week 1" gives
// "Week_1-" and the hash, so that no two names share identifiers.
std::string PackageIdentifier(std::string_view baseName);

// The start of the file names in a package: the identifier when it is ASCII, else the XML-safe
// form with the hash. A zip names its files in bytes that readers take for different
// encodings; ASCII reads the same in all of them.
std::string PackageFileStem(std::string_view baseName);

// The longest question or answer a package carries, in bytes: the XML readers of the
// platforms that import the packages refuse texts much longer.
inline constexpr std::size_t LongestQtiText = 1 << 20;

// What both QTI versions need of a quiz: makes its texts and the title UTF-8, as the other
// formats for the learning platforms are, and lists every text, and the title, that is neither
// UTF-8 nor Windows-1252, holds a character XML cannot hold, is longer than LongestQtiText or
// nests its tags deeper than DeepestHtmlNesting.
// Each is an error: nothing may be written while there is one. The versions' preparations add
// warnings, each naming what the package holds otherwise than it was typed.
// Running out of memory here, as in writing, raises std::bad_alloc.
std::vector<Finding> PrepareQtiTexts(QuizDocument& doc, QtiSettings& settings);

// The identifier of question `question`'s item, and the start of its file name: "quiz-q3".
std::string ItemIdentifier(const std::string& packageId, int question);

// Adds to `review` the warnings both versions give for what reading a text found: what the
// package leaves out because platforms strip it, and references XML cannot hold.
void AddHtmlWarnings(std::vector<Finding>& review, const HtmlReview& found, int question,
                     int answer);

// Writes XML escaped into the file of `zip` being written.
XmlOutput XmlInto(ZipStream& zip);

// Writes the start of an IMS content package's manifest, down to its open <resources>.
void WriteManifestStart(ZipStream& zip, const std::string& packageId, std::string_view schema,
                        std::string_view schemaVersion);

// The line end of every file of the packages, as of every other file Corvella writes.
inline constexpr std::string_view XmlLineEnd = "\r\n";

}  // namespace corvella
