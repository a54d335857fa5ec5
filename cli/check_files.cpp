#include "cli/check_files.h"

#include <memory>
#include <new>

#include "cli/command_line.h"
#include "cli/file_report.h"
#include "quiz/format_check.h"
#include "quiz/formats/finding.h"
#include "quiz/io/quoted_text.h"

namespace corvella {

namespace {

// Prints the report of one file; returns 1 when it has an error, 0 otherwise.
int CheckFile(const std::string& file, QuizDocument& doc, LineEnds lineEnds, std::ostream& out) {
    const FormatReport report = CheckQuizFile(file, doc, lineEnds);
    FileReport lines(file);
    // An error, when there is one, is the last finding: the reason the file fails.
    const auto& findings = report.findings;
    const bool fails = !findings.empty() && findings.back().severity == Severity::Error;
    std::string failure;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        std::string line = FindingLine(file, finding);
        if (finding.severity == Severity::Error && report.linesSeemToEndWithLf) {
            line += LfOptionHint();
        }
        if (finding.severity == Severity::Note) {
            lines.addLine(line);
        } else if (fails && i + 1 == findings.size()) {
            failure = std::move(line);
        } else {
            lines.addProblem(line);
        }
    }
    out << (fails ? lines.finishWith(failure) : lines.finish());
    return HasErrors(report.findings) ? 1 : 0;
}

}  // namespace

int CheckFiles(const std::vector<std::string>& files, LineEnds lineEnds, std::ostream& out) {
    std::unique_ptr<QuizDocument> doc;
    int status = 0;
    for (const std::string& file : files) {
        // A quiz too large for the memory left fails as a conversion of it would, and the next
        // file is checked all the same: the memory of this one's report is free again by then.
        try {
            if (!doc) doc = std::make_unique<QuizDocument>();
            status |= CheckFile(file, *doc, lineEnds, out);
        } catch (const std::bad_alloc&) {
            out << EscapedText(file)
                << ": error: There is not enough memory to check the quiz file " << QuotedText(file)
                << ".\n";
            status = 1;
        }
    }
    out.flush();
    return status;
}

}  // namespace corvella
