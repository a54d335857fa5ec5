#include "ui/controls/drive_list.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyleOptionComboBox>
#include <QHelpEvent>
#include <QStylePainter>
#include <algorithm>

#include "ui/controls/wrapping_tool_tip.h"

namespace corvella {

namespace {

constexpr int RootRole = Qt::UserRole;

bool Holds(const QString& root, const QString& folder) {
    if (folder.compare(root, Qt::CaseInsensitive) == 0) return true;
    const QString prefix = root.endsWith('/') ? root : root + '/';
#ifdef Q_OS_WIN
    return folder.startsWith(prefix, Qt::CaseInsensitive);
#else
    return folder.startsWith(prefix);
#endif
}

}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(this, &QComboBox::activated, this, [this] { emit driveChanged(); });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
    setDrives(mountedDrives());
}

bool DriveList::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QComboBox::event(event);
    ShowWrappingToolTip(this, static_cast<QHelpEvent*>(event));
    return true;
}

QRect DriveList::shownDriveArea() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

QString DriveList::shownDrive() const {
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, shownDriveArea().width());
}

void DriveList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownDrive();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QStringList DriveList::mountedDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Containers mount single files too; only folders can be browsed.
        if (!volume.isValid() || !QFileInfo(volume.rootPath()).isDir()) continue;
        const QString root = QDir::cleanPath(volume.rootPath());
        if (!roots.contains(root)) roots.append(root);
    }
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return roots;
}

void DriveList::setDrives(const QStringList& roots) {
    clear();
    for (const QString& root : roots) {
        const QString shown = QDir::toNativeSeparators(root);
        addItem(shown, root);
        setItemData(count() - 1, shown, Qt::ToolTipRole);
    }
}

QStringList DriveList::drives() const {
    QStringList roots;
    for (int i = 0; i < count(); ++i) roots.append(itemData(i, RootRole).toString());
    return roots;
}

QString DriveList::drive() const { return currentData(RootRole).toString(); }

QString DriveList::driveOf(const QString& folder) const {
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    QString best;
    for (const QString& root : drives()) {
        if (Holds(root, cleaned) && root.size() > best.size()) best = root;
    }
    return best;
}

void DriveList::showDriveOf(const QString& folder) {
    const int row = findData(driveOf(folder), RootRole);
    if (row >= 0) setCurrentIndex(row);
}

}  // namespace corvella
