#include "cli/convert_files.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "cli/file_report.h"
#include "cli/standard_output.h"
#include "quiz/convert.h"
#include "quiz/format_check.h"
#include "quiz/formats/output_names.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/same_file.h"
#include "quiz/io/swept_folders.h"
#include "quiz/model/page_defaults.h"
#include "quiz/model/page_names.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

using Kind = ConversionOutcome::Kind;

// The page's look where the command line chooses none: the main window's start-up defaults.
struct PageDefaults {
    std::string backgroundCode;
    std::string textCode;
    AnswerLabelSet answerLabels;
};

PageDefaults ReadPageDefaults() {
    return {ColorCode(DefaultBackgroundStep, DefaultBackgroundStep, DefaultBackgroundStep),
            ColorCode(DefaultTextStep, DefaultTextStep, DefaultTextStep),
            AnswerLabelsFor(DefaultAnswerLabelStyle)};
}

ConversionRequest RequestFor(const CommandLine& line, const std::string& file,
                             const PageDefaults& defaults) {
    // The page goes beside the quiz: into the folder part of the path as given.
    const auto slash = file.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const PageNames names = DerivePageNames(file.substr(0, nameStart), file.substr(nameStart));
    const Format format = OutputFormatOf(line);
    ConversionRequest request{
        file,
        line.outputPath.value_or(OutputPathFor(names.targetPath, format)),
        line.title.value_or(names.title),
        line.backgroundCode.value_or(defaults.backgroundCode),
        line.textCode.value_or(defaults.textCode),
        line.labelStyle ? AnswerLabelsFor(*line.labelStyle) : defaults.answerLabels};
    request.titleIsFileName = !line.title;
    request.lineEnds = line.lineEnds;
    request.toStandardOutput = line.outputPath == StandardOutputPath;
    request.source = &RowOf(line.sourceFormat.value_or(DefaultSource().format));
    request.output = &RowOf(format);
    if (line.language) request.language = *line.language;
    request.words = line.words;
    return request;
}

std::string Questions(int count) {
    return std::to_string(count) + (count == 1 ? " question" : " questions");
}

// The same file under two names, for pages that are about to replace something.
std::string FileIdentity(const std::string& path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : canonical.string();
}

// Output identity -> the quiz it was written from in this run.
using OutputsWritten = std::map<std::string, std::string>;

// Why `request` must not be converted at all, or the empty text when it may.
std::string Refusal(const ConversionRequest& request, const std::string& target,
                    const OutputsWritten& written) {
    if (request.toStandardOutput) return StandardOutputRefusal(request);
    const std::string named =
        "its " + std::string(request.output->fileKind) + " " + QuotedText(request.targetPath);
    // A batch over a folder's every file would otherwise turn an earlier page into a page of
    // itself, or let two quizzes of one base name overwrite each other's page.
    if (IsSameFile(request.sourcePath, request.targetPath)) {
        return named + " would replace the quiz file itself; nothing was written";
    }
    if (auto earlier = written.find(target); earlier != written.end()) {
        return named + " was already written from " + QuotedText(earlier->second) +
               " in this run; nothing was written";
    }
    return {};
}

// A finding about the whole quiz file of `request`, as the terminal shows it.
std::string FileFinding(const ConversionRequest& request, Severity severity, std::string reason) {
    return FindingLine({0, std::move(reason), severity, 0, 0, request.sourcePath});
}

std::string FileWarning(const ConversionRequest& request, std::string reason) {
    return FileFinding(request, Severity::Warning, std::move(reason));
}

// Converts as `request` asks, adding to `report` the warnings of the grading and of the output.
ConversionOutcome ConvertWarning(const ConversionRequest& request, QuizDocument& doc,
                                 FileReport& report) {
    const ConversionOutcome outcome =
        ConvertQuiz(request, doc, [&](const std::vector<Finding>& problems) {
            for (const Finding& problem : problems) {
                report.addProblem(
                    FileWarning(request, GradingWarningText(problem, *request.output)));
            }
            return true;
        });
    for (const Finding& warning : outcome.warnings) report.addProblem(FindingLine(warning));
    if (outcome.kind != Kind::Converted) return outcome;
    // The output is written all the same: the colours are the teacher's choice.
    if (const auto lowContrast = SettingsWarning(request)) {
        report.addProblem(FileWarning(request, *lowContrast));
    }
    return outcome;
}

// "week1.txt -> week1.html: 12 questions".
std::string ConvertedLine(const std::string& file, const ConversionRequest& request,
                          int questionCount) {
    return EscapedText(file) + " -> " +
           (request.toStandardOutput ? "standard output" : EscapedText(request.targetPath)) + ": " +
           Questions(questionCount) + '\n';
}

// The report of a file that was not converted, ending with why.
std::string FailureReport(FileReport& report, const ConversionOutcome& outcome,
                          const ConversionRequest& request) {
    if (outcome.kind == Kind::Empty) {
        return report.finishWith(FileFinding(request, Severity::Error,
                                             "the file contains no data; no " +
                                                 std::string(request.output->fileKind) +
                                                 " was written"));
    }
    // Failed; Cancelled never comes, as ConvertWarning's confirmation never declines.
    for (const Finding& problem : outcome.problems) report.addProblem(FindingLine(problem));
    report.addProblemsLeftOut(outcome.problemsLeftOut);
    return report.finishWith(
        FileFinding(request, Severity::Error,
                    outcome.reason + (outcome.linesSeemToEndWithLf ? LfOptionHint() : "")));
}

}  // namespace

int ConvertFiles(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const PageDefaults defaults = ReadPageDefaults();
    auto doc = std::make_unique<QuizDocument>();
    OutputsWritten written;
    SweptFolders swept;  // a batch into one folder clears it of leftovers once
    int status = 0;

    for (const std::string& file : commandLine.files) {
        ConversionRequest request = RequestFor(commandLine, file, defaults);
        request.sweptFolders = &swept;
        const std::string target = FileIdentity(request.targetPath);
        FileReport report(file);
        // A file's messages go out at once, before its line on standard output.
        if (const std::string refusal = Refusal(request, target, written); !refusal.empty()) {
            err << report.finishWith(report.prefix() + " error: " + refusal);
            status = 1;
            continue;
        }
        const ConversionOutcome outcome = ConvertWarning(request, *doc, report);
        if (outcome.kind != Kind::Converted) {
            err << FailureReport(report, outcome, request);
            status = 1;
            continue;
        }
        written[target] = file;
        const std::string converted = ConvertedLine(file, request, outcome.questionCount);
        // Standard output carries the output itself, so its line goes with the messages.
        if (request.toStandardOutput) {
            err << report.finish() + converted;
        } else {
            err << report.finish();
            out << converted;
        }
    }
    out.flush();
    return status;
}

}  // namespace corvella
