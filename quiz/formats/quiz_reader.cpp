#include "quiz/formats/quiz_reader.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <optional>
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
    return {ReadStatus::CannotRead,
            {lines.lineNumber() + 1,
             "The file could not be read past line " + std::to_string(lines.lineNumber()) + "."}};
}

// A 1001st question starts on line `line`.
QuizReadResult OverCapacity(int line) {
    return {ReadStatus::OverCapacity,
            {line,
             "The quiz has more than " + std::to_string(QuizCapacity) + " questions: question " +
                 std::to_string(QuizCapacity + 1) + " starts on line " + std::to_string(line) + ".",
             Severity::Error, QuizCapacity + 1}};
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
    return {ReadStatus::IncompleteQuestion,
            {lineNumber, reason, Severity::Error, question},
            linesSeemToEndWithLf};
}

// One read of a quiz text, question by question: each line is read into `line_`, trimmed where
// it stands and swapped into the document, so no line is copied; the storage swapped out is
// reused for the next line.
class QuizTextReading {
public:
    QuizTextReading(std::istream& in, QuizDocument& doc, QuizReadObserver* observer,
                    LineEnds lineEnds)
        : lines_(in, lineEnds), doc_(doc), observer_(observer) {}

    QuizReadResult run() {
        doc_.QuestionCount = 0;
        while (!lines_.atEnd()) {
            lines_.readLine(line_);
            TrimSpacesInPlace(line_);
            if (line_.empty()) {
                if (observer_) observer_->onEndingLine(lines_.lineNumber());
                break;
            }
            if (doc_.QuestionCount == QuizCapacity) return OverCapacity(lines_.lineNumber());
            if (std::optional<QuizReadResult> ended = readQuestion()) return std::move(*ended);
        }
        if (lines_.failed()) return Unreadable(lines_);
        return {};
    }

private:
    // The question whose line was just read, then its scoring code and its answers; the
    // result when the input ends inside it.
    std::optional<QuizReadResult> readQuestion() {
        const int q = ++doc_.QuestionCount;
        doc_.QuestionText[Entry(q)].swap(line_);
        if (observer_) observer_->onQuestionLine(lines_.lineNumber(), q);

        if (lines_.atEnd()) {
            return Incomplete(doc_, lines_, q, "its scoring code line", twoDigitCount_);
        }
        return readAnswers(q, readScoringCode(q));
    }

    // The scoring code of question `q`: its count of answers, which it returns, and its
    // correct answer.
    int readScoringCode(int q) {
        lines_.readLine(line_);
        const std::string_view code = TrimmedSpaces(line_);
        const int answerCount = CharacterValue(code, false);
        doc_.AnswerCount[Entry(q)] = static_cast<std::int16_t>(answerCount);
        doc_.CorrectIndex[Entry(q)] = static_cast<std::int16_t>(CharacterValue(code, true) - 1);
        twoDigitCount_.note(lines_.lineNumber(), code, answerCount);
        if (observer_) {
            observer_->onScoringCodeLine(lines_.lineNumber(), q, answerCount,
                                         doc_.CorrectIndex[Entry(q)]);
        }
        return answerCount;
    }

    std::optional<QuizReadResult> readAnswers(int q, int answerCount) {
        for (int a = 1; a <= answerCount; ++a) {
            if (lines_.atEnd()) {
                return Incomplete(
                    doc_, lines_, q,
                    "answer " + std::to_string(a) + " of " + std::to_string(answerCount),
                    twoDigitCount_);
            }
            lines_.readLine(line_);
            TrimSpacesInPlace(line_);
            doc_.AnswerText[Entry(q)][Entry(a)].swap(line_);
            if (observer_) observer_->onAnswerLine(lines_.lineNumber(), q, a);
        }
        return std::nullopt;
    }

    LineReader lines_;
    QuizDocument& doc_;
    QuizReadObserver* observer_;
    TwoDigitCount twoDigitCount_;
    std::string line_;
};

}  // namespace

QuizReadResult ReadQuiz(std::istream& in, QuizDocument& doc, QuizReadObserver* observer,
                        LineEnds lineEnds) {
    return QuizTextReading(in, doc, observer, lineEnds).run();
}

QuizReadResult ReadQuizFile(const std::string& path, QuizDocument& doc, QuizReadObserver* observer,
                            LineEnds lineEnds) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ForgetQuiz(doc);
        return {ReadStatus::CannotRead,
                {0, "The file " + QuotedText(path) +
                        " could not be opened: " + SystemReason(errno) + "."}};
    }
    errno = 0;
    QuizReadResult result = ReadQuiz(file, doc, observer, lineEnds);
    if (result.status == ReadStatus::CannotRead) {
        // The stream keeps no reason of its own; errno still holds the one of the failed read.
        const int error = errno;
        const int linesRead = result.problem.line - 1;
        result.problem.reason = "The file " + QuotedText(path) + " could not be read" +
                                (linesRead > 0 ? " past line " + std::to_string(linesRead) : "") +
                                (error != 0 ? ": " + SystemReason(error) : "") + ".";
    }
    return result;
}

SourceRead ReadQuizTextSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds) {
    const QuizReadResult read = ReadQuizFile(path, doc, nullptr, lineEnds);
    SourceRead source;
    if (read.status == ReadStatus::CannotRead) {
        source.reason = read.problem.reason;
    } else if (read.status != ReadStatus::Complete) {
        source.reason =
            "The quiz file " + QuotedText(path) + " was not converted. " + read.problem.reason;
        source.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
    } else {
        source.read = true;
        source.lines = SourceLines::OfQuizText(doc);
    }
    return source;
}

}  // namespace corvella
