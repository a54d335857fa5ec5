#include "ui/main/frm_main.h"

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "app/answer_labels.h"
#include "quiz/convert.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/file_list.h"
#include "ui/controls/file_name_bytes.h"
#include "ui/fonts.h"
#include "ui/layout_builder.h"
#include "ui/main/main_layout.h"
#include "ui/main/messages.h"
#include "ui/main/source_selection.h"
#include "ui/main/text_bytes.h"
#include "ui/program_icon.h"
#include "ui/twips.h"

namespace corvella {

namespace {

constexpr const char* kPatterns[] = {"*.txt", "*.*"};

constexpr const char* kNoData = "<FILE CONTAINS NO DATA>";

}  // namespace

FrmMain::FrmMain(ConverterState& state, QuizDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      doc_(doc) {
    setObjectName("frmMain");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(MainWindowCaption);
    setWindowIcon(ProgramIcon());
    setFont(DialogFont());
    setFixedSize(TwipsSize(MainWindowClientWidth, MainWindowClientHeight));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(MainWindowBackground));
    setPalette(background);
    setAutoFillBackground(true);

    BuiltControls built = BuildControls(this, MainWindowControls());
    controls_ = built.widgets;
    groups_ = built.groups;
    drive1_ = qobject_cast<DriveList*>(controls_.value("Drive1"));
    dir1_ = qobject_cast<DirList*>(controls_.value("Dir1"));
    file1_ = qobject_cast<FileList*>(controls_.value("File1"));
    text1_ = box("Text1");
    doit_ = qobject_cast<QPushButton*>(controls_.value("Doit"));
    exit_ = qobject_cast<QPushButton*>(controls_.value("Exit"));

    // The lists open on the working directory, where start-up writes the sample quiz. Its path is
    // taken as bytes: the name of a folder on the way need not be valid UTF-8.
    connectHandlers();
    std::error_code noWorkingFolder;
    const std::string workingFolder = std::filesystem::current_path(noWorkingFolder).native();
    if (!dir1_->setPathBytes(workingFolder)) dir1_->setPath(QDir::rootPath());

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

QLineEdit* FrmMain::box(const char* name) const {
    return qobject_cast<QLineEdit*>(controls_.value(QString::fromLatin1(name)));
}

void FrmMain::connectHandlers() {
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    connect(doit_, &QPushButton::clicked, this, &FrmMain::convert);
    connect(drive1_, &DriveList::driveChanged, this, &FrmMain::driveChanged);
    connect(dir1_, &DirList::pathChanged, this, &FrmMain::folderChanged);
    connect(dir1_, &DirList::openFailed, this, &FrmMain::folderOpenFailed);
    connect(file1_, &FileList::fileClicked, this, &FrmMain::fileClicked);
    connect(groups_.value("Option2"), &QButtonGroup::idClicked, this, &FrmMain::patternClicked);
    connect(groups_.value("Option1"), &QButtonGroup::idClicked, this, &FrmMain::answerLabelClicked);
    connectColorButtons();
}

void FrmMain::driveChanged() {
    const QString drive = drive1_->drive();
    const std::string folder = lastFolderOnDrive_.value(drive, NameBytes(drive));
    QString reason;
    if (!dir1_->setPathBytes(folder, &reason)) {
        drive1_->showDriveOf(dir1_->path());
        ShowFailure(this, "DriveFailure",
                    QStringLiteral("The drive %1 cannot be read: %2.")
                        .arg(QuotedText(QDir::toNativeSeparators(drive)), reason));
    }
}

void FrmMain::folderChanged() {
    const QString folder = dir1_->path();
    drive1_->showDriveOf(folder);
    lastFolderOnDrive_.insert(drive1_->driveOf(folder), dir1_->pathBytes());
    file1_->setFolderBytes(dir1_->pathBytes());
}

void FrmMain::folderOpenFailed(const QString& folder, const QString& reason) {
    ShowFailure(
        this, "FolderFailure",
        QStringLiteral("The folder %1 cannot be opened: %2.").arg(QuotedText(folder), reason));
}

void FrmMain::patternClicked(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPatterns))) return;
    file1_->setPattern(QString::fromLatin1(kPatterns[index]));
}

void FrmMain::fileClicked() {
    const std::string name = file1_->fileNameBytes();
    if (name.empty()) return;
    const SourceSelection selection = DeriveSourceSelection(file1_->folderBytes(), name);
    transformedFileName_ = selection.transformedFileName;
    doit_->setText(selection.doitCaption);
    doit_->setEnabled(true);
    text1_->setText(selection.title);
    state_.SourcePath = selection.sourcePath;
    state_.TargetPath = selection.targetPath;
}

void FrmMain::answerLabelClicked(int index) { ApplyAnswerLabelOption(state_, index); }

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
