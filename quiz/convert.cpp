#include "quiz/convert.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "quiz/page_writer.h"
#include "quiz/quiz_reader.h"
#include "quiz/quoted_text.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

using Kind = ConversionOutcome::Kind;

ConversionOutcome Failed(std::string reason) { return {Kind::Failed, std::move(reason), 0}; }

std::string SystemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

ConversionOutcome PageFailure(const std::string& targetPath, const std::string& reason) {
    return Failed("The page " + QuotedText(targetPath) + " could not be written: " + reason +
                  ". Nothing was changed.");
}

// The source's length in bytes, opened and closed again at once; or why that failed.
ConversionOutcome MeasureSource(const std::string& path, std::uintmax_t& length) {
    const std::string quoted = QuotedText(path);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return Failed("The quiz file " + quoted + " is a folder, not a text file.");
    }
    // A pipe or a device has no length and may never end; reading one would hang the program.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return Failed("The quiz file " + quoted + " is not a regular file (a pipe or a device).");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Failed("The quiz file " + quoted + " could not be opened: " + SystemReason(errno) +
                      ".");
    }
    // Some files, such as those under /proc, open but cannot be wound to their end.
    errno = 0;
    file.seekg(0, std::ios::end);
    const auto end = file.tellg();
    if (!file || end < 0) {
        const int seekError = errno;
        return Failed("The length of the quiz file " + quoted + " could not be measured" +
                      (seekError != 0 ? ": " + SystemReason(seekError) : std::string()) + ".");
    }
    length = static_cast<std::uintmax_t>(end);
    return {Kind::Converted, {}, 0};
}

// A name beside the target that no other file uses, so the new page is complete before it
// replaces anything.
std::string TemporaryPathBeside(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    std::ostringstream name;
    name << "." << target.filename().string() << "." << std::hex << random() << ".tmp";
    return (target.parent_path() / name.str()).string();
}

ConversionOutcome WritePageFile(const std::string& targetPath, const std::string& page) {
    const fs::path target(targetPath);
    std::error_code error;
    if (fs::is_directory(target, error)) {
        return PageFailure(targetPath, "a folder of that name is in the way");
    }

    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 10 && file == nullptr; ++attempt) {
        temporary = TemporaryPathBeside(target);
        file = std::fopen(temporary.c_str(), "wbx");
        if (file == nullptr && errno != EEXIST) break;
    }
    if (file == nullptr) {
        return PageFailure(targetPath, SystemReason(errno));
    }

    const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const int reason = written ? errno : writeError;
        std::remove(temporary.c_str());
        return PageFailure(targetPath, SystemReason(reason));
    }

    fs::rename(temporary, target, error);
    if (error) {
        std::remove(temporary.c_str());
        return PageFailure(targetPath, error.message());
    }
    return {Kind::Converted, {}, 0};
}

}  // namespace

ConversionOutcome ConvertQuiz(const ConversionRequest& request, QuizDocument& doc,
                              const ConfirmUngradablePage& confirm) {
    std::uintmax_t length = 0;
    ConversionOutcome measured = MeasureSource(request.sourcePath, length);
    if (measured.kind == Kind::Failed) return measured;
    if (length == 0) return {Kind::Empty, {}, 0};

    const QuizReadResult read = ReadQuizFile(request.sourcePath, doc, nullptr, request.lineEnds);
    if (read.status == ReadStatus::CannotRead) return Failed(read.reason);
    if (read.status != ReadStatus::Complete) {
        ConversionOutcome failed = Failed("The quiz file " + QuotedText(request.sourcePath) +
                                          " was not converted. " + read.reason);
        failed.linesSeemToEndWithLf = read.linesSeemToEndWithLf;
        return failed;
    }

    const std::vector<GradingProblem> problems = FindGradingProblems(doc);
    if (!problems.empty() && confirm && !confirm(problems)) return {Kind::Cancelled, {}, 0};

    // The whole page is built before the target is touched; the source is closed by now, so
    // the page may replace the very file it was read from.
    std::ostringstream page;
    WriteQuizPage(page, doc,
                  {request.title, request.backgroundCode, request.textCode, request.answerLabels});
    ConversionOutcome outcome = WritePageFile(request.targetPath, page.str());
    if (outcome.kind == Kind::Converted) outcome.questionCount = doc.QuestionCount;
    return outcome;
}

}  // namespace corvella
