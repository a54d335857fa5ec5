#include "quiz/formats/reader_findings.h"

#include "quiz/io/quoted_text.h"

namespace corvella {

SourceRead SourceReadOf(ReaderFindings findings, const std::string& path, std::string_view kind,
                        std::string_view format) {
    SourceRead source;
    const std::size_t warningsLeftOut = findings.warnings.leftOut();
    source.warnings = findings.warnings.take();
    if (warningsLeftOut > 0) {
        source.warnings.push_back({0, "and " + std::to_string(warningsLeftOut) +
                                          " more warnings like these"});
    }
    if (!findings.problems.empty()) {
        source.reason = "The " + std::string(kind) + " " + QuotedText(path) +
                        " was not converted: it does not fit " + std::string(format) + " (" +
                        ProblemCount(findings.problems.count()) + ").";
        source.problemsLeftOut = findings.problems.leftOut();
        source.problems = findings.problems.take();
        return source;
    }
    source.read = true;
    source.lines = std::move(findings.lines);
    return source;
}

SourceRead UnreadSource(const std::string& path, std::string_view kind, const std::string& reason) {
    SourceRead source;
    source.reason = "The " + std::string(kind) + " " + QuotedText(path) + " " + reason + ".";
    return source;
}

}  // namespace corvella
