#pragma once

#include <QButtonGroup>
#include <QByteArray>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "app/converter_state.h"
#include "quiz/model/quiz_document.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/file_list.h"
#include "ui/controls/line_widget.h"
#include "ui/main/frm_main.h"

namespace corvella::testing {

// One fresh conversion window per test, opened in its own temporary working directory with the
// start-up defaults in its state, as the welcome window would open it.
class MainWindowHarness {
public:
    MainWindowHarness();
    ~MainWindowHarness();

    // Creates, shows and activates the window. Files the window should list at opening must be
    // written before.
    FrmMain* open();

    // The working directory, in Qt's form.
    QString folder() const { return folder_.path(); }
    // Writes `bytes` to `relativePath` under the working directory, making folders on the way;
    // returns the full path.
    QString write(const QString& relativePath, const QByteArray& bytes) const;
    static QByteArray read(const QString& path);

    // The same with paths as the bytes of their names on disk, so a test can make and read
    // files and folders whose names are not valid UTF-8.
    std::string folderBytes() const;
    std::string writeNamed(const std::string& relativePath, const QByteArray& bytes) const;
    static QByteArray readNamed(const std::string& path);

    // The window's controls, as its layout made them.
    const MainWindowControls& controls() const { return window_->controls(); }

    // Real mouse clicks.
    static void click(QAbstractButton* button);
    void clickFile(const QString& listedName) const;
    void clickFileAt(int row) const;
    void doubleClickFolder(const QString& shownName) const;

    // False once the window has been closed and destroyed.
    bool windowAlive() const { return !window_.isNull(); }
    FrmMain* window() const { return window_; }

    ConverterState state;
    std::unique_ptr<QuizDocument> doc = std::make_unique<QuizDocument>();

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    QPointer<FrmMain> window_;
};

// The page the sample quiz gives with the window's defaults, as checked in beside the tests.
QByteArray SamplePage();

// Controls of the window as columns of a table of cases.
using MainButton = QPushButton* MainWindowControls::*;
using MainBox = QLineEdit* MainWindowControls::*;
using MainButtons = QList<MainButton>;

// Any control of the window, as a column of a table of cases: ControlOf(&MainWindowControls::X),
// or OptionOf(&MainWindowControls::Option1, index) for an option button.
using MainControl = std::function<QWidget*(const MainWindowControls&)>;

template <typename Control>
MainControl ControlOf(Control* MainWindowControls::*member) {
    return [member](const MainWindowControls& controls) -> QWidget* { return controls.*member; };
}

inline MainControl OptionOf(QButtonGroup* MainWindowControls::*group, int index) {
    return [group, index](const MainWindowControls& controls) -> QWidget* {
        return (controls.*group)->button(index);
    };
}

}  // namespace corvella::testing

Q_DECLARE_METATYPE(corvella::testing::MainButton)
Q_DECLARE_METATYPE(corvella::testing::MainBox)
Q_DECLARE_METATYPE(corvella::testing::MainButtons)
Q_DECLARE_METATYPE(corvella::testing::MainControl)
