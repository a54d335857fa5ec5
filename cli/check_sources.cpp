#include "cli/check_sources.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "cli/file_report.h"
#include "quiz/format_check.h"
#include "quiz/formats/finding.h"
#include "quiz/io/quoted_text.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

namespace fs = std::filesystem;

// Why the file at `path` cannot be read at all before its reader opens it; empty when it can.
// A pipe or a device may never end, so it is not read.
std::string Unreadable(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) return "it is a folder, not a file";
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return "it is not a regular file (a pipe or a device)";
    }
    return {};
}

}  // namespace

int CheckSourceFiles(const std::vector<std::string>& files, Format format, LineEnds lineEnds,
                     std::ostream& out) {
    const FormatRow& row = RowOf(format);
    auto doc = std::make_unique<QuizDocument>();
    int status = 0;
    for (const std::string& file : files) {
        FileReport report(file);
        auto finding = [&](Severity severity, int line, const std::string& text) {
            return FindingLine(file, {line, text, severity});
        };
        if (const std::string reason = Unreadable(file); !reason.empty()) {
            out << report.finishWith(finding(Severity::Error, 0, reason));
            status = 1;
            continue;
        }
        const SourceRead read = row.read(file, *doc, lineEnds);
        for (const Finding& warning : read.warnings) {
            report.addProblem(finding(Severity::Warning, warning.line, warning.reason));
        }
        if (read.read) {
            const std::size_t count = QuizView(*doc).size();
            report.addLine(
                finding(Severity::Note, 0,
                        std::to_string(count) + (count == 1 ? " question" : " questions")));
            out << report.finish();
            continue;
        }
        status = 1;
        if (read.problems.empty()) {
            out << report.finishWith(finding(Severity::Error, 0, read.reason));
            continue;
        }
        for (const Finding& problem : read.problems) {
            report.addProblem(finding(Severity::Error, problem.line, problem.reason));
        }
        report.addProblemsLeftOut(read.problemsLeftOut);
        out << report.finish();
    }
    out.flush();
    return status;
}

}  // namespace corvella
