#include "cli/check_files.h"

#include <memory>

#include "cli/command_line.h"
#include "cli/file_report.h"
#include "quiz/format_check.h"

namespace corvella {

int CheckFiles(const std::vector<std::string>& files, LineEnds lineEnds, std::ostream& out) {
    auto doc = std::make_unique<QuizDocument>();
    int status = 0;
    for (const std::string& file : files) {
        const FormatReport report = CheckQuizFile(file, *doc, lineEnds);
        FileReport lines(file);
        // An error, when there is one, is the last finding: the reason the file fails.
        const auto& findings = report.findings;
        const bool fails = !findings.empty() && findings.back().kind == FormatFinding::Kind::Error;
        std::string failure;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            const FormatFinding& finding = findings[i];
            std::string line = FormatFindingLine(file, finding);
            if (finding.kind == FormatFinding::Kind::Error && report.linesSeemToEndWithLf) {
                line += LfOptionHint();
            }
            if (finding.kind == FormatFinding::Kind::Note) {
                lines.addLine(line);
            } else if (fails && i + 1 == findings.size()) {
                failure = std::move(line);
            } else {
                lines.addProblem(line);
            }
        }
        out << (fails ? lines.finishWith(failure) : lines.finish());
        if (report.hasErrors()) status = 1;
    }
    out.flush();
    return status;
}

}  // namespace corvella
