#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "quiz/formats/reader_findings.h"
#include "quiz/formats/source_read.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Takes a GIFT file line by line and reads it as ReadGiftText says, holding one question's
// lines at a time.
class GiftReader {
public:
    GiftReader(QuizDocument& doc, ReaderFindings& findings);
    ~GiftReader();
    GiftReader(const GiftReader&) = delete;
    GiftReader& operator=(const GiftReader&) = delete;

    // False once the quiz is over capacity: nothing after that line need be given.
    bool takeLine(int number, std::string_view line);
    // Reads the last question.
    void finish();

private:
    struct State;  // the parser and the lines of the question being gathered
    bool takeBlock();

    std::unique_ptr<State> state_;
};

// Reads the multiple-choice questions of the GIFT text `text` (UTF-8, lines ending at CR LF,
// CR or LF) into `doc` as Moodle's importer reads them: questions apart by blank lines, "//"
// comment lines and "$CATEGORY:" lines ignored, an optional "::title::" dropped, the question's
// text before "{", its answers inside the braces, "=" before the right one and "~" before the
// others, "#feedback" after an answer dropped, GIFT's backslash escapes and its "[html]"-like
// format markers read. A true/false question gives the answers "True" and "False". A question
// of any other type is skipped with a warning at its line; a problem is noted at its line, and
// `doc` holds the quiz only when there is none.
void ReadGiftText(std::string_view text, QuizDocument& doc, ReaderFindings& findings);

// Reads the file at `path` with ReadGiftText, in UTF-8 or Windows-1252; its lines end as
// ReadGiftText says, whatever `lineEnds` asks.
SourceRead ReadGiftSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds);

}  // namespace corvella
