#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/reader_findings.h"
#include "quiz/formats/source_read.h"
#include "quiz/formats/word_document.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// One line of a numbered quiz: a line of a text file, or a paragraph of a Word document.
struct NumberedLine {
    int number = 0;         // counted from 1 in the file's order
    std::string_view text;  // as it stands, not trimmed
    // The same text with the HTML tags a Word document's runs gave it, which the text lacks;
    // empty for a line without them. The line is read by its text, and keeps its tags.
    std::string_view markup;
    // The level of the Word list the paragraph belongs to, counted from 0; -1 outside a list
    // and for every line of a text file. Level 0 stands for a question's number, level 1 for an
    // answer's letter, a deeper one for neither.
    int listLevel = -1;
};

// Reads a numbered quiz into `doc`, line by line: "1. " or "1) " starts a question, "a. ",
// "B) " and the like an answer, "*" before the letter marks the right one, or "Answer: B" after
// the answers does; other lines continue the text before them. "Title:" and "Points:" lines are
// ignored, and a "Type:" line other than MC or TF has the next question skipped with a warning.
// Goes on past each problem so that one pass finds them all; `doc` holds the quiz only when
// there is none. Every line is trimmed of spaces, tabs and no-break spaces, and holds UTF-8.
class NumberedQuizParser {
public:
    NumberedQuizParser(QuizDocument& doc, ReaderFindings& findings);

    // False once the quiz is over capacity: nothing after that line need be given.
    bool takeLine(const NumberedLine& line);

    // Reports a question left without what it needs at the end of the file.
    void finish();

    // Warns that `what` ("a picture") at `line` is left out of the question being read, or out of
    // the quiz before its first question.
    void leaveOut(int line, const std::string& what);

private:
    enum class Part { QuestionText, Answers, Keyed };

    bool startQuestion(int line, std::string text);
    void takeAnswer(int line, std::string text, bool marked);
    void takeAnswerKey(int line, std::string_view value);
    void continueText(int line, std::string text);
    void closeQuestion();

    QuizDocument& doc_;
    ReaderFindings& findings_;
    int open_ = 0;           // the question being read; 0 before the first and after a keyword
    bool skipping_ = false;  // the lines of a question of another type, until the next one
    std::string nextType_;   // the type a "Type:" line gave the next question
    int nextTypeLine_ = 0;   // that line; 0 when none is pending
    Part part_ = Part::QuestionText;
    int answers_ = 0;  // answer lines of the open question, stored or past the capacity
    int marked_ = -1;  // the first answer marked with "*", counted from 0
    int markedCount_ = 0;
    int markedLine_ = 0;  // the line of the second such answer
    int key_ = -1;        // the answer an "Answer:" line names, counted from 0
    int keyLine_ = 0;
    std::string keyText_;  // what that line gave, as typed
};

// Gives `parser` one paragraph of a Word document as a line, and what the paragraph held that is
// not text; false once the parser takes no more.
bool ReadParagraph(NumberedQuizParser& parser, const WordParagraph& paragraph);

// Reads the file at `path` as a numbered quiz: a Word document when it is a zip archive that
// holds word/document.xml, a text file otherwise, in UTF-8 or Windows-1252 with lines that end
// at CR LF, CR or LF, whatever `lineEnds` asks.
SourceRead ReadNumberedSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds);

}  // namespace corvella
