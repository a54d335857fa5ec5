#include "ui/main/frm_main.h"

#include <QButtonGroup>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "app/answer_label_option.h"
#include "quiz/convert.h"
#include "quiz/format_check.h"
#include "quiz/formats/output_names.h"
#include "quiz/io/same_file.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/file_list.h"
#include "ui/controls/file_name_bytes.h"
#include "ui/layout_builder.h"
#include "ui/main/color_chooser.h"
#include "ui/main/finding_text.h"
#include "ui/main/main_layout.h"
#include "ui/main/messages.h"
#include "ui/main/read_as_entries.h"
#include "ui/main/page_language_menu.h"
#include "ui/main/source_selection.h"
#include "ui/main/text_bytes.h"
#include "ui/program_icon.h"
#include "ui/window_placement.h"

namespace corvella {

namespace {

constexpr const char* Patterns[] = {"*.txt", "*.*"};

constexpr const char* NoData = "<FILE CONTAINS NO DATA>";

// The click's output, and the menu's default.
const FormatRow& ClickRow() { return DefaultOutput(); }

QString Questions(int count) {
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FrmMain::FrmMain(ConverterState& state, QuizDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      doc_(doc) {
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWindow(this, MainWindowLayout(), controls_);
    setWindowIcon(ProgramIcon());
    CentreOnScreen(this);

    colorChooser_ = new ColorChooser(controls_, state_, this);

    connect(controls_.Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(controls_.Doit, &QPushButton::clicked, this, [this] { convertTo(ClickRow()); });
    buildOutputMenu();
    pageLanguage_ = new PageLanguageMenu(outputMenu_);
    connect(controls_.Drive1, &DriveList::driveChanged, this, &FrmMain::driveChanged);
    connect(controls_.Dir1, &DirList::pathChanged, this, &FrmMain::folderChanged);
    connect(controls_.Dir1, &DirList::openFailed, this, &FrmMain::folderOpenFailed);
    connect(controls_.File1, &FileList::fileClicked, this, &FrmMain::fileClicked);
    connect(controls_.Option2, &QButtonGroup::idClicked, this, &FrmMain::patternClicked);
    connect(controls_.Option1, &QButtonGroup::idClicked, this, &FrmMain::answerLabelClicked);

    // The lists open on the working directory, where start-up writes the sample quiz. Its path is
    // taken as bytes: the name of a folder on the way need not be valid UTF-8.
    std::error_code noWorkingFolder;
    const std::string workingFolder = std::filesystem::current_path(noWorkingFolder).native();
    if (!controls_.Dir1->setPathBytes(workingFolder)) controls_.Dir1->setPath(QDir::rootPath());
}

void FrmMain::driveChanged() {
    const QString drive = controls_.Drive1->drive();
    const std::string folder = lastFolderOnDrive_.value(drive, NameBytes(drive));
    QString reason;
    if (!controls_.Dir1->setPathBytes(folder, &reason)) {
        controls_.Drive1->showDriveOf(controls_.Dir1->path());
        ShowFailure(this, "DriveFailure",
                    QStringLiteral("The drive %1 cannot be read: %2.")
                        .arg(QuotedText(QDir::toNativeSeparators(drive)), reason));
    }
}

void FrmMain::folderChanged() {
    const QString folder = controls_.Dir1->path();
    controls_.Drive1->showDriveOf(folder);
    lastFolderOnDrive_.insert(controls_.Drive1->driveOf(folder), controls_.Dir1->pathBytes());
    controls_.File1->setFolderBytes(controls_.Dir1->pathBytes());
}

void FrmMain::folderOpenFailed(const QString& folder, const QString& reason) {
    ShowFailure(
        this, "FolderFailure",
        QStringLiteral("The folder %1 cannot be opened: %2.").arg(QuotedText(folder), reason));
}

void FrmMain::patternClicked(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(Patterns))) return;
    controls_.File1->setPattern(QString::fromLatin1(Patterns[index]));
}

void FrmMain::fileClicked() {
    const std::string name = controls_.File1->fileNameBytes();
    if (name.empty()) return;
    const SourceSelection selection = DeriveSourceSelection(controls_.File1->folderBytes(), name);
    transformedFileName_ = selection.transformedFileName;
    controls_.Doit->setText(selection.doitCaption);
    // The caption may have to shorten a long name; the tip shows the page's whole path.
    controls_.Doit->setToolTip(
        QDir::toNativeSeparators(ShownName(selection.targetPath)) +
        QStringLiteral("\nIts menu (right click, Menu key or Shift+F10) holds the other outputs."));
    controls_.Doit->setAccessibleDescription(
        ShownName(std::filesystem::path(selection.targetPath).filename().native()));
    controls_.Doit->setEnabled(true);
    controls_.Text1->setText(selection.title);
    // A title too long for the box shows its start, as a name is read.
    controls_.Text1->home(false);
    derivedTitle_ = {selection.title, selection.titleBytes};
    state_.SourcePath = selection.sourcePath;
    state_.TargetPath = selection.targetPath;
}

void FrmMain::answerLabelClicked(int index) { ApplyAnswerLabelOption(state_, index); }

// A name that is not valid UTF-8 shows U+FFFD in the title box; while the box still shows the
// title the click gave, the page gets that title's own bytes.
std::string FrmMain::titleBytes() const {
    const QString shown = controls_.Text1->text();
    return shown == derivedTitle_.shown ? derivedTitle_.bytes : ToBytes(shown);
}

// One entry per output of the table of formats that the window offers, in the table's order,
// so that a format added to the table shows here without a word of this window.
void FrmMain::buildOutputMenu() {
    outputMenu_ = new QMenu(this);
    outputMenu_->setObjectName(QStringLiteral("OutputMenu"));
    outputMenu_->setAccessibleName(QStringLiteral("Outputs"));
    outputMenu_->setAccessibleDescription(
        QStringLiteral("Every file the quiz can be written as, beside the quiz"));
    for (const FormatRow& row : FormatTable()) {
        if (row.menuLabel.empty()) continue;
        // Its label is what a screen reader reads of it: Qt gives a menu's entries no
        // description.
        QAction* action = outputMenu_->addAction(FromView(row.menuLabel));
        if (&row == &ClickRow()) outputMenu_->setDefaultAction(action);
        outputRows_.insert(action, &row);
    }
    readAs_ = new ReadAsEntries(outputMenu_, this);

    // The Menu key and a right click give a context-menu event; Shift+F10 is bound here, as Qt
    // maps it to nothing.
    controls_.Doit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(controls_.Doit, &QWidget::customContextMenuRequested, this, &FrmMain::showOutputMenu);
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), controls_.Doit);
    shiftF10->setContext(Qt::WidgetShortcut);
    connect(shiftF10, &QShortcut::activated, this,
            [this] { showOutputMenu(controls_.Doit->rect().center()); });
}

void FrmMain::showOutputMenu(const QPoint& at) {
    if (!controls_.Doit->isEnabled()) return;  // no quiz chosen yet
    // Opened on the click's entry, so that Enter does what the click does.
    QTimer::singleShot(0, outputMenu_,
                       [this] { outputMenu_->setActiveAction(outputMenu_->defaultAction()); });
    // Converted once the menu is closed and its event loop has returned, so that the messages
    // and the closing of the window come as after the click.
    const QAction* chosen =
        outputMenu_->exec(controls_.Doit->mapToGlobal(at), outputMenu_->defaultAction());
    if (const FormatRow* row = outputRows_.value(chosen)) convertTo(*row);
}

void FrmMain::convertTo(const FormatRow& row) {
    ConversionRequest request = requestFor(row);
    if (!mayWriteTarget(request, row)) return;
    const ConversionOutcome outcome = convert(request, row);
    showOutcome(outcome, request, row);
}

// The request that the window's boxes, the shared state and `row` make.
ConversionRequest FrmMain::requestFor(const FormatRow& row) {
    ConversionRequest request;
    request.sourcePath = state_.SourcePath;
    request.targetPath = OutputPathFor(state_.TargetPath, row.format);
    request.title = titleBytes();
    request.titleIsFileName = controls_.Text1->text() == derivedTitle_.shown;
    request.backgroundCode = colorChooser_->backgroundCode();
    request.textCode = colorChooser_->textCode();
    request.answerLabels = state_.AnswerLabels;
    request.output = &row;
    request.source = &RowOf(readAs_->format());
    request.language = pageLanguage_->language();
    // Asked before anything is written when the read left questions out. The request outlives
    // this function, so the question takes its own copies of what it names.
    leftOutTold_ = 0;
    request.confirmLeftOut = [this, sourcePath = request.sourcePath,
                              fileKind = FromView(row.fileKind)](
                                 const std::vector<Finding>& leftOut) {
        leftOutTold_ = leftOut.size();
        return AskToWriteWithoutLeftOut(this, FromBytes(sourcePath), fileKind,
                                        FindingTexts(leftOut));
    };
    request.sweptFolders = &sweptFolders_;
    return request;
}

// Asks before writing what the user may not mean to: the quiz replaced by its own output, or a
// page whose colours are hard to read apart.
bool FrmMain::mayWriteTarget(const ConversionRequest& request, const FormatRow& row) {
    // A quiz saved under its page's name (listed with "*.*") would be replaced by its own page.
    if (IsSameFile(request.sourcePath, request.targetPath) &&
        !AskToReplaceQuizFile(this, FromBytes(request.targetPath), FromView(row.fileKind))) {
        return false;
    }
    const auto lowContrast = SettingsWarning(request);
    return !lowContrast || AskToWriteDespiteLowContrast(this, FromBytes(*lowContrast));
}

// Converts, and once more with LF ending the lines if the user agrees that a quiz which failed
// to read was typed on Linux or macOS.
ConversionOutcome FrmMain::convert(ConversionRequest& request, const FormatRow& row) {
    const auto confirm = [this, &request, &row](const std::vector<Finding>& problems) {
        return mayWriteDespite(problems, request, row);
    };
    ConversionOutcome outcome = ConvertQuiz(request, doc_, confirm);
    if (outcome.kind == ConversionOutcome::Kind::Failed && outcome.linesSeemToEndWithLf) {
        if (!AskToReadLinesAtLf(this, FromBytes(outcome.reason))) {
            outcome.kind = ConversionOutcome::Kind::Cancelled;
            return outcome;
        }
        request.lineEnds = LineEnds::CrLfCrOrLf;
        outcome = ConvertQuiz(request, doc_, confirm);
    }
    return outcome;
}

// The page asks about the questions it cannot grade; an export lists what it will not grade.
bool FrmMain::mayWriteDespite(const std::vector<Finding>& problems,
                              const ConversionRequest& request, const FormatRow& row) {
    if (&row == &ClickRow()) {
        return AskToWriteUngradablePage(this, FromBytes(request.sourcePath), problems);
    }
    QStringList warnings;
    for (const Finding& problem : problems) {
        warnings << FromBytes(GradingWarningText(problem, row));
    }
    return AskToWriteDespiteGradingWarnings(this, FromBytes(request.sourcePath),
                                            FromView(row.fileKind), warnings);
}

void FrmMain::showOutcome(const ConversionOutcome& outcome, const ConversionRequest& request,
                          const FormatRow& row) {
    switch (outcome.kind) {
        case ConversionOutcome::Kind::Empty:
            controls_.Text1->setText(QString::fromLatin1(NoData));
            break;
        case ConversionOutcome::Kind::Converted:
            showWritten(outcome, request, row);
            break;
        case ConversionOutcome::Kind::Failed:
            ShowFailure(this, "ConversionFailed", FromBytes(outcome.reason),
                        FindingTexts(outcome.problems), outcome.problemsLeftOut);
            break;
        case ConversionOutcome::Kind::Cancelled:
            break;
    }
}

void FrmMain::showWritten(const ConversionOutcome& outcome, const ConversionRequest& request,
                          const FormatRow& row) {
    // What the output holds otherwise than the quiz reads, such as a quiz read as Windows-1252
    // for a stray byte, is told before the window closes. The questions the read left out come
    // first among the warnings and were asked about already.
    const std::vector<Finding> untold(
        outcome.warnings.begin() + static_cast<std::ptrdiff_t>(leftOutTold_),
        outcome.warnings.end());
    const QStringList warnings = FindingTexts(untold);
    const QString written =
        QStringLiteral("The %1 %2 was written, with %3.")
            .arg(FromView(row.fileKind),
                 QuotedText(QDir::toNativeSeparators(FromBytes(request.targetPath))),
                 Questions(outcome.questionCount));
    // A style of the page ends the window's work as the click does; after an export the teacher
    // may write the next one.
    if (!row.style.empty()) {
        if (!warnings.isEmpty()) ShowDone(this, "OutputWarnings", written, warnings);
        close();
    } else {
        ShowDone(this, "OutputWritten", written, warnings);
    }
}

}  // namespace corvella
