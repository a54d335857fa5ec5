#include "quiz/format_check.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "quiz/formats/format_table.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/io/line_reader.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/system_reason.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

std::string Counted(int count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// Turns what the reader reports into one note per line and remembers where each question's
// lines are, so that later warnings can point at them.
class LineNotes : public QuizReadObserver {
public:
    explicit LineNotes(std::vector<Finding>& findings) : findings_(findings) {}

    void onQuestionLine(int lineNumber, int question) override {
        questionLines_[question] = lineNumber;
        Add(lineNumber, "question " + std::to_string(question));
    }

    void onScoringCodeLine(int lineNumber, int question, int answerCount,
                           int correctIndex) override {
        scoringLines_[question] = lineNumber;
        std::string text = "scoring code of question " + std::to_string(question) + ": " +
                           Counted(answerCount, "answer", "answers") + ", ";
        text += correctIndex < 0 ? "none of them marked correct"
                                 : "answer " + std::to_string(correctIndex + 1) + " correct";
        Add(lineNumber, text);
    }

    void onAnswerLine(int lineNumber, int question, int answer) override {
        Add(lineNumber,
            "answer " + std::to_string(answer) + " of question " + std::to_string(question));
    }

    void onEndingLine(int lineNumber) override {
        endingLine_ = lineNumber;
        Add(lineNumber, "end of the quiz: an empty line where question " +
                            std::to_string(questionLines_.size() + 1) + " is due");
    }

    int endingLine() const { return endingLine_; }

    int questionLine(int question) const { return lineIn(questionLines_, question); }

    // A grading problem is fixed on the scoring code line, which every complete question has.
    int scoringCodeLine(int question) const { return lineIn(scoringLines_, question); }

private:
    static int lineIn(const std::map<int, int>& lines, int question) {
        const auto it = lines.find(question);
        return it == lines.end() ? 1 : it->second;
    }

    void Add(int lineNumber, std::string text) {
        findings_.push_back({lineNumber, std::move(text), Severity::Note});
    }

    std::vector<Finding>& findings_;
    std::map<int, int> questionLines_;
    std::map<int, int> scoringLines_;
    int endingLine_ = 0;
};

// Counts the lines from the stream's current place by the reader's own rule, so the range of
// unread lines ends where it would. Reads line by line: nothing of the text is kept.
int CountLines(std::istream& in, LineEnds lineEnds) {
    LineReader lines(in, lineEnds);
    std::string line;
    while (!lines.atEnd()) lines.readLine(line);
    return lines.lineNumber();
}

void AddUnreadRange(std::vector<Finding>& findings, int first, int last, const std::string& why) {
    if (first > last) return;
    const std::string text = first == last
                                 ? "line " + std::to_string(first) + " is not read: it follows "
                                 : "lines " + std::to_string(first) + " to " +
                                       std::to_string(last) + " are not read: they follow ";
    findings.push_back({first, text + why, Severity::Note});
}

// The lines after the end of the quiz, or from the question past the capacity on, as one note.
void AddUnreadLines(std::vector<Finding>& findings, const LineNotes& notes,
                    const QuizReadResult& read, int lineCount) {
    if (notes.endingLine() > 0) {
        AddUnreadRange(findings, notes.endingLine() + 1, lineCount, "the end of the quiz");
    }
    if (read.status == ReadStatus::OverCapacity) {
        AddUnreadRange(findings, read.problem.line, lineCount,
                       "question " + std::to_string(QuizCapacity));
    }
}

// The questions the page cannot grade, each at its scoring code line; that the quiz has no
// question at all, at its ending line, only when it was read whole.
void AddGradingWarnings(std::vector<Finding>& findings, const QuizDocument& doc,
                        const LineNotes& notes, const QuizReadResult& read) {
    // An incomplete question has no scoring code or answers worth judging; leave it to its error.
    const int incomplete =
        read.status == ReadStatus::IncompleteQuestion ? read.problem.question : 0;
    const std::size_t judged =
        incomplete > 0 ? static_cast<std::size_t>(incomplete - 1) : QuizView(doc).size();
    const bool failed = read.status != ReadStatus::Complete;
    for (Finding& problem : FindGradingProblems(doc, judged)) {
        if (problem.question == 0 && failed) continue;
        problem.line = problem.question == 0 ? std::max(notes.endingLine(), 1)
                                             : notes.scoringCodeLine(problem.question);
        problem.reason = GradingWarningText(problem);
        findings.push_back(std::move(problem));
    }
}

// Why the read failed, last: an incomplete question at its question line, the question past
// the capacity at its own.
void AddReadError(FormatReport& report, const LineNotes& notes, const QuizReadResult& read) {
    if (read.status == ReadStatus::IncompleteQuestion) {
        Finding error = read.problem;
        error.line = notes.questionLine(read.problem.question);
        report.findings.push_back(std::move(error));
        report.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
    } else if (read.status == ReadStatus::OverCapacity) {
        report.findings.push_back(read.problem);
    }
}

}  // namespace

std::string GradingWarningText(const Finding& problem, const FormatRow& output) {
    const std::string question = "question " + std::to_string(problem.question);
    const FormatRow& row = output;
    if (row.grading == GradingWords::EveryQuestion) {
        if (problem.question == 0) {
            return "the quiz has no questions, so the accessible page scores 0 for everyone";
        }
        if (problem.answer > 0) {
            return "the accessible page grades " + question + " as usual, though " + problem.reason;
        }
        return question + " counts as wrong for everyone on the accessible page: " + problem.reason;
    }
    const std::string page = row.grading == GradingWords::ItsOwn
                                 ? "the page"
                                 : "a page made from the " + std::string(row.fileKind);
    if (problem.question == 0) return page + " cannot grade anything: " + problem.reason;
    return page + " cannot grade " + question + ": " + problem.reason;
}

FormatReport CheckQuizText(std::istream& in, QuizDocument& doc, LineEnds lineEnds) {
    FormatReport report;
    auto& findings = report.findings;

    // The text is read twice, once as a conversion reads it and once to count every line, so
    // that the lines after the end of the quiz can be reported without holding the text.
    const std::istream::pos_type start = in.tellg();
    if (in.peek() == std::char_traits<char>::eof()) {
        if (in.bad()) {
            findings.push_back({0, "the file could not be read"});
        } else {
            findings.push_back({1, "the file contains no data, so no page is written for it"});
        }
        return report;
    }

    LineNotes notes(findings);
    const QuizReadResult read = ReadQuiz(in, doc, &notes, lineEnds);
    if (read.status == ReadStatus::CannotRead) {
        findings.push_back({0, "the file could not be read"});
        return report;
    }
    in.clear();
    in.seekg(start);
    AddUnreadLines(findings, notes, read, CountLines(in, lineEnds));
    AddGradingWarnings(findings, doc, notes, read);
    AddReadError(report, notes, read);
    return report;
}

FormatReport CheckQuizFile(const std::string& path, QuizDocument& doc, LineEnds lineEnds) {
    FormatReport report;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) {
        report.findings.push_back({0, "this is a folder, not a quiz text file"});
        return report;
    }
    // A pipe or a device may never end; reading one would hang the check.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        report.findings.push_back({0, "this is not a regular file (a pipe or a device)"});
        return report;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        report.findings.push_back({0, "the file could not be opened: " + SystemReason(errno)});
        return report;
    }
    return CheckQuizText(file, doc, lineEnds);
}

}  // namespace corvella
