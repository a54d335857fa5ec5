#include "cli/check_files.h"

#include <memory>

#include "cli/command_line.h"
#include "quiz/format_check.h"

namespace corvella {

int CheckFiles(const std::vector<std::string>& files, LineEnds lineEnds, std::ostream& out) {
    auto doc = std::make_unique<QuizDocument>();
    int status = 0;
    for (const std::string& file : files) {
        const FormatReport report = CheckQuizFile(file, *doc, lineEnds);
        for (const FormatFinding& finding : report.findings) {
            out << FormatFindingLine(file, finding);
            if (report.linesSeemToEndWithLf && finding.kind == FormatFinding::Kind::Error) {
                out << LfOptionHint();
            }
            out << '\n';
        }
        if (report.hasErrors()) status = 1;
    }
    out.flush();
    return status;
}

}  // namespace corvella
