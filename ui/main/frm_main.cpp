#include "ui/main/frm_main.h"

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <string>
#include <system_error>

#include "ui/fonts.h"
#include "ui/help/program_icon.h"
#include "ui/layout_builder.h"
#include "ui/main/dir_list.h"
#include "ui/main/drive_list.h"
#include "ui/main/file_list.h"
#include "ui/main/main_layout.h"
#include "ui/twips.h"

namespace corvella {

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

}  // namespace corvella
