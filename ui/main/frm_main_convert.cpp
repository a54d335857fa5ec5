#include <QLineEdit>
#include <filesystem>
#include <system_error>

#include "quiz/convert.h"
#include "ui/main/frm_main.h"
#include "ui/main/messages.h"
#include "ui/main/text_bytes.h"

namespace corvella {

namespace {

constexpr const char* kNoData = "<FILE CONTAINS NO DATA>";

}  // namespace

void FrmMain::convert() {
    ConversionRequest request;
    request.sourcePath = state_.SourcePath;
    request.targetPath = state_.TargetPath;
    request.title = ToBytes(text1_->text());
    request.backgroundCode =
        ToBytes(box("BGRed")->text() + box("BGGreen")->text() + box("BGBlue")->text());
    request.textCode =
        ToBytes(box("TxtRed")->text() + box("TxtGreen")->text() + box("TxtBlue")->text());
    request.answerLabels = state_.AnswerLabels;

    // A quiz saved under its page's name (listed with "*.*") would be replaced by its own page.
    std::error_code error;
    if (std::filesystem::equivalent(request.sourcePath, request.targetPath, error) &&
        !AskToReplaceQuizFile(this, FromBytes(request.targetPath))) {
        return;
    }

    const ConversionOutcome outcome =
        ConvertQuiz(request, doc_, [this, &request](const std::vector<GradingProblem>& problems) {
            return AskToWriteUngradablePage(this, FromBytes(request.sourcePath), problems);
        });

    switch (outcome.kind) {
        case ConversionOutcome::Kind::Empty:
            text1_->setText(QString::fromLatin1(kNoData));
            break;
        case ConversionOutcome::Kind::Converted:
            close();
            break;
        case ConversionOutcome::Kind::Failed:
            ShowFailure(this, "ConversionFailed", FromBytes(outcome.reason));
            break;
        case ConversionOutcome::Kind::Cancelled:
            break;
    }
}

}  // namespace corvella
