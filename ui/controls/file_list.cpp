#include "ui/controls/file_list.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>
#include <utility>

#include "ui/controls/file_name_bytes.h"
#include "ui/controls/focused_cursor.h"
#include "ui/controls/wrapping_tool_tip.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

// Batches a burst of changes in the folder (a program saving many files) into one re-read. While
// the changes go on, re-reading a very large folder takes at most a third of the time, so the
// window stays responsive.
constexpr int RefreshDelayMs = 50;
constexpr int IdleShareOfRefresh = 2;

constexpr const char* AllFiles = "*.*";

// No entry is wider than the list: a long name is shortened to fit instead of widening the list
// to scroll sideways, which would cut every name at the right.
class FittingDelegate : public QStyledItemDelegate {
public:
    explicit FittingDelegate(QListView* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The list is laid out before it knows whether it scrolls: leave room for the bar.
        const int room =
            list_->maximumViewportSize().width() - list_->verticalScrollBar()->sizeHint().width();
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), room));
        return size;
    }

private:
    QListView* list_;
};

}  // namespace

FileList::FileList(QWidget* parent)
    : QListView(parent),
      model_(new QStringListModel(this)),
      watcher_(new QFileSystemWatcher(this)),
      refresh_(new QTimer(this)),
      cursor_(new FocusedCursor(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new FittingDelegate(this));
    refresh_->setSingleShot(true);
    refresh_->setInterval(RefreshDelayMs);
    connect(refresh_, &QTimer::timeout, this, &FileList::folderChangedOnDisk);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!refresh_->isActive()) refresh_->start();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit fileClicked();
    });
    setPattern("*.txt");
}

void FileList::setFolder(const QString& folder) { setFolderBytes(NameBytes(folder)); }

void FileList::setFolderBytes(const std::string& folder) {
    if (!watchedPath_.isEmpty()) watcher_->removePath(watchedPath_);
    folder_ = CleanAbsolutePath(folder);
    watchedPath_ = ShownName(folder_);
    watcher_->addPath(watchedPath_);
    selectionModel()->clear();
    readFolder();
    showMatching({});
    scrollToTop();
}

QString FileList::folder() const { return QDir::toNativeSeparators(ShownName(folder_)); }

std::string FileList::folderBytes() const {
    std::string native = folder_;
    std::replace(native.begin(), native.end(), '/', QDir::separator().toLatin1());
    return native;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    matchesAll_ = pattern == AllFiles;
    matcher_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
    showMatching(fileNameBytes());
}

QString FileList::fileName() const {
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? QString() : chosen.first().data().toString();
}

std::string FileList::fileNameBytes() const {
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) return {};
    return allBytes_[static_cast<std::size_t>(shownEntries_[chosen.first().row()])];
}

QStringList FileList::fileNames() const { return model_->stringList(); }

void FileList::keyPressEvent(QKeyEvent* event) {
    // Space and Enter choose the entry under the cursor as a click does, even when it is chosen
    // already or is the only one, where no arrow can move the cursor to choose it.
    const bool chooseKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter;
    if (chooseKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (currentIndex().isValid()) {
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
            if (!event->isAutoRepeat()) emit fileClicked();
        }
        event->accept();
        return;
    }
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

bool FileList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex entry = indexAt(help->pos());
    if (entry.isValid()) {
        QToolTip::showText(help->globalPos(), WrappingToolTip(entry.data().toString()),
                           viewport(), visualRect(entry));
    } else {
        QToolTip::hideText();
    }
    return true;
}

void FileList::readFolder() {
    // A plain directory read: the entry types come with the names, so only links need a look at
    // their target. This keeps a folder of 100,000 files well under a second.
    struct Entry {
        QString key;  // case-folded, for the order
        QString name;
        std::string bytes;  // names that look alike on screen still differ here
    };
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator files(fs::path(folder_), error);
    for (; !error && files != fs::directory_iterator(); files.increment(error)) {
        std::error_code typeError;
        if (!files->is_regular_file(typeError)) continue;
        std::string bytes = files->path().filename().native();
        QString name = ShownName(bytes);
        entries.push_back({name.toCaseFolded(), std::move(name), std::move(bytes)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.name != b.name ? a.name < b.name : a.bytes < b.bytes;
    });
    allNames_.clear();
    allNames_.reserve(static_cast<qsizetype>(entries.size()));
    allBytes_.clear();
    allBytes_.reserve(entries.size());
    for (Entry& entry : entries) {
        allNames_.append(std::move(entry.name));
        allBytes_.push_back(std::move(entry.bytes));
    }
}

void FileList::showMatching(const std::string& chosen) {
    const int scrolled = verticalScrollBar()->value();

    QStringList shown;
    if (matchesAll_) {
        shown = allNames_;
        shownEntries_.resize(static_cast<std::size_t>(allNames_.size()));
        std::iota(shownEntries_.begin(), shownEntries_.end(), 0);
    } else {
        shown.reserve(allNames_.size());
        shownEntries_.clear();
        for (qsizetype i = 0; i < allNames_.size(); ++i) {
            if (!matcher_.match(allNames_[i]).hasMatch()) continue;
            shown.append(allNames_[i]);
            shownEntries_.push_back(i);
        }
    }
    model_->setStringList(shown);

    if (!chosen.empty()) {
        const auto row = std::find_if(shownEntries_.begin(), shownEntries_.end(), [&](qsizetype i) {
            return allBytes_[static_cast<std::size_t>(i)] == chosen;
        });
        if (row != shownEntries_.end()) {
            cursor_->choose(model_->index(static_cast<int>(row - shownEntries_.begin())));
        }
    }
    verticalScrollBar()->setValue(scrolled);
    emit listingChanged();
}

void FileList::folderChangedOnDisk() {
    QElapsedTimer reading;
    reading.start();
    // A folder that was removed and made again is no longer watched; watch it afresh.
    if (!watcher_->directories().contains(watchedPath_)) watcher_->addPath(watchedPath_);
    const std::string chosen = fileNameBytes();
    readFolder();
    showMatching(chosen);
    refresh_->setInterval(
        std::max(RefreshDelayMs, static_cast<int>(reading.elapsed()) * IdleShareOfRefresh));
}

}  // namespace corvella
