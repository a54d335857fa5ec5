#include "cli/convert_files.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "cli/file_report.h"
#include "quiz/convert.h"
#include "quiz/format_check.h"
#include "quiz/formats/moodle_xml_writer.h"
#include "quiz/formats/output_names.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/same_file.h"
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
    request.lineEnds = line.lineEnds;
    request.toStandardOutput = line.outputPath == StandardOutputPath;
    request.sourceFormat = line.sourceFormat.value_or(Format::QuizText);
    request.outputFormat = format;
    request.answerNumbering = MoodleAnswerNumbering(request.answerLabels);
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

}  // namespace

int ConvertFiles(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const PageDefaults defaults = ReadPageDefaults();
    auto doc = std::make_unique<QuizDocument>();
    std::map<std::string, std::string> pagesWritten;  // output identity -> the quiz it came from
    int status = 0;

    for (const std::string& file : commandLine.files) {
        const ConversionRequest request = RequestFor(commandLine, file, defaults);
        const std::string kind(FileKind(request.outputFormat));
        FileReport report(file);
        // The file's messages go out at once, before its line on standard output.
        auto fail = [&](const std::string& reason) {
            err << report.finishWith(report.prefix() + " error: " + reason);
            status = 1;
        };

        // A batch over a folder's every file would otherwise turn an earlier page into a page
        // of itself, or let two quizzes of one base name overwrite each other's page.
        if (!request.toStandardOutput && IsSameFile(request.sourcePath, request.targetPath)) {
            fail("its " + kind + " " + QuotedText(request.targetPath) +
                 " would replace the quiz file itself; nothing was written");
            continue;
        }
        const std::string target = FileIdentity(request.targetPath);
        if (auto earlier = pagesWritten.find(target); earlier != pagesWritten.end()) {
            fail("its " + kind + " " + QuotedText(request.targetPath) +
                 " was already written from " + QuotedText(earlier->second) +
                 " in this run; nothing was written");
            continue;
        }

        const ConversionOutcome outcome =
            ConvertQuiz(request, *doc, [&](const std::vector<GradingProblem>& problems) {
                for (const GradingProblem& problem : problems) {
                    report.addProblem(report.prefix() + " warning: " +
                                      GradingWarningText(problem, request.outputFormat));
                }
                return true;
            });

        for (const LineProblem& warning : outcome.warnings) {
            report.addProblem(report.prefix(warning.line) + " warning: " + warning.reason);
        }
        switch (outcome.kind) {
            case Kind::Converted: {
                pagesWritten[target] = file;
                // The page is written all the same: the colours are the teacher's choice.
                if (const auto lowContrast = LowContrastWarning(request)) {
                    report.addProblem(report.prefix() + " warning: " + *lowContrast);
                }
                const std::string converted =
                    EscapedText(file) + " -> " +
                    (request.toStandardOutput ? "standard output"
                                              : EscapedText(request.targetPath)) +
                    ": " + Questions(outcome.questionCount) + '\n';
                // Standard output carries the page itself, so its line goes with the messages.
                if (request.toStandardOutput) {
                    err << report.finish() + converted;
                } else {
                    err << report.finish();
                    out << converted;
                }
                break;
            }
            case Kind::Empty:
                fail("the file contains no data; no " + kind + " was written");
                break;
            case Kind::Cancelled:  // the callback above never declines
            case Kind::Failed:
                for (const LineProblem& problem : outcome.problems) {
                    report.addProblem(report.prefix(problem.line) + " error: " + problem.reason);
                }
                report.addProblemsLeftOut(outcome.problemsLeftOut);
                fail(outcome.reason + (outcome.linesSeemToEndWithLf ? LfOptionHint() : ""));
                break;
        }
    }
    out.flush();
    return status;
}

}  // namespace corvella
