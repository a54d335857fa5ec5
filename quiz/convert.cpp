#include "quiz/convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <new>
#include <system_error>

#include "quiz/formats/color_contrast.h"
#include "quiz/io/file_replace.h"
#include "quiz/io/heap_kept.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/system_reason.h"
#include "quiz/model/page_names.h"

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
std::string SourceKind(Format format) { return std::string(RowOf(format).sourceKind); }

// Whether the source holds anything, or why that is unknown.
struct SourceContent {
    bool holdsData = false;
    std::string failure;  // empty when known
};

SourceContent Unknown(std::string reason) { return {false, std::move(reason)}; }

// Opens the source and closes it again at once to learn whether it holds anything.
SourceContent MeasureSource(const std::string& path, Format format) {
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
        return {true, {}};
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

// Where each of `problems` stands in the source.
std::vector<LineProblem> OnTheirLines(const ExportProblems& problems, const SourceLines& lines) {
    std::vector<LineProblem> placed;
    for (const ExportProblem& problem : problems) {
        placed.push_back({lines.lineOf(problem.question, problem.answer), problem.reason});
    }
    return placed;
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
    SourceRead read = RowOf(request.sourceFormat).read(request.sourcePath, doc, request.lineEnds);
    if (!read.read) {
        ConversionOutcome failed = Failed(std::move(read.reason));
        failed.problems = std::move(read.problems);
        failed.problemsLeftOut = read.problemsLeftOut;
        failed.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
        failed.warnings = std::move(read.warnings);
        return failed;
    }
    lines = std::move(read.lines);
    ConversionOutcome outcome = Outcome(Kind::Converted);
    outcome.warnings = std::move(read.warnings);
    return outcome;
}

// The warnings of the read first, then those of the output, in the order of the source.
std::vector<LineProblem> Joined(std::vector<LineProblem> readWarnings,
                                std::vector<LineProblem> outputWarnings) {
    readWarnings.insert(readWarnings.end(), std::make_move_iterator(outputWarnings.begin()),
                        std::make_move_iterator(outputWarnings.end()));
    return readWarnings;
}

ConversionOutcome Convert(const ConversionRequest& request, QuizDocument& doc,
                          const ConfirmUngradablePage& confirm) {
    if (!RowOf(request.sourceFormat).read) {
        return Failed("Corvella reads no quiz from " +
                      std::string(RowOf(request.sourceFormat).sentenceName) + ".");
    }
    if (!RowOf(request.outputFormat).write) {
        return Failed("Corvella writes no quiz as " +
                      std::string(RowOf(request.outputFormat).sentenceName) + ".");
    }
    const SourceContent content = MeasureSource(request.sourcePath, request.sourceFormat);
    if (!content.failure.empty()) return Failed(content.failure);
    if (!content.holdsData) return Outcome(Kind::Empty);

    SourceLines lines;
    ConversionOutcome read = ReadSource(request, doc, lines);
    if (read.kind == Kind::Failed) return read;
    if (!read.warnings.empty() && request.confirmLeftOut &&
        !request.confirmLeftOut(read.warnings)) {
        return Outcome(Kind::Cancelled);
    }

    OutputSettings settings{{request.title, request.backgroundCode, request.textCode,
                             request.answerLabels, request.titleIsFileName},
                            request.answerNumbering,
                            request.language,
                            QuizBaseName(request.sourcePath)};
    settings.words = request.words;
    const FormatRow& format = RowOf(request.outputFormat);
    ExportProblems warnings;
    const ExportProblems cannot = PrepareToWrite(format, doc, settings, warnings);
    if (!cannot.empty()) {
        ConversionOutcome refused =
            Failed("The " + SourceKind(request.sourceFormat) + " " +
                   QuotedText(request.sourcePath) + " was not written as " +
                   std::string(format.sentenceName) + ", which cannot hold it as it stands (" +
                   ProblemCount(cannot.size()) + "). Nothing was changed.");
        refused.problems = OnTheirLines(cannot, lines);
        refused.warnings = Joined(std::move(read.warnings), OnTheirLines(warnings, lines));
        return refused;
    }
    // A format that holds only multiple-choice questions has refused every question the page
    // could not grade by now; what is left to confirm is the page's, or what a page made from
    // the output will not grade.
    const std::vector<GradingProblem> problems = FindGradingProblems(doc);
    if (!problems.empty() && confirm && !confirm(problems)) return Outcome(Kind::Cancelled);

    // The source is closed by now, so the output may replace the very file it was read from.
    const WriteContents writeOutput = [&](OutputWriter& out) { format.write(out, doc, settings); };
    const FileWriteResult written =
        request.toStandardOutput
            ? WriteToDescriptor(STDOUT_FILENO, format.fileKind, "standard output", writeOutput)
            : ReplaceFile(request.targetPath, format.fileKind, writeOutput,
                          TemporaryFile::UnnamedWhereSupported, request.sweptFolders);
    // Standard output may have taken part of the output before it failed.
    if (!written.written) {
        return Failed(request.toStandardOutput ? written.reason
                                               : written.reason + " Nothing was changed.");
    }
    ConversionOutcome converted = Outcome(Kind::Converted, doc.QuestionCount);
    converted.warnings = Joined(std::move(read.warnings), OnTheirLines(warnings, lines));
    return converted;
}

}  // namespace

std::optional<std::string> LowContrastWarning(const ConversionRequest& request) {
    if (request.outputFormat != Format::AccessiblePage) return std::nullopt;
    return LowContrastWarning(request.textCode, request.backgroundCode);
}

ConversionOutcome ConvertQuiz(const ConversionRequest& request, QuizDocument& doc,
                              const ConfirmUngradablePage& confirm) {
    const HeapKept heapKept;
    try {
        return Convert(request, doc, confirm);
    } catch (const std::bad_alloc&) {
        // Reading a large quiz can run out of memory as well as writing its page; the page has
        // not been touched either way.
        doc.QuestionCount = 0;
        return Failed("There is not enough memory to convert the " +
                      SourceKind(request.sourceFormat) + " " + QuotedText(request.sourcePath) +
                      ". Nothing was changed.");
    }
}

}  // namespace corvella
