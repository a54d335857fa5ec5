// Writes a quiz text file as a QTI package, the way the converter writes its other exports: the
// quiz is read, made ready for the package's format, every problem and warning is reported as
// "FILE:LINE: error: ..." or "FILE:LINE: warning: ...", and the package replaces TARGET only
// once it is complete (or goes to standard output for "-"). The QTI tests drive it.
//
// Usage: corvella_qti_package qti|qti21 QUIZ TARGET [TITLE]
//   The title is the quiz's base name unless given; names inside the package come from the
//   quiz's base name. Exit status 0 when written, 1 when not, 2 for a wrong call.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "quiz/formats/source_lines.h"
#include "quiz/io/file_replace.h"
#include "quiz/formats/qti/qti12_writer.h"
#include "quiz/formats/qti/qti21_writer.h"
#include "quiz/formats/quiz_reader.h"

namespace corvella {
namespace {

void Report(const std::string& file, const SourceLines& lines, const ExportProblems& problems,
            std::string_view kind) {
    for (const ExportProblem& problem : problems) {
        std::cerr << file;
        if (const int line = lines.lineOf(problem.question, problem.answer); line > 0) {
            std::cerr << ':' << line;
        }
        std::cerr << ": " << kind << ": " << problem.reason << '\n';
    }
}

int Run(const std::string& format, const std::string& quiz, const std::string& target,
        const std::string* title) {
    const bool version21 = format == "qti21";
    auto doc = std::make_unique<QuizDocument>();
    const QuizReadResult read = ReadQuizFile(quiz, *doc);
    if (read.status != ReadStatus::Complete) {
        std::cerr << quiz << ": error: " << read.reason << '\n';
        return 1;
    }
    const SourceLines lines = SourceLines::OfQuizText(*doc);
    const std::string baseName = std::filesystem::path(quiz).stem().string();
    QtiSettings settings{title != nullptr ? *title : baseName, baseName};
    const QtiReview review =
        version21 ? PrepareForQti21(*doc, settings) : PrepareForQti12(*doc, settings);
    Report(quiz, lines, review.warnings, "warning");
    Report(quiz, lines, review.errors, "error");
    if (!review.errors.empty()) return 1;

    const WriteContents write = [&](OutputWriter& out) {
        if (version21) {
            WriteQti21Package(out, *doc, settings);
        } else {
            WriteQti12Package(out, *doc, settings);
        }
    };
    const FileWriteResult written =
        target == "-" ? WriteToDescriptor(STDOUT_FILENO, "QTI package", "standard output", write)
                      : ReplaceFile(target, "QTI package", write);
    if (!written.written) {
        std::cerr << quiz << ": error: " << written.reason << '\n';
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace corvella

int main(int argc, char** argv) {
    const std::string format = argc > 1 ? argv[1] : "";
    if ((argc != 4 && argc != 5) || (format != "qti" && format != "qti21")) {
        std::cerr << "Usage: corvella_qti_package qti|qti21 QUIZ TARGET [TITLE]\n";
        return 2;
    }
    const std::string title = argc == 5 ? argv[4] : "";
    return corvella::Run(format, argv[2], argv[3], argc == 5 ? &title : nullptr);
}
