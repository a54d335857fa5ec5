#include "main_window_harness.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/startup.h"
#include "ui/main/file_list.h"

namespace corvella::testing {

MainWindowHarness::MainWindowHarness() : previousFolder_(QDir::currentPath()) {
    SetStartupDefaults(state);
    QDir::setCurrent(folder_.path());
}

MainWindowHarness::~MainWindowHarness() {
    delete window_.data();
    QDir::setCurrent(previousFolder_);
}

FrmMain* MainWindowHarness::open() {
    window_ = new FrmMain(state, *doc);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_)) qWarning("the window did not become active");
    return window_;
}

QString MainWindowHarness::write(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = folder_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the fixture %s", qPrintable(path));
    }
    return path;
}

QByteArray MainWindowHarness::read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QLineEdit* MainWindowHarness::box(const char* name) const { return control<QLineEdit>(name); }

void MainWindowHarness::click(const char* buttonName) const {
    QTest::mouseClick(control<QAbstractButton>(buttonName), Qt::LeftButton);
}

void MainWindowHarness::clickFile(const QString& listedName) const {
    auto* list = control<FileList>("File1");
    const int row = list->fileNames().indexOf(listedName);
    if (row < 0) qFatal("\"%s\" is not listed", qPrintable(listedName));
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void MainWindowHarness::doubleClickFolder(const QString& shownName) const {
    auto* list = control<QListWidget>("Dir1");
    const QList<QListWidgetItem*> found = list->findItems(shownName, Qt::MatchExactly);
    if (found.isEmpty()) qFatal("no folder \"%s\" in Dir1", qPrintable(shownName));
    list->scrollToItem(found.last());
    const QPoint centre = list->visualItemRect(found.last()).center();
    // A double-click arrives after the press and release of a first click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

QByteArray SamplePage() { return MainWindowHarness::read(CORVELLA_GOLDEN_DIR "/quiz-eg.html"); }

}  // namespace corvella::testing
