#include "quiz/convert.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "quiz/io/file_replace.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/system_reason.h"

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

// The source's length in bytes, or why it could not be measured.
struct SourceLength {
    std::uintmax_t bytes = 0;
    std::string failure;  // empty when measured
};

SourceLength Measured(std::uintmax_t bytes) { return {bytes, {}}; }
SourceLength NotMeasured(std::string reason) { return {0, std::move(reason)}; }

// Opens the source and closes it again at once to learn its length.
SourceLength MeasureSource(const std::string& path, Format format) {
    const std::string quoted = QuotedText(path);
    const std::string kind = SourceKind(format);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return NotMeasured("The " + kind + " " + quoted + " is a folder, not a text file.");
    }
    // A pipe or a device has no length and may never end; reading one would hang the program.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return NotMeasured("The " + kind + " " + quoted +
                           " is not a regular file (a pipe or a device).");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return NotMeasured("The " + kind + " " + quoted +
                           " could not be opened: " + SystemReason(errno) + ".");
    }
    // Some files, such as those under /proc, open but cannot be wound to their end.
    errno = 0;
    file.seekg(0, std::ios::end);
    const auto end = file.tellg();
    if (!file || end < 0) {
        const int seekError = errno;
        return NotMeasured("The length of the " + kind + " " + quoted + " could not be measured" +
                           (seekError != 0 ? ": " + SystemReason(seekError) : std::string()) + ".");
    }
    return Measured(static_cast<std::uintmax_t>(end));
}

// Reads the source in its format into `doc`, noting where each text stands in it.
ConversionOutcome ReadSource(const ConversionRequest& request, QuizDocument& doc,
                             SourceLines& lines) {
    SourceRead read = RowOf(request.sourceFormat).read(request.sourcePath, doc, request.lineEnds);
    if (!read.read) {
        ConversionOutcome failed = Failed(std::move(read.reason));
        failed.problems = std::move(read.problems);
        failed.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
        return failed;
    }
    lines = std::move(read.lines);
    return Outcome(Kind::Converted);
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
    const SourceLength length = MeasureSource(request.sourcePath, request.sourceFormat);
    if (!length.failure.empty()) return Failed(length.failure);
    if (length.bytes == 0) return Outcome(Kind::Empty);

    SourceLines lines;
    if (ConversionOutcome read = ReadSource(request, doc, lines); read.kind == Kind::Failed) {
        return read;
    }

    const std::vector<GradingProblem> problems = FindGradingProblems(doc);
    if (!problems.empty() && confirm && !confirm(problems)) return Outcome(Kind::Cancelled);

    OutputSettings settings{
        {request.title, request.backgroundCode, request.textCode, request.answerLabels},
        request.answerNumbering};
    const FormatRow& format = RowOf(request.outputFormat);
    const ExportProblems cannot = format.prepare ? format.prepare(doc, settings) : ExportProblems();
    if (!cannot.empty()) {
        ConversionOutcome refused =
            Failed("The " + SourceKind(request.sourceFormat) + " " +
                   QuotedText(request.sourcePath) + " was not written as " +
                   std::string(format.sentenceName) + ", which cannot hold it as it stands (" +
                   ProblemCount(cannot.size()) + "). Nothing was changed.");
        for (const ExportProblem& problem : cannot) {
            refused.problems.push_back(
                {lines.lineOf(problem.question, problem.answer), problem.reason});
        }
        return refused;
    }

    // The source is closed by now, so the output may replace the very file it was read from.
    const WriteContents writeOutput = [&](OutputWriter& out) { format.write(out, doc, settings); };
    const FileWriteResult written =
        request.toStandardOutput
            ? WriteToDescriptor(STDOUT_FILENO, format.fileKind, "standard output", writeOutput)
            : ReplaceFile(request.targetPath, format.fileKind, writeOutput);
    // Standard output may have taken part of the output before it failed.
    if (!written.written) {
        return Failed(request.toStandardOutput ? written.reason
                                               : written.reason + " Nothing was changed.");
    }
    return Outcome(Kind::Converted, doc.QuestionCount);
}

}  // namespace

ConversionOutcome ConvertQuiz(const ConversionRequest& request, QuizDocument& doc,
                              const ConfirmUngradablePage& confirm) {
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
