#include "ui/help/sample_quiz_report.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/message_focus.h"
#include "ui/window_registry.h"

namespace corvella {

void ShowWelcome(WindowRegistry& windows, const SampleQuizOutcome& sampleQuiz) {
    if (sampleQuiz.kind == SampleQuizOutcome::Kind::Failed) {
        QMessageBox message(QMessageBox::Warning, "Corvella",
                            QString::fromLocal8Bit(sampleQuiz.reason.c_str()), QMessageBox::Ok);
        message.setObjectName("sampleQuizMessage");
        message.button(QMessageBox::Ok)->setAccessibleName(QStringLiteral("OK"));
        message.button(QMessageBox::Ok)->setAccessibleDescription(
            QStringLiteral("Closes this message and opens the welcome window"));
        message.setInformativeText(
            "The instructions still explain the quiz format, and any other quiz file can be "
            "converted.");
        LeaveTheFocusToTheButtons(message);
        message.exec();
    }
    windows.open(WindowId::Splash);
}

}  // namespace corvella
