#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "ui/main/dir_list.h"
#include "ui/main/drive_list.h"
#include "ui/main/file_list.h"
#include "ui/main/file_name_bytes.h"
#include "ui/main/frm_main.h"
#include "ui/main/messages.h"
#include "ui/main/source_selection.h"
#include "ui/main/text_bytes.h"

namespace corvella {

namespace {

constexpr const char* kPatterns[] = {"*.txt", "*.*"};

}  // namespace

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

}  // namespace corvella
