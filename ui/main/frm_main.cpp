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
    MainWindowControls controls;
    BuildWindow(this, MainWindowLayout(), controls);
    setWindowIcon(ProgramIcon());
    CentreOnScreen(this);

    driveList_ = controls.Drive1;
    folderList_ = controls.Dir1;
    fileList_ = controls.File1;
    titleBox_ = controls.Text1;
    convertButton_ = controls.Doit;
    colorChooser_ = new ColorChooser(controls, state_, this);

    connect(controls.Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(convertButton_, &QPushButton::clicked, this, [this] { convertTo(ClickRow()); });
    buildOutputMenu();
    pageLanguage_ = new PageLanguageMenu(outputMenu_);
    connect(driveList_, &DriveList::driveChanged, this, &FrmMain::driveChanged);
    connect(folderList_, &DirList::pathChanged, this, &FrmMain::folderChanged);
    connect(folderList_, &DirList::openFailed, this, &FrmMain::folderOpenFailed);
    connect(fileList_, &FileList::fileClicked, this, &FrmMain::fileClicked);
    connect(controls.Option2, &QButtonGroup::idClicked, this, &FrmMain::patternClicked);
    connect(controls.Option1, &QButtonGroup::idClicked, this, &FrmMain::answerLabelClicked);

    // The lists open on the working directory, where start-up writes the sample quiz. Its path is
    // taken as bytes: the name of a folder on the way need not be valid UTF-8.
    std::error_code noWorkingFolder;
    const std::string workingFolder = std::filesystem::current_path(noWorkingFolder).native();
    if (!folderList_->setPathBytes(workingFolder)) folderList_->setPath(QDir::rootPath());
}

void FrmMain::driveChanged() {
    const QString drive = driveList_->drive();
    const std::string folder = lastFolderOnDrive_.value(drive, NameBytes(drive));
    QString reason;
    if (!folderList_->setPathBytes(folder, &reason)) {
        driveList_->showDriveOf(folderList_->path());
        ShowFailure(this, "DriveFailure",
                    QStringLiteral("The drive %1 cannot be read: %2.")
                        .arg(QuotedText(QDir::toNativeSeparators(drive)), reason));
    }
}

void FrmMain::folderChanged() {
    const QString folder = folderList_->path();
    driveList_->showDriveOf(folder);
    lastFolderOnDrive_.insert(driveList_->driveOf(folder), folderList_->pathBytes());
    fileList_->setFolderBytes(folderList_->pathBytes());
}

void FrmMain::folderOpenFailed(const QString& folder, const QString& reason) {
    ShowFailure(
        this, "FolderFailure",
        QStringLiteral("The folder %1 cannot be opened: %2.").arg(QuotedText(folder), reason));
}

void FrmMain::patternClicked(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(Patterns))) return;
    fileList_->setPattern(QString::fromLatin1(Patterns[index]));
}

void FrmMain::fileClicked() {
    const std::string name = fileList_->fileNameBytes();
    if (name.empty()) return;
    const SourceSelection selection = DeriveSourceSelection(fileList_->folderBytes(), name);
    transformedFileName_ = selection.transformedFileName;
    convertButton_->setText(selection.doitCaption);
    // The caption may have to shorten a long name; the tip shows the page's whole path.
    convertButton_->setToolTip(
        QDir::toNativeSeparators(ShownName(selection.targetPath)) +
        QStringLiteral("\nIts menu (right click, Menu key or Shift+F10) holds the other outputs."));
    convertButton_->setAccessibleDescription(
        ShownName(std::filesystem::path(selection.targetPath).filename().native()));
    convertButton_->setEnabled(true);
    titleBox_->setText(selection.title);
    titleBox_->home(false);  // a title too long for the box shows its start, as a name is read
    derivedTitle_ = {selection.title, selection.titleBytes};
    state_.SourcePath = selection.sourcePath;
    state_.TargetPath = selection.targetPath;
}

void FrmMain::answerLabelClicked(int index) { ApplyAnswerLabelOption(state_, index); }

// A name that is not valid UTF-8 shows U+FFFD in the title box; while the box still shows the
// title the click gave, the page gets that title's own bytes.
std::string FrmMain::titleBytes() const {
    const QString shown = titleBox_->text();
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
    convertButton_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(convertButton_, &QWidget::customContextMenuRequested, this, &FrmMain::showOutputMenu);
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), convertButton_);
    shiftF10->setContext(Qt::WidgetShortcut);
    connect(shiftF10, &QShortcut::activated, this,
            [this] { showOutputMenu(convertButton_->rect().center()); });
}

void FrmMain::showOutputMenu(const QPoint& at) {
    if (!convertButton_->isEnabled()) return;  // no quiz chosen yet
    // Opened on the click's entry, so that Enter does what the click does.
    QTimer::singleShot(0, outputMenu_,
                       [this] { outputMenu_->setActiveAction(outputMenu_->defaultAction()); });
    // Converted once the menu is closed and its event loop has returned, so that the messages
    // and the closing of the window come as after the click.
    const QAction* chosen =
        outputMenu_->exec(convertButton_->mapToGlobal(at), outputMenu_->defaultAction());
    if (const FormatRow* row = outputRows_.value(chosen)) convertTo(*row);
}

void FrmMain::convertTo(const FormatRow& row) {
    ConversionRequest request;
    request.sourcePath = state_.SourcePath;
    request.targetPath = OutputPathFor(state_.TargetPath, row.format);
    request.title = titleBytes();
    request.titleIsFileName = titleBox_->text() == derivedTitle_.shown;
    request.backgroundCode = colorChooser_->backgroundCode();
    request.textCode = colorChooser_->textCode();
    request.answerLabels = state_.AnswerLabels;
    request.output = &row;
    request.source = &RowOf(readAs_->format());
    request.language = pageLanguage_->language();
    const QString fileKind = FromView(row.fileKind);
    // The questions the read left out are asked about before writing, so the report after it
    // does not list them again.
    std::size_t leftOutAsked = 0;
    request.confirmLeftOut = [this, &request, &fileKind,
                              &leftOutAsked](const std::vector<Finding>& leftOut) {
        leftOutAsked = leftOut.size();
        return AskToWriteWithoutLeftOut(this, FromBytes(request.sourcePath), fileKind,
                                        FindingTexts(leftOut));
    };

    // A quiz saved under its page's name (listed with "*.*") would be replaced by its own page.
    if (IsSameFile(request.sourcePath, request.targetPath) &&
        !AskToReplaceQuizFile(this, FromBytes(request.targetPath), fileKind)) {
        return;
    }
    if (const auto lowContrast = SettingsWarning(request);
        lowContrast && !AskToWriteDespiteLowContrast(this, FromBytes(*lowContrast))) {
        return;
    }

    const auto confirm = [this, &request, &row,
                          &fileKind](const std::vector<GradingProblem>& problems) {
        if (&row == &ClickRow()) {
            return AskToWriteUngradablePage(this, FromBytes(request.sourcePath), problems);
        }
        QStringList warnings;
        for (const GradingProblem& problem : problems) {
            warnings << FromBytes(GradingWarningText(problem, row));
        }
        return AskToWriteDespiteGradingWarnings(this, FromBytes(request.sourcePath), fileKind,
                                                warnings);
    };
    ConversionOutcome outcome = ConvertQuiz(request, doc_, confirm);
    // A quiz typed on Linux or macOS: the user may have it read again with LF ending lines.
    if (outcome.kind == ConversionOutcome::Kind::Failed && outcome.linesSeemToEndWithLf) {
        if (!AskToReadLinesAtLf(this, FromBytes(outcome.reason))) return;
        request.lineEnds = LineEnds::CrLfCrOrLf;
        outcome = ConvertQuiz(request, doc_, confirm);
    }

    switch (outcome.kind) {
        case ConversionOutcome::Kind::Empty:
            titleBox_->setText(QString::fromLatin1(NoData));
            break;
        case ConversionOutcome::Kind::Converted: {
            // What the output holds otherwise than the quiz reads, such as a quiz read as
            // Windows-1252 for a stray byte, is told before the window closes.
            const std::vector<Finding> untold(outcome.warnings.begin() + leftOutAsked,
                                              outcome.warnings.end());
            const QStringList warnings = FindingTexts(untold);
            const QString written =
                QStringLiteral("The %1 %2 was written, with %3.")
                    .arg(fileKind,
                         QuotedText(QDir::toNativeSeparators(FromBytes(request.targetPath))),
                         Questions(outcome.questionCount));
            // A style of the page ends the window's work as the click does; after an export the
            // teacher may write the next one.
            if (!row.style.empty()) {
                if (!warnings.isEmpty()) ShowDone(this, "OutputWarnings", written, warnings);
                close();
            } else {
                ShowDone(this, "OutputWritten", written, warnings);
            }
            break;
        }
        case ConversionOutcome::Kind::Failed:
            ShowFailure(this, "ConversionFailed", FromBytes(outcome.reason),
                        FindingTexts(outcome.problems), outcome.problemsLeftOut);
            break;
        case ConversionOutcome::Kind::Cancelled:
            break;
    }
}

}  // namespace corvella
