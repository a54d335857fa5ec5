#include "main_window_harness.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/startup.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/file_list.h"

namespace corvella::testing {

MainWindowHarness::MainWindowHarness() : previousFolder_(QDir::currentPath()) {
    SetStartupDefaults(state);
    QDir::setCurrent(folder_.path());
}

MainWindowHarness::~MainWindowHarness() {
    delete window_.data();
    QDir::setCurrent(previousFolder_);
    // QTemporaryDir cannot remove names that are not valid UTF-8; the bytes can.
    std::error_code ignored;
    std::filesystem::remove_all(folderBytes(), ignored);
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

std::string MainWindowHarness::folderBytes() const {
    return QFile::encodeName(folder_.path()).toStdString();
}

std::string MainWindowHarness::writeNamed(const std::string& relativePath,
                                          const QByteArray& bytes) const {
    const std::filesystem::path path = std::filesystem::path(folderBytes()) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.constData(), bytes.size()) || !file.flush()) {
        qFatal("cannot write the fixture %s", path.c_str());
    }
    return path.native();
}

QByteArray MainWindowHarness::readNamed(const std::string& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return QByteArray::fromStdString(bytes);
}

void MainWindowHarness::click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowHarness::clickFile(const QString& listedName) const {
    const int row = controls().File1->fileNames().indexOf(listedName);
    if (row < 0) qFatal("\"%s\" is not listed", qPrintable(listedName));
    clickFileAt(row);
}

void MainWindowHarness::clickFileAt(int row) const {
    FileList* list = controls().File1;
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void MainWindowHarness::doubleClickFolder(const QString& shownName) const {
    DirList* list = controls().Dir1;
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
