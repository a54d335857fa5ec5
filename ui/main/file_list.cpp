#include "ui/main/file_list.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace corvella {

namespace fs = std::filesystem;

namespace {

// Batches a burst of changes in the folder (a program saving many files) into one re-read. While
// the changes go on, re-reading a very large folder takes at most a third of the time, so the
// window stays responsive.
constexpr int kRefreshDelayMs = 50;
constexpr int kIdleShareOfRefresh = 2;

constexpr const char* kAllFiles = "*.*";

}  // namespace

FileList::FileList(QWidget* parent)
    : QListView(parent),
      model_(new QStringListModel(this)),
      watcher_(new QFileSystemWatcher(this)),
      refresh_(new QTimer(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    refresh_->setSingleShot(true);
    refresh_->setInterval(kRefreshDelayMs);
    connect(refresh_, &QTimer::timeout, this, &FileList::folderChangedOnDisk);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!refresh_->isActive()) refresh_->start();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit fileClicked();
    });
    setPattern("*.txt");
}

void FileList::setFolder(const QString& folder) {
    if (!folder_.isEmpty()) watcher_->removePath(folder_);
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    watcher_->addPath(folder_);
    selectionModel()->clear();
    readFolder();
    showMatching();
    scrollToTop();
}

QString FileList::folder() const { return QDir::toNativeSeparators(folder_); }

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    matchesAll_ = pattern == kAllFiles;
    matcher_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
    showMatching();
}

QString FileList::fileName() const {
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? QString() : chosen.first().data().toString();
}

QStringList FileList::fileNames() const { return model_->stringList(); }

void FileList::keyPressEvent(QKeyEvent* event) {
    const bool nothingChosen = selectionModel()->selectedIndexes().isEmpty();
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (nothingChosen && arrow && model_->rowCount() > 0) {
        // The first arrow press chooses the entry under the cursor, or the first one.
        const QModelIndex start = currentIndex().isValid() ? currentIndex() : model_->index(0);
        setCurrentIndex(start);
        emit fileClicked();
        return;
    }
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) emit fileClicked();
}

void FileList::readFolder() {
    // A plain directory read: the entry types come with the names, so only links need a look at
    // their target. This keeps a folder of 100,000 files well under a second.
    struct Entry {
        QString key;  // case-folded, for the order
        QString name;
    };
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator files(fs::path(QFile::encodeName(folder_).toStdString()), error);
    for (; !error && files != fs::directory_iterator(); files.increment(error)) {
        std::error_code typeError;
        if (!files->is_regular_file(typeError)) continue;
        QString name = QFile::decodeName(files->path().filename().native().c_str());
        entries.push_back({name.toCaseFolded(), std::move(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    allNames_.clear();
    allNames_.reserve(static_cast<qsizetype>(entries.size()));
    for (Entry& entry : entries) allNames_.append(std::move(entry.name));
}

void FileList::showMatching() {
    const QString chosen = fileName();
    const int scrolled = verticalScrollBar()->value();

    QStringList shown;
    if (matchesAll_) {
        shown = allNames_;
    } else {
        shown.reserve(allNames_.size());
        for (const QString& name : allNames_) {
            if (matcher_.match(name).hasMatch()) shown.append(name);
        }
    }
    model_->setStringList(shown);

    if (!chosen.isEmpty()) {
        const int row = shown.indexOf(chosen);
        if (row >= 0) setCurrentIndex(model_->index(row));
    }
    verticalScrollBar()->setValue(scrolled);
    emit listingChanged();
}

void FileList::folderChangedOnDisk() {
    QElapsedTimer reading;
    reading.start();
    // A folder that was removed and made again is no longer watched; watch it afresh.
    if (!watcher_->directories().contains(folder_)) watcher_->addPath(folder_);
    readFolder();
    showMatching();
    refresh_->setInterval(
        std::max(kRefreshDelayMs, static_cast<int>(reading.elapsed()) * kIdleShareOfRefresh));
}

}  // namespace corvella
