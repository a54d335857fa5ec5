#include "quiz/convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

#include "quiz/export/aiken_reader.h"
#include "quiz/export/source_lines.h"
#include "quiz/file_replace.h"
#include "quiz/page_writer.h"
#include "quiz/quiz_reader.h"
#include "quiz/quoted_text.h"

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

std::string SystemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

// What messages call the file a conversion reads.
std::string SourceKind(SourceFormat format) {
    return format == SourceFormat::Aiken ? "Aiken file" : "quiz file";
}

// Whether the source holds anything, opened and closed again at once; or why that is unknown.
ConversionOutcome MeasureSource(const std::string& path, SourceFormat format, bool& holdsData) {
    const std::string quoted = QuotedText(path);
    const std::string kind = SourceKind(format);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return Failed("The " + kind + " " + quoted + " is a folder, not a text file.");
    }
    // A pipe or a device has no length and may never end; reading one would hang the program.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return Failed("The " + kind + " " + quoted +
                      " is not a regular file (a pipe or a device).");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Failed("The " + kind + " " + quoted +
                      " could not be opened: " + SystemReason(errno) + ".");
    }
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_size > 0) {
        holdsData = true;
        ::close(fd);
        return Outcome(Kind::Converted);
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
        return Failed("The " + kind + " " + quoted +
                      " could not be read: " + SystemReason(readError) + ".");
    }
    holdsData = got == 1;
    return Outcome(Kind::Converted);
}

std::string Count(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Reads the source in its format into `doc`, noting where each text stands in it.
ConversionOutcome ReadSource(const ConversionRequest& request, QuizDocument& doc,
                             SourceLines& lines) {
    const std::string& path = request.sourcePath;
    if (request.sourceFormat == SourceFormat::Aiken) {
        AikenReadResult read = ReadAikenFile(path, doc);
        if (read.readFailed)
            return Failed("The Aiken file " + QuotedText(path) + " could not be read.");
        if (!read.problems.empty()) {
            ConversionOutcome failed = Failed("The Aiken file " + QuotedText(path) +
                                              " was not converted: it does not fit the "
                                              "Aiken format (" +
                                              Count(read.problemCount, "problem") + ").");
            failed.problemsLeftOut = read.problemCount - read.problems.size();
            failed.problems = std::move(read.problems);
            return failed;
        }
        lines = std::move(read.lines);
        return Outcome(Kind::Converted);
    }
    const QuizReadResult read = ReadQuizFile(path, doc, nullptr, request.lineEnds);
    if (read.status == ReadStatus::CannotRead) return Failed(read.reason);
    if (read.status != ReadStatus::Complete) {
        ConversionOutcome failed =
            Failed("The quiz file " + QuotedText(path) + " was not converted. " + read.reason);
        failed.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
        return failed;
    }
    lines = SourceLines::OfQuizText(doc);
    return Outcome(Kind::Converted);
}

ConversionOutcome Convert(const ConversionRequest& request, QuizDocument& doc,
                          const ConfirmUngradablePage& confirm) {
    bool holdsData = false;
    ConversionOutcome measured =
        MeasureSource(request.sourcePath, request.sourceFormat, holdsData);
    if (measured.kind == Kind::Failed) return measured;
    if (!holdsData) return Outcome(Kind::Empty);

    SourceLines lines;
    if (ConversionOutcome read = ReadSource(request, doc, lines); read.kind == Kind::Failed) {
        return read;
    }

    const std::vector<GradingProblem> problems = FindGradingProblems(doc);
    if (!problems.empty() && confirm && !confirm(problems)) return Outcome(Kind::Cancelled);

    OutputSettings settings{
        {request.title, request.backgroundCode, request.textCode, request.answerLabels},
        request.answerNumbering};
    const OutputFormat format = request.outputFormat;
    if (const ExportProblems cannot = PrepareForFormat(format, doc, settings); !cannot.empty()) {
        ConversionOutcome refused =
            Failed("The " + SourceKind(request.sourceFormat) + " " +
                   QuotedText(request.sourcePath) + " was not written as " +
                   std::string(FormatName(format)) + ", which cannot hold it as it stands (" +
                   Count(cannot.size(), "problem") + "). Nothing was changed.");
        for (const ExportProblem& problem : cannot) {
            refused.problems.push_back(
                {lines.lineOf(problem.question, problem.answer), problem.reason});
        }
        return refused;
    }

    // The source is closed by now, so the output may replace the very file it was read from.
    const WriteContents writeOutput = [&](OutputWriter& out) {
        WriteInFormat(out, format, doc, settings);
    };
    const FileWriteResult written =
        request.toStandardOutput
            ? WriteToDescriptor(STDOUT_FILENO, FileKind(format), "standard output", writeOutput)
            : ReplaceFile(request.targetPath, FileKind(format), writeOutput);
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
