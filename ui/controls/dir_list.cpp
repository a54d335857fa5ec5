#include "ui/controls/dir_list.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "ui/controls/file_name_bytes.h"
#include "ui/controls/focused_cursor.h"

namespace corvella {

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentPixels = 8;
constexpr int RefreshDelayMs = 50;

// Moves each entry right by its depth in the tree.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + IndentPixels * index.data(DepthRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + IndentPixels * index.data(DepthRole).toInt(), size.height()};
    }
};

struct Subfolder {
    QString shown;
    std::string bytes;  // the name on disk
};

// The subfolders of `folder`, sorted case-insensitively; false with `reason` when it cannot be
// listed.
bool ReadSubfolders(const std::string& folder, std::vector<Subfolder>& subfolders,
                    QString& reason) {
    std::error_code error;
    std::filesystem::directory_iterator entries(std::filesystem::path(folder), error);
    if (error) {
        reason = QString::fromStdString(error.message());
        return false;
    }
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        if (entries->is_directory(typeError)) {
            std::string bytes = entries->path().filename().native();
            subfolders.push_back({ShownName(bytes), std::move(bytes)});
        }
        if (error) break;
    }
    if (error) {
        reason = QString::fromStdString(error.message());
        return false;
    }
    std::sort(subfolders.begin(), subfolders.end(), [](const Subfolder& a, const Subfolder& b) {
        const int order = a.shown.compare(b.shown, Qt::CaseInsensitive);
        if (order != 0) return order < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.bytes < b.bytes;
    });
    return true;
}

// "/", "/work", "/work/quizzes" for "/work/quizzes"; "C:/", "C:/Quizzes" on Windows.
std::vector<std::string> FolderChain(const std::string& folder) {
    std::vector<std::string> chain;
    std::filesystem::path step(folder);
    chain.push_back(step.generic_string());
    while (step.has_relative_path()) {
        step = step.parent_path();
        chain.insert(chain.begin(), step.generic_string());
    }
    return chain;
}

QString ShownPath(const std::string& folder) {
    return QDir::fromNativeSeparators(ShownName(folder));
}

QString ShownFolderName(const std::string& folder) {
    const std::string name = std::filesystem::path(folder).filename().generic_string();
    return name.empty() ? QDir::toNativeSeparators(ShownName(folder)) : ShownName(name);
}

// Lists the chain of folders down to `target`, then its subfolders.
void ShowFolder(QListWidget* list, const std::string& target,
                const std::vector<Subfolder>& subfolders) {
    list->clear();
    const std::vector<std::string> chain = FolderChain(target);
    const QIcon openFolder = list->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = list->style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        auto* item = new QListWidgetItem(openFolder, ShownFolderName(chain[depth]), list);
        item->setData(PathRole, QByteArray::fromStdString(chain[depth]));
        item->setData(DepthRole, static_cast<int>(depth));
    }
    const std::string base = target.back() == '/' ? target : target + '/';
    for (const Subfolder& subfolder : subfolders) {
        auto* item = new QListWidgetItem(closedFolder, subfolder.shown, list);
        item->setData(PathRole, QByteArray::fromStdString(base + subfolder.bytes));
        item->setData(DepthRole, static_cast<int>(chain.size()));
    }
}

}  // namespace

DirList::DirList(QWidget* parent)
    : QListWidget(parent),
      watcher_(new QFileSystemWatcher(this)),
      refresh_(new QTimer(this)),
      cursor_(new FocusedCursor(this)) {
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::open);
    // A burst of changes, as when a folder tree is copied in, is read once it settles.
    refresh_->setSingleShot(true);
    refresh_->setInterval(RefreshDelayMs);
    connect(refresh_, &QTimer::timeout, this, &DirList::folderChangedOnDisk);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!refresh_->isActive()) refresh_->start();
    });
}

bool DirList::setPath(const QString& folder, QString* reason) {
    return setPathBytes(NameBytes(folder), reason);
}

bool DirList::setPathBytes(const std::string& folder, QString* reason) {
    const std::string target = CleanAbsolutePath(folder);
    std::vector<Subfolder> subfolders;
    QString why = QStringLiteral("it is not a folder or no longer exists");
    std::error_code typeError;
    const bool readable =
        std::filesystem::is_directory(target, typeError) && ReadSubfolders(target, subfolders, why);
    if (!readable) {
        if (reason != nullptr) *reason = why;
        return false;
    }

    ShowFolder(this, target, subfolders);
    cursor_->choose(indexFromItem(item(static_cast<int>(FolderChain(target).size()) - 1)));
    scrollToItem(chosenItem(), QAbstractItemView::PositionAtTop);
    watch(target);

    const bool changed = target != pathBytes_;
    pathBytes_ = target;
    if (changed) emit pathChanged();
    return true;
}

void DirList::watch(const std::string& folder) {
    if (!watchedPath_.isEmpty()) watcher_->removePath(watchedPath_);
    watchedPath_ = ShownName(folder);
    watcher_->addPath(watchedPath_);
}

void DirList::folderChangedOnDisk() {
    std::vector<Subfolder> subfolders;
    QString reason;
    // A folder that is gone keeps its last listing; opening an entry then says why it fails.
    if (!ReadSubfolders(pathBytes_, subfolders, reason)) return;
    const QByteArray chosen = chosenItem() ? chosenItem()->data(PathRole).toByteArray() : "";
    const int scrolled = verticalScrollBar()->value();
    ShowFolder(this, pathBytes_, subfolders);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(PathRole).toByteArray() == chosen) {
            cursor_->choose(indexFromItem(item(row)));
        }
    }
    if (chosenItem() == nullptr) {
        cursor_->choose(indexFromItem(item(static_cast<int>(FolderChain(pathBytes_).size()) - 1)));
    }
    verticalScrollBar()->setValue(scrolled);
    // A folder that was removed and made again is no longer watched; watch it afresh.
    if (!watcher_->directories().contains(watchedPath_)) watcher_->addPath(watchedPath_);
}

void DirList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirList::open(QListWidgetItem* item) {
    if (item == nullptr) return;
    const std::string folder = item->data(PathRole).toByteArray().toStdString();
    QString reason;
    if (!setPathBytes(folder, &reason)) {
        emit openFailed(QDir::toNativeSeparators(ShownPath(folder)), reason);
    }
}

QString DirList::path() const { return ShownPath(pathBytes_); }

QListWidgetItem* DirList::chosenItem() const { return itemFromIndex(cursor_->cursor()); }

}  // namespace corvella
