#include "quiz/formats/reader_findings.h"

#include "quiz/io/quoted_text.h"

namespace corvella {

SourceRead SourceReadOf(ReaderFindings findings, const std::string& path, std::string_view kind,
                        std::string_view format) {
    SourceRead source;
    const std::size_t warningsLeftOut = findings.warnings.leftOut();
    source.warnings = findings.warnings.take();
    if (warningsLeftOut > 0) {
        source.warnings.push_back(
            {0, "and " + std::to_string(warningsLeftOut) + " more warnings like these"});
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

SourceRead SourceReadOf(const SourceLinesRead& lines, ReaderFindings findings,
                        const std::string& path, std::string_view kind, std::string_view format) {
    if (lines.failedLine != 0) {
        ReaderFindings failed;
        failed.problems.add(lines.failedLine,
                            "line " + std::to_string(lines.failedLine) + " " + lines.reason);
        return SourceReadOf(std::move(failed), path, kind, format);
    }
    if (!lines.read) return UnreadSource(path, kind, lines.reason);
    return SourceReadOf(std::move(findings), path, kind, format);
}

SourceRead UnreadSource(const std::string& path, std::string_view kind, const std::string& reason) {
    SourceRead source;
    source.reason = "The " + std::string(kind) + " " + QuotedText(path) + " " + reason + ".";
    return source;
}

}  // namespace corvella
