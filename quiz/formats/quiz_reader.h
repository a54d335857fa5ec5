#pragma once

#include <istream>
#include <string>

#include "quiz/finding/finding.h"
#include "quiz/formats/source_read.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Why a read did not give a complete document.
enum class ReadStatus {
    Complete,            // the document holds every question up to the end of the quiz
    IncompleteQuestion,  // the input ended where a scoring code or an answer line was due
    OverCapacity,        // a 1001st question starts
    CannotRead,          // the file could not be opened or read
};

// What a read came to.
struct QuizReadResult {
    ReadStatus status = ReadStatus::Complete;
    // Unless Complete, why, as an error: a sentence for the user, at the line concerned
    // (counted from 1) and, for IncompleteQuestion and OverCapacity, of the question concerned.
    Finding problem;
    // For IncompleteQuestion: the first question line holds an LF, so the file's lines seem
    // to end with LF alone; reading with LineEnds::CrLfCrOrLf is then the likely way out.
    bool linesSeemToEndWithLf = false;
};

// Told what each line of the input is, in reading order. Used by the format check.
class QuizReadObserver {
public:
    virtual ~QuizReadObserver() = default;
    virtual void onQuestionLine(int lineNumber, int question) = 0;
    virtual void onScoringCodeLine(int lineNumber, int question, int answerCount,
                                   int correctIndex) = 0;
    virtual void onAnswerLine(int lineNumber, int question, int answer) = 0;
    // The line, empty after trimming, that ends the quiz where a question line is due.
    virtual void onEndingLine(int lineNumber) = 0;
};

// Reads a quiz text from its first line into `doc` by the format's rules. Lines end at CR LF or
// a lone CR, and with LineEnds::CrLfCrOrLf at a lone LF too; otherwise a lone LF is an ordinary
// character. Text is trimmed of spaces only.
QuizReadResult ReadQuiz(std::istream& in, QuizDocument& doc, QuizReadObserver* observer = nullptr,
                        LineEnds lineEnds = LineEnds::CrLfOrCr);

// Opens the file at `path`, reads it with ReadQuiz and closes it before returning.
QuizReadResult ReadQuizFile(const std::string& path, QuizDocument& doc,
                            QuizReadObserver* observer = nullptr,
                            LineEnds lineEnds = LineEnds::CrLfOrCr);

// ReadQuizFile as the table of formats reads a source: a sentence that names the file for a
// failure, and the lines of the questions and answers read.
SourceRead ReadQuizTextSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds);

}  // namespace corvella
