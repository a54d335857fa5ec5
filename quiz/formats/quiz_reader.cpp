#include "quiz/formats/quiz_reader.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

#include "quiz/io/line_reader.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/system_reason.h"
#include "quiz/model/document_entry.h"
#include "quiz/model/text_trim.h"

namespace corvella {

namespace {

// Each ASCII digit has its digit value; every other character, or none at all, counts as 0.
int CharacterValue(std::string_view text, bool last) {
    if (text.empty()) return 0;
    const char c = last ? text.back() : text.front();
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

QuizReadResult Unreadable(const LineReader& lines) {
    return {ReadStatus::CannotRead, 0, lines.lineNumber() + 1,
            "The file could not be read past line " + std::to_string(lines.lineNumber()) + "."};
}

// A scoring code such as "10 3": its author meant ten answers, but only the first character
// counts. Every line after it then takes another role, which shows only later as an incomplete
// question, so the reason points back at it.
struct TwoDigitCount {
    int lineNumber = 0;  // 0 while no such code has been read
    std::string code;
    int answerCount = 0;

    void note(int line, std::string_view trimmedCode, int count) {
        const bool twoDigits = trimmedCode.size() > 2 && std::isdigit(uchar(trimmedCode[0])) &&
                               std::isdigit(uchar(trimmedCode[1]));
        if (lineNumber == 0 && twoDigits) *this = {line, std::string(trimmedCode), count};
    }
    static unsigned char uchar(char c) { return static_cast<unsigned char>(c); }
};

// The input ended inside question `question`: by its end, or by a read error, which is reported
// as such, since the file itself may be whole.
QuizReadResult Incomplete(const QuizDocument& doc, const LineReader& lines, int question,
                          const std::string& missing, const TwoDigitCount& twoDigitCount) {
    if (lines.failed()) return Unreadable(lines);
    const int lineNumber = lines.lineNumber() + 1;
    std::string reason = "Question " + std::to_string(question) +
                         " is incomplete: the file ends "
                         "where " +
                         missing + " (line " + std::to_string(lineNumber) + ") is due.";
    // A file whose lines end in LF alone reads as one line; say so, as that is the usual cause.
    const bool linesSeemToEndWithLf =
        doc.QuestionText[Entry(question)].find('\n') != std::string::npos;
    if (linesSeemToEndWithLf) {
        reason +=
            " Its lines seem to end with LF alone, which does not end a line: a quiz file's lines "
            "end with CR LF or CR.";
    }
    if (twoDigitCount.lineNumber > 0) {
        reason += " The scoring code " + QuotedExcerpt(twoDigitCount.code) + " on line " +
                  std::to_string(twoDigitCount.lineNumber) + " reads as " +
                  std::to_string(twoDigitCount.answerCount) +
                  (twoDigitCount.answerCount == 1 ? " answer" : " answers") +
                  ": the number of answers is its first character only, so a question has at "
                  "most 9.";
    }
    return {ReadStatus::IncompleteQuestion, question, lineNumber, reason, linesSeemToEndWithLf};
}

}  // namespace

QuizReadResult ReadQuiz(std::istream& in, QuizDocument& doc, QuizReadObserver* observer,
                        LineEnds lineEnds) {
    doc.QuestionCount = 0;
    LineReader lines(in, lineEnds);
    TwoDigitCount twoDigitCount;
    // Each line is read into `line`, trimmed where it stands and swapped into the document, so
    // no line is copied; the storage swapped out is reused for the next line.
    std::string line;

    while (!lines.atEnd()) {
        lines.readLine(line);
        TrimSpacesInPlace(line);
        if (line.empty()) {
            if (observer) observer->onEndingLine(lines.lineNumber());
            break;
        }
        if (doc.QuestionCount == QuizCapacity) {
            return {ReadStatus::OverCapacity, QuizCapacity + 1, lines.lineNumber(),
                    "The quiz has more than " + std::to_string(QuizCapacity) +
                        " questions: question " + std::to_string(QuizCapacity + 1) +
                        " starts on line " + std::to_string(lines.lineNumber()) + "."};
        }
        const int q = ++doc.QuestionCount;
        doc.QuestionText[Entry(q)].swap(line);
        if (observer) observer->onQuestionLine(lines.lineNumber(), q);

        if (lines.atEnd()) {
            return Incomplete(doc, lines, q, "its scoring code line", twoDigitCount);
        }
        lines.readLine(line);
        const std::string_view code = TrimmedSpaces(line);
        const int answerCount = CharacterValue(code, false);
        doc.AnswerCount[Entry(q)] = static_cast<std::int16_t>(answerCount);
        doc.CorrectIndex[Entry(q)] = static_cast<std::int16_t>(CharacterValue(code, true) - 1);
        twoDigitCount.note(lines.lineNumber(), code, answerCount);
        if (observer) {
            observer->onScoringCodeLine(lines.lineNumber(), q, answerCount,
                                        doc.CorrectIndex[Entry(q)]);
        }

        for (int a = 1; a <= answerCount; ++a) {
            if (lines.atEnd()) {
                return Incomplete(
                    doc, lines, q,
                    "answer " + std::to_string(a) + " of " + std::to_string(answerCount),
                    twoDigitCount);
            }
            lines.readLine(line);
            TrimSpacesInPlace(line);
            doc.AnswerText[Entry(q)][Entry(a)].swap(line);
            if (observer) observer->onAnswerLine(lines.lineNumber(), q, a);
        }
    }

    if (lines.failed()) return Unreadable(lines);
    return {};
}

QuizReadResult ReadQuizFile(const std::string& path, QuizDocument& doc, QuizReadObserver* observer,
                            LineEnds lineEnds) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        doc.QuestionCount = 0;
        return {
            ReadStatus::CannotRead, 0, 0,
            "The file " + QuotedText(path) + " could not be opened: " + SystemReason(errno) + "."};
    }
    errno = 0;
    QuizReadResult result = ReadQuiz(file, doc, observer, lineEnds);
    if (result.status == ReadStatus::CannotRead) {
        // The stream keeps no reason of its own; errno still holds the one of the failed read.
        const int error = errno;
        const int linesRead = result.lineNumber - 1;
        result.reason = "The file " + QuotedText(path) + " could not be read" +
                        (linesRead > 0 ? " past line " + std::to_string(linesRead) : "") +
                        (error != 0 ? ": " + SystemReason(error) : "") + ".";
    }
    return result;
}

SourceRead ReadQuizTextSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds) {
    const QuizReadResult read = ReadQuizFile(path, doc, nullptr, lineEnds);
    SourceRead source;
    if (read.status == ReadStatus::CannotRead) {
        source.reason = read.reason;
    } else if (read.status != ReadStatus::Complete) {
        source.reason = "The quiz file " + QuotedText(path) + " was not converted. " + read.reason;
        source.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
    } else {
        source.read = true;
        source.lines = SourceLines::OfQuizText(doc);
    }
    return source;
}

}  // namespace corvella
