#include "ui/main/frm_main.h"

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "app/answer_label_option.h"
#include "quiz/convert.h"
#include "quiz/io/same_file.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/file_list.h"
#include "ui/controls/file_name_bytes.h"
#include "ui/layout_builder.h"
#include "ui/main/color_chooser.h"
#include "ui/main/main_layout.h"
#include "ui/main/messages.h"
#include "ui/main/source_selection.h"
#include "ui/main/text_bytes.h"
#include "ui/program_icon.h"
#include "ui/window_placement.h"

namespace corvella {

namespace {

constexpr const char* Patterns[] = {"*.txt", "*.*"};

constexpr const char* NoData = "<FILE CONTAINS NO DATA>";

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
    connect(convertButton_, &QPushButton::clicked, this, &FrmMain::convert);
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
    convertButton_->setToolTip(QDir::toNativeSeparators(ShownName(selection.targetPath)));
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

void FrmMain::convert() {
    ConversionRequest request;
    request.sourcePath = state_.SourcePath;
    request.targetPath = state_.TargetPath;
    request.title = titleBytes();
    request.backgroundCode = colorChooser_->backgroundCode();
    request.textCode = colorChooser_->textCode();
    request.answerLabels = state_.AnswerLabels;

    // A quiz saved under its page's name (listed with "*.*") would be replaced by its own page.
    if (IsSameFile(request.sourcePath, request.targetPath) &&
        !AskToReplaceQuizFile(this, FromBytes(request.targetPath))) {
        return;
    }

    const auto confirm = [this, &request](const std::vector<GradingProblem>& problems) {
        return AskToWriteUngradablePage(this, FromBytes(request.sourcePath), problems);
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
