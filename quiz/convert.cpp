#include "quiz/convert.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "quiz/formats/aiken_reader.h"
#include "quiz/formats/page_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/formats/source_lines.h"
#include "quiz/io/file_replace.h"
#include "quiz/io/quoted_text.h"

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

// The source's length in bytes, opened and closed again at once; or why that failed.
ConversionOutcome MeasureSource(const std::string& path, SourceFormat format,
                                std::uintmax_t& length) {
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
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Failed("The " + kind + " " + quoted +
                      " could not be opened: " + SystemReason(errno) + ".");
    }
    // Some files, such as those under /proc, open but cannot be wound to their end.
    errno = 0;
    file.seekg(0, std::ios::end);
    const auto end = file.tellg();
    if (!file || end < 0) {
        const int seekError = errno;
        return Failed("The length of the " + kind + " " + quoted + " could not be measured" +
                      (seekError != 0 ? ": " + SystemReason(seekError) : std::string()) + ".");
    }
    length = static_cast<std::uintmax_t>(end);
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
                                              Count(read.problems.size(), "problem") + ").");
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
    std::uintmax_t length = 0;
    ConversionOutcome measured = MeasureSource(request.sourcePath, request.sourceFormat, length);
    if (measured.kind == Kind::Failed) return measured;
    if (length == 0) return Outcome(Kind::Empty);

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
