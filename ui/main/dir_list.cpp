#include "ui/main/dir_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvella {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 8;

// Moves each entry right by its depth in the tree.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + kIndentPixels * index.data(kDepthRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + kIndentPixels * index.data(kDepthRole).toInt(), size.height()};
    }
};

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The subfolders of `folder`, sorted case-insensitively; false with `reason` when it cannot be
// listed.
bool ReadSubfolders(const QString& folder, QStringList& names, QString& reason) {
    std::error_code error;
    std::filesystem::directory_iterator entries(FileSystemPath(folder), error);
    if (error) {
        reason = QString::fromStdString(error.message());
        return false;
    }
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        if (entries->is_directory(typeError)) {
            names.append(QFile::decodeName(entries->path().filename().native().c_str()));
        }
        if (error) break;
    }
    if (error) {
        reason = QString::fromStdString(error.message());
        return false;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return true;
}

// "/", "/work", "/work/quizzes" for "/work/quizzes"; "C:/", "C:/Quizzes" on Windows.
QStringList FolderChain(const QString& folder) {
    QStringList chain;
    QDir dir(folder);
    chain.prepend(dir.absolutePath());
    while (dir.cdUp()) chain.prepend(dir.absolutePath());
    return chain;
}

QString ShownName(const QString& folder) {
    const QString name = QDir(folder).dirName();
    return name.isEmpty() ? QDir::toNativeSeparators(folder) : name;
}

}  // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::open);
}

bool DirList::setPath(const QString& folder, QString* reason) {
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList subfolders;
    QString why = QStringLiteral("it is not a folder or no longer exists");
    const bool readable = QFileInfo(target).isDir() && ReadSubfolders(target, subfolders, why);
    if (!readable) {
        if (reason != nullptr) *reason = why;
        return false;
    }

    clear();
    const QStringList chain = FolderChain(target);
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int depth = 0; depth < chain.size(); ++depth) {
        auto* item = new QListWidgetItem(openFolder, ShownName(chain[depth]), this);
        item->setData(kPathRole, chain[depth]);
        item->setData(kDepthRole, depth);
    }
    QListWidgetItem* current = item(count() - 1);
    const QString base = target.endsWith('/') ? target : target + '/';
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closedFolder, name, this);
        item->setData(kPathRole, base + name);
        item->setData(kDepthRole, static_cast<int>(chain.size()));
    }
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtTop);

    const bool changed = target != path_;
    path_ = target;
    if (changed) emit pathChanged();
    return true;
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
    const QString folder = item->data(kPathRole).toString();
    QString reason;
    if (!setPath(folder, &reason)) emit openFailed(QDir::toNativeSeparators(folder), reason);
}

}  // namespace corvella
