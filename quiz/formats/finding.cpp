#include "quiz/formats/finding.h"

#include "quiz/io/quoted_text.h"

namespace corvella {

std::string FindingLine(const std::string& name, const Finding& finding) {
    std::string line = EscapedText(name) + ":";
    if (finding.line > 0) line += std::to_string(finding.line) + ":";
    line += " ";
    if (finding.severity == Severity::Warning) line += "warning: ";
    if (finding.severity == Severity::Error) line += "error: ";
    return line + finding.reason;
}

}  // namespace corvella
