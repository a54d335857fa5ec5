#include "quiz/convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <new>
#include <system_error>

#include "quiz/formats/source_read.h"
#include "quiz/io/file_replace.h"
#include "quiz/io/heap_kept.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/system_reason.h"
#include "quiz/model/page_names.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

using Kind = ConversionOutcome::Kind;

ConversionOutcome Outcome(Kind kind, int questionCount = 0) {
    ConversionOutcome outcome;
    outcome.kind = kind;
    outcome.questionCount = questionCount;
    return outcome;
}

ConversionOutcome Failed(std::string reason) {
    ConversionOutcome outcome = Outcome(Kind::Failed);
    outcome.reason = std::move(reason);
    return outcome;
}

// What messages call the file a conversion reads.
std::string SourceKind(const FormatRow& row) { return std::string(row.sourceKind); }

// Whether the source holds anything, or why that is unknown.
struct SourceContent {
    bool holdsData = false;
    std::string failure;    // empty when known
    std::size_t bytes = 0;  // the length the file tells, 0 when it tells none
};

SourceContent Unknown(std::string reason) { return {false, std::move(reason)}; }

// Opens the source and closes it again at once to learn whether it holds anything.
SourceContent MeasureSource(const std::string& path, const FormatRow& format) {
    const std::string quoted = QuotedText(path);
    const std::string kind = SourceKind(format);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return Unknown("The " + kind + " " + quoted + " is a folder, not a text file.");
    }
    // A pipe or a device has no length and may never end; reading one would hang the program.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return Unknown("The " + kind + " " + quoted +
                       " is not a regular file (a pipe or a device).");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Unknown("The " + kind + " " + quoted +
                       " could not be opened: " + SystemReason(errno) + ".");
    }
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_size > 0) {
        ::close(fd);
        return {true, {}, static_cast<std::size_t>(opened.st_size)};
    }
    // Some files tell no length (0 for /proc/self/cmdline, and no end to seek to for
    // /proc/self/status); reading tells whether they hold anything.
    char byte = 0;
    ssize_t got = 0;
    do {
        got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        return Unknown("The " + kind + " " + quoted +
                       " could not be read: " + SystemReason(readError) + ".");
    }
    return {got == 1, {}};
}

// Each of `problems`, found in a text of the quiz, as a finding of `severity` in the file at
// `path`, at its line of the source.
std::vector<Finding> OnTheirLines(std::vector<Finding> problems, const SourceLines& lines,
                                  Severity severity, const std::string& path) {
    for (Finding& problem : problems) {
        problem.line = lines.lineOf(problem.question, problem.answer);
        problem.severity = severity;
        problem.file = path;
    }
    return problems;
}

// The findings of a read as findings of `severity` in the file at `path`.
std::vector<Finding> InFile(std::vector<Finding> findings, Severity severity,
                            const std::string& path) {
    for (Finding& finding : findings) {
        finding.severity = severity;
        finding.file = path;
    }
    return findings;
}

// The base name of the quiz file at `path`, as its page is named after it.
std::string QuizBaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return DerivePageNames(path.substr(0, nameStart), path.substr(nameStart)).baseName;
}

// Reads the source in its format into `doc`, noting where each text stands in it.
ConversionOutcome ReadSource(const ConversionRequest& request, QuizDocument& doc,
                             SourceLines& lines) {
    SourceRead read = request.source->read(request.sourcePath, doc, request.lineEnds);
    if (!read.read) {
        ConversionOutcome failed = Failed(std::move(read.reason));
        failed.problems = InFile(std::move(read.problems), Severity::Error, request.sourcePath);
        failed.problemsLeftOut = read.problemsLeftOut;
        failed.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
        failed.warnings = InFile(std::move(read.warnings), Severity::Warning, request.sourcePath);
        return failed;
    }
    lines = std::move(read.lines);
    ConversionOutcome outcome = Outcome(Kind::Converted);
    outcome.warnings = InFile(std::move(read.warnings), Severity::Warning, request.sourcePath);
    return outcome;
}

// The warnings of the read first, then those of the output, in the order of the source.
std::vector<Finding> Joined(std::vector<Finding> readWarnings,
                            std::vector<Finding> outputWarnings) {
    readWarnings.insert(readWarnings.end(), std::make_move_iterator(outputWarnings.begin()),
                        std::make_move_iterator(outputWarnings.end()));
    return readWarnings;
}

// What the output's row is given of `request`.
OutputSettings SettingsOf(const ConversionRequest& request) {
    OutputSettings settings{{request.title, request.backgroundCode, request.textCode,
                             request.answerLabels, request.titleIsFileName},
                            request.language,
                            QuizBaseName(request.sourcePath)};
    settings.words = request.words;
    return settings;
}

// One conversion, front to back: the rows' steps in turn, each of which either lets the
// conversion go on or ends it with its outcome.
class Conversion {
public:
    Conversion(const ConversionRequest& request, QuizDocument& doc,
               const ConfirmUngradablePage& confirm, HeapKept& heap)
        : heap_(heap),
          request_(request),
          source_(*request.source),
          output_(*request.output),
          doc_(doc),
          confirm_(confirm),
          settings_(SettingsOf(request)) {}

    ConversionOutcome run() {
        using Step = Ending (Conversion::*)();
        for (Step step : {&Conversion::checkRows, &Conversion::measure, &Conversion::read,
                          &Conversion::prepare, &Conversion::confirmGrading, &Conversion::write}) {
            if (Ending ended = (this->*step)()) return std::move(*ended);
        }
        ConversionOutcome converted =
            Outcome(Kind::Converted, static_cast<int>(QuizView(doc_).size()));
        converted.warnings = warnings();
        return converted;
    }

private:
    using Ending = std::optional<ConversionOutcome>;

    Ending checkRows() {
        if (!source_.read) {
            return Failed("Corvella reads no quiz from " + std::string(source_.sentenceName) + ".");
        }
        if (!output_.write) {
            return Failed("Corvella writes no quiz as " + std::string(output_.sentenceName) + ".");
        }
        return std::nullopt;
    }

    Ending measure() {
        const SourceContent content = MeasureSource(request_.sourcePath, source_);
        if (!content.failure.empty()) return Failed(content.failure);
        if (!content.holdsData) return Outcome(Kind::Empty);
        // The read's texts take about the file's length: room for them at once, in huge pages
        // where the kernel gives them.
        heap_.holdRoomFor(content.bytes);
        return std::nullopt;
    }

    // The source row's reader, and the question about what it left out.
    Ending read() {
        ConversionOutcome read = ReadSource(request_, doc_, lines_);
        if (read.kind == Kind::Failed) return read;
        readWarnings_ = std::move(read.warnings);
        if (!readWarnings_.empty() && request_.confirmLeftOut &&
            !request_.confirmLeftOut(readWarnings_)) {
            return Outcome(Kind::Cancelled);
        }
        return std::nullopt;
    }

    // The output row's checks and preparation.
    Ending prepare() {
        const std::vector<Finding> cannot =
            PrepareToWrite(output_, doc_, settings_, outputWarnings_);
        if (cannot.empty()) return std::nullopt;
        ConversionOutcome refused =
            Failed("The " + SourceKind(source_) + " " + QuotedText(request_.sourcePath) +
                   " was not written as " + std::string(output_.sentenceName) +
                   ", which cannot hold it as it stands (" + ProblemCount(cannot.size()) +
                   "). Nothing was changed.");
        refused.problems = OnTheirLines(cannot, lines_, Severity::Error, request_.sourcePath);
        refused.warnings = warnings();
        return refused;
    }

    // A format that holds only multiple-choice questions has refused every question the page
    // could not grade by now; what is left to confirm is the page's, or what a page made from
    // the output will not grade.
    Ending confirmGrading() {
        const std::vector<Finding> problems = FindGradingProblems(doc_);
        if (!problems.empty() && confirm_ && !confirm_(problems)) return Outcome(Kind::Cancelled);
        return std::nullopt;
    }

    // The output row's writer. The source is closed by now, so the output may replace the very
    // file it was read from.
    Ending write() {
        const WriteContents writeOutput = [this](OutputWriter& out) {
            output_.write(out, doc_, settings_);
        };
        const std::optional<Finding> failure =
            request_.toStandardOutput
                ? WriteToDescriptor(STDOUT_FILENO, output_.fileKind, "standard output", writeOutput)
                : ReplaceFile(request_.targetPath, output_.fileKind, writeOutput,
                              TemporaryFile::UnnamedWhereSupported, request_.sweptFolders);
        if (!failure) return std::nullopt;
        // Standard output may have taken part of the output before it failed.
        return Failed(request_.toStandardOutput ? failure->reason
                                                : failure->reason + " Nothing was changed.");
    }

    // The warnings of the read first, then those of the output, in the order of the source.
    std::vector<Finding> warnings() const {
        return Joined(readWarnings_, OnTheirLines(outputWarnings_, lines_, Severity::Warning,
                                                  request_.sourcePath));
    }

    HeapKept& heap_;
    const ConversionRequest& request_;
    const FormatRow& source_;
    const FormatRow& output_;
    QuizDocument& doc_;
    const ConfirmUngradablePage& confirm_;
    OutputSettings settings_;
    SourceLines lines_;
    std::vector<Finding> readWarnings_;
    std::vector<Finding> outputWarnings_;
};

}  // namespace

std::optional<std::string> SettingsWarning(const ConversionRequest& request) {
    if (!request.output->warn) return std::nullopt;
    return request.output->warn(SettingsOf(request));
}

ConversionOutcome ConvertQuiz(const ConversionRequest& request, QuizDocument& doc,
                              const ConfirmUngradablePage& confirm) {
    HeapKept heapKept;
    try {
        return Conversion(request, doc, confirm, heapKept).run();
    } catch (const std::bad_alloc&) {
        // Reading a large quiz can run out of memory as well as writing its page; the page has
        // not been touched either way.
        ForgetQuiz(doc);
        return Failed("There is not enough memory to convert the " + SourceKind(*request.source) +
                      " " + QuotedText(request.sourcePath) + ". Nothing was changed.");
    }
}

}  // namespace corvella
