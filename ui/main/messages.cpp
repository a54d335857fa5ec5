#include "ui/main/messages.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/main/main_layout.h"
#include "ui/main/text_bytes.h"

namespace corvella {

namespace {

// More would make the box taller than a small screen.
constexpr std::size_t ProblemsListed = 8;

QString ProblemList(const std::vector<GradingProblem>& problems) {
    QString list;
    const std::size_t shown = std::min(problems.size(), ProblemsListed);
    for (std::size_t i = 0; i < shown; ++i) {
        const GradingProblem& problem = problems[i];
        QString reason = FromBytes(problem.reason);
        if (problem.questionNumber > 0) {
            list += QStringLiteral("Question %1: %2.\n").arg(problem.questionNumber).arg(reason);
        } else {
            if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
            list += reason + QStringLiteral(".\n");
        }
    }
    if (problems.size() > shown) {
        list += QStringLiteral("... and %1 more.\n").arg(problems.size() - shown);
    }
    return list;
}

}  // namespace

void ShowFailure(QWidget* parent, const QString& name, const QString& text) {
    QMessageBox box(QMessageBox::Warning, MainWindowCaption, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.exec();
}

bool AskToWriteUngradablePage(QWidget* parent, const QString& quizPath,
                              const std::vector<GradingProblem>& problems) {
    QMessageBox box(
        QMessageBox::Warning, MainWindowCaption,
        QStringLiteral(
            "The \"Grade my Quiz!\" button will not work on the page of the quiz file %1:")
            .arg(QuotedText(quizPath)),
        QMessageBox::NoButton, parent);
    box.setObjectName("UngradablePage");
    box.setInformativeText(ProblemList(problems) +
                           QStringLiteral("\nWrite the page anyway, or cancel and fix the quiz?"));
    QPushButton* write = box.addButton(QStringLiteral("Write the page"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(write);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == write;
}

bool AskToReplaceQuizFile(QWidget* parent, const QString& quizPath) {
    QMessageBox box(
        QMessageBox::Warning, MainWindowCaption,
        QStringLiteral("The page would replace the quiz file %1 itself.").arg(QuotedText(quizPath)),
        QMessageBox::NoButton, parent);
    box.setObjectName("ReplaceQuizFile");
    box.setInformativeText(
        QStringLiteral("The quiz text would then be lost. Replace the quiz with its page, or "
                       "cancel and keep it?"));
    QPushButton* replace =
        box.addButton(QStringLiteral("Replace the quiz"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == replace;
}

bool AskToReadLinesAtLf(QWidget* parent, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, MainWindowCaption, reason, QMessageBox::NoButton, parent);
    box.setObjectName("ReadLinesAtLf");
    box.setInformativeText(
        QStringLiteral("Files saved on Linux or macOS often end their lines that way. Read the "
                       "file again with every LF ending a line, or cancel?"));
    QPushButton* readAtLf =
        box.addButton(QStringLiteral("Read lines at LF"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(readAtLf);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == readAtLf;
}

}  // namespace corvella
