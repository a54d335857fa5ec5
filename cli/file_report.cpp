#include "cli/file_report.h"

#include "quiz/formats/report_words.h"
#include "quiz/io/quoted_text.h"

namespace corvella {

FileReport::FileReport(const std::string& name) : name_(EscapedText(name)) {}

const std::string& FileReport::prefix(int line) {
    prefix_ = name_ + ":";
    if (line > 0) prefix_ += std::to_string(line) + ":";
    return prefix_;
}

void FileReport::addLine(const std::string& line) { text_ += line + '\n'; }

void FileReport::addProblem(const std::string& line) {
    ++problems_;
    if (problems_ < ProblemsShownPerFile) {
        addLine(line);
    } else if (problems_ == ProblemsShownPerFile) {
        heldBack_ = line + '\n';
    }
}

void FileReport::addProblemsLeftOut(std::size_t count) { problems_ += count; }

std::string FileReport::finish() { return finish(nullptr); }

std::string FileReport::finishWith(const std::string& finalProblem) {
    return finish(&finalProblem);
}

std::string FileReport::finish(const std::string* finalProblem) {
    const std::size_t total = problems_ + (finalProblem != nullptr ? 1 : 0);
    if (total <= ProblemsShownPerFile || finalProblem == nullptr) text_ += heldBack_;
    if (total > ProblemsShownPerFile) {
        const std::size_t leftOut = total - ProblemsShownPerFile;
        text_ += name_ + ": ... and " + std::to_string(leftOut) +
                 (leftOut == 1 ? " more problem\n" : " more problems\n");
    }
    if (finalProblem != nullptr) addLine(*finalProblem);
    return std::move(text_);
}

}  // namespace corvella
