#include "ui/main/messages.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "ui/main/main_layout.h"
#include "ui/main/text_bytes.h"
#include "ui/message_focus.h"

namespace corvella {

namespace {

// More would make the box taller than a small screen.
constexpr std::size_t ProblemsListed = 8;

// The first of `lines`, one a line, then how many more there are, counting `alsoLeftOut`.
QString ListedLines(const QStringList& lines, std::size_t alsoLeftOut = 0) {
    QString list;
    const qsizetype shown = std::min<qsizetype>(lines.size(), ProblemsListed);
    for (qsizetype i = 0; i < shown; ++i) list += lines[i] + QLatin1Char('\n');
    const std::size_t more = static_cast<std::size_t>(lines.size() - shown) + alsoLeftOut;
    if (more > 0) list += QStringLiteral("... and %1 more.\n").arg(more);
    return list;
}

// `text` as the start of a sentence of its own.
QString Sentence(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

QString ProblemList(const std::vector<Finding>& problems) {
    QStringList lines;
    for (const Finding& problem : problems) {
        const QString reason = FromBytes(problem.reason);
        lines << (problem.question > 0
                      ? QStringLiteral("Question %1: %2.").arg(problem.question).arg(reason)
                      : Sentence(reason));
    }
    return ListedLines(lines);
}

// `text` with the middle of every word too wide for a line of `box` (a long path, say) left
// out, so that the box wraps the text at its spaces with nothing cut off at its edge: the start
// and the end of each word, its closing quote and what follows, stay in sight. The whole text
// goes into the box's details, to be read and copied there.
void FitLongWords(QMessageBox& box, const QString& text) {
    // A box wraps its text to half the screen's width, at most 500 pixels, icon included.
    const int screenWidth = box.screen()->availableGeometry().width();
    constexpr int IconMargins = 48;
    const int widest = std::min(screenWidth / 2, 500) -
                       static_cast<int>(box.iconPixmap().deviceIndependentSize().width()) -
                       IconMargins;
    const QFontMetrics metrics(box.font());
    QString fitted = text;
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QRegularExpressionMatchIterator words = word.globalMatch(text);
    qsizetype shift = 0;  // how much shorter `fitted` is so far
    while (words.hasNext()) {
        const QRegularExpressionMatch found = words.next();
        const QString whole = found.captured();
        if (metrics.horizontalAdvance(whole) <= widest) continue;
        const QString shortened = metrics.elidedText(whole, Qt::ElideMiddle, widest);
        fitted.replace(found.capturedStart() - shift, whole.size(), shortened);
        shift += whole.size() - shortened.size();
    }
    box.setText(fitted);
    if (fitted != text) box.setDetailedText(text);
}

// Shows `box` and gives the keyboard back to the window it came up over: without a window
// manager the keyboard would stay with the closed box.
void Run(QWidget* parent, QMessageBox& box) {
    LeaveTheFocusToTheButtons(box);
    box.exec();
    if (parent != nullptr && parent->isVisible()) parent->activateWindow();
}

// The one choice a question offers beside Cancel, with what a screen reader says each does.
struct Choice {
    QString caption;
    QMessageBox::ButtonRole role;
    bool isDefault;  // Enter takes it; otherwise Enter cancels
    QString description;
    QString cancelDescription;
};

// A warning that asks: `choice` or Cancel, which Escape gives too. True when `choice` was taken.
bool Ask(QWidget* parent, const char* name, const QString& text, const QString& question,
         const Choice& choice) {
    QMessageBox box(QMessageBox::Warning, MainWindowCaption, QString(), QMessageBox::NoButton,
                    parent);
    box.setObjectName(name);
    FitLongWords(box, text);
    box.setInformativeText(question);
    QPushButton* chosen = box.addButton(choice.caption, choice.role);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    chosen->setAccessibleName(choice.caption);
    chosen->setAccessibleDescription(choice.description);
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel->setAccessibleDescription(choice.cancelDescription);
    box.setDefaultButton(choice.isDefault ? chosen : cancel);
    box.setEscapeButton(cancel);
    Run(parent, box);
    return box.clickedButton() == chosen;
}

// A message with one OK button, which a screen reader names and explains.
void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& name, const QString& text) {
    QMessageBox box(icon, MainWindowCaption, QString(), QMessageBox::Ok, parent);
    box.setObjectName(name);
    FitLongWords(box, text);
    box.button(QMessageBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    box.button(QMessageBox::Ok)->setAccessibleDescription(QStringLiteral("Closes this message"));
    Run(parent, box);
}

}  // namespace

void ShowFailure(QWidget* parent, const QString& name, const QString& text) {
    Tell(parent, QMessageBox::Warning, name, text);
}

bool AskToWriteUngradablePage(QWidget* parent, const QString& quizPath,
                              const std::vector<Finding>& problems) {
    return Ask(parent, "UngradablePage",
               QStringLiteral(
                   "The \"Grade my Quiz!\" button will not work on the page of the quiz file %1:")
                   .arg(QuotedText(quizPath)),
               ProblemList(problems) +
                   QStringLiteral("\nWrite the page anyway, or cancel and fix the quiz?"),
               {QStringLiteral("Write the page"), QMessageBox::AcceptRole, true,
                QStringLiteral("Writes the page, although its grading will not work"),
                QStringLiteral("Writes nothing, so that the quiz can be fixed first")});
}

void ShowFailure(QWidget* parent, const QString& name, const QString& text,
                 const QStringList& lines, std::size_t linesLeftOut) {
    ShowFailure(parent, name,
                lines.isEmpty()
                    ? text
                    : text + QStringLiteral("\n\n") + ListedLines(lines, linesLeftOut).chopped(1));
}

void ShowDone(QWidget* parent, const QString& name, const QString& text) {
    Tell(parent, QMessageBox::Information, name, text);
}

void ShowDone(QWidget* parent, const QString& name, const QString& text, const QStringList& lines) {
    ShowDone(
        parent, name,
        lines.isEmpty() ? text : text + QStringLiteral("\n\n") + ListedLines(lines).chopped(1));
}

bool AskToWriteDespiteGradingWarnings(QWidget* parent, const QString& quizPath,
                                      const QString& fileKind, const QStringList& warnings) {
    QStringList sentences;
    for (const QString& warning : warnings) sentences << Sentence(warning);
    const QString list = ListedLines(sentences);
    return Ask(
        parent, "GradingWarnings",
        QStringLiteral("Not every question of the quiz file %1 will be graded as written:")
            .arg(QuotedText(quizPath)),
        list + QStringLiteral("\nWrite the %1 anyway, or cancel and fix the quiz?").arg(fileKind),
        {QStringLiteral("Write it anyway"), QMessageBox::AcceptRole, true,
         QStringLiteral("Writes the %1 with these questions as they are").arg(fileKind),
         QStringLiteral("Writes nothing, so that the quiz can be fixed first")});
}

bool AskToWriteDespiteLowContrast(QWidget* parent, const QString& warning) {
    return Ask(parent, "LowContrast", Sentence(warning),
               QStringLiteral("Write it anyway, or cancel and choose other colours?"),
               {QStringLiteral("Write it anyway"), QMessageBox::AcceptRole, false,
                QStringLiteral("Writes the page in these colours, hard to read as they are"),
                QStringLiteral("Writes nothing, so that other colours can be chosen")});
}

bool AskToReplaceQuizFile(QWidget* parent, const QString& quizPath, const QString& outputKind) {
    return Ask(parent, "ReplaceQuizFile",
               QStringLiteral("The %1 would replace the quiz file %2 itself.")
                   .arg(outputKind, QuotedText(quizPath)),
               QStringLiteral("The quiz text would then be lost. Replace the quiz with its %1, or "
                              "cancel and keep it?")
                   .arg(outputKind),
               {QStringLiteral("Replace the quiz"), QMessageBox::DestructiveRole, false,
                QStringLiteral("Writes the %1 over the quiz file, whose text is then lost")
                    .arg(outputKind),
                QStringLiteral("Keeps the quiz file and writes nothing")});
}

bool AskToReadLinesAtLf(QWidget* parent, const QString& reason) {
    return Ask(parent, "ReadLinesAtLf", reason,
               QStringLiteral("Files saved on Linux or macOS often end their lines that way. Read "
                              "the file again with every LF ending a line, or cancel?"),
               {QStringLiteral("Read lines at LF"), QMessageBox::AcceptRole, true,
                QStringLiteral("Reads the file again with every LF ending a line"),
                QStringLiteral("Writes nothing")});
}

bool AskToWriteWithoutLeftOut(QWidget* parent, const QString& quizPath, const QString& fileKind,
                              const QStringList& lines) {
    return Ask(parent, "LeftOutOfQuiz",
               QStringLiteral("The quiz file %1 holds what a Corvella quiz cannot, which the "
                              "read left out:")
                   .arg(QuotedText(quizPath)),
               ListedLines(lines) +
                   QStringLiteral("\nWrite the %1 without them, or cancel?").arg(fileKind),
               {QStringLiteral("Write it without them"), QMessageBox::AcceptRole, true,
                QStringLiteral("Writes the %1 from the rest of the quiz").arg(fileKind),
                QStringLiteral("Writes nothing")});
}

}  // namespace corvella
