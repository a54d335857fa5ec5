#include "app/startup.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "quiz/io/quoted_text.h"
#include "quiz/io/system_reason.h"
#include "quiz/model/page_defaults.h"

namespace corvella {

namespace {

constexpr const char* SampleQuizLines[] = {
    "How many psychologists does it take to decide where to go to lunch?",
    "4 3",
    "Three or more (as if they could ever agree on anything).",
    "Two (one makes a suggestion, the other complains about it).",
    "One (they basically starve in groups of two or more).",
    "Zero (they don't eat lunches).",
    "Bread lasts longer in the freezer than in the fridge.",
    "2 1",
    "True (but it gets stale in there).",
    "False (it gets moldy the same rate no matter where it is).",
};

// A folder of that name is not a file; a dangling link is not one either.
bool RegularFileExists(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string DisplayPath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

SampleQuizOutcome Failure(const std::string& path, const std::string& reason) {
    return {SampleQuizOutcome::Kind::Failed, "The sample quiz " + QuotedText(DisplayPath(path)) +
                                                 " could not be written: " + reason + "."};
}

SampleQuizOutcome Failure(const std::string& path, int errorNumber) {
    // Exclusive creation fails with "File exists" for a dangling link; say what it means.
    if (errorNumber == EEXIST) return Failure(path, "something of that name is in the way");
    return Failure(path, SystemReason(errorNumber));
}

}  // namespace

void SetStartupDefaults(ConverterState& state) {
    state.BGRedStep = DefaultBackgroundStep;
    state.BGRedValue = ColorStepValue(DefaultBackgroundStep);
    state.BGGreenStep = DefaultBackgroundStep;
    state.BGGreenValue = ColorStepValue(DefaultBackgroundStep);
    state.BGBlueStep = DefaultBackgroundStep;
    state.BGBlueValue = ColorStepValue(DefaultBackgroundStep);

    state.TxtRedStep = DefaultTextStep;
    state.TxtRedValue = ColorStepValue(DefaultTextStep);
    state.TxtGreenStep = DefaultTextStep;
    state.TxtGreenValue = ColorStepValue(DefaultTextStep);
    state.TxtBlueStep = DefaultTextStep;
    state.TxtBlueValue = ColorStepValue(DefaultTextStep);

    state.FaceClickCount = 0;
    state.LogoClickCount = 0;

    const AnswerLabelSet labels = AnswerLabelsFor(DefaultAnswerLabelStyle);
    for (int k = 0; k < 9; ++k) state.AnswerLabels[k] = labels[k];

    state.TargetPath = SampleQuizFileName;
}

SampleQuizOutcome WriteSampleQuiz(const std::string& path) {
    // "x": create the file only if nothing of that name exists, so no file is ever replaced.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (file == nullptr) return Failure(path, errno);

    bool written = true;
    for (const char* line : SampleQuizLines) {
        written = written && std::fputs(line, file) >= 0 && std::fputs("\r\n", file) >= 0;
    }
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        std::remove(path.c_str());  // a partial sample would read as a broken quiz
        return Failure(path, error);
    }
    return {SampleQuizOutcome::Kind::Written, {}};
}

SampleQuizOutcome StartUp(ConverterState& state) {
    SetStartupDefaults(state);
    if (RegularFileExists(state.TargetPath)) return {SampleQuizOutcome::Kind::AlreadyThere, {}};
    std::error_code error;
    if (std::filesystem::is_directory(state.TargetPath, error)) {
        return Failure(state.TargetPath, "a folder of that name is in the way");
    }
    return WriteSampleQuiz(state.TargetPath);
}

}  // namespace corvella
