#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/converter_state.h"
#include "quiz/model/quiz_document.h"
#include "ui/main/frm_main.h"

class QAbstractButton;
class QLineEdit;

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

    template <typename Widget>
    Widget* control(const char* name) const {
        return window_->findChild<Widget*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const;

    // Real mouse clicks.
    void click(const char* buttonName) const;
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

}  // namespace corvella::testing
