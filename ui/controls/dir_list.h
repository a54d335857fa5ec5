#pragma once

#include <QListWidget>
#include <QString>
#include <string>

class QFileSystemWatcher;
class QTimer;

namespace corvella {
class FocusedCursor;
}

namespace corvella {

// The folder list of the conversion window: the chain of folders from the root down to the
// current folder, then the current folder's subfolders, indented like a tree. A double-click or
// Enter opens the folder under the cursor; a single click only selects it. Each entry keeps the
// bytes of its path on disk, so a folder whose name is not valid UTF-8 still opens. The list
// follows subfolders made or removed on disk while it shows their parent.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    // Shows `folder`. When it cannot be read the list stays as it was, `reason` says why and
    // false is returned. Raises pathChanged() when the path changes.
    bool setPath(const QString& folder, QString* reason = nullptr);
    // The same with the folder given as the bytes of its path.
    bool setPathBytes(const std::string& folder, QString* reason = nullptr);
    // The current folder in Qt's form ("/" separators, cleaned, absolute), as shown.
    QString path() const;
    // The same as the bytes of its path.
    const std::string& pathBytes() const { return pathBytes_; }
    // The folder entry under the cursor, or chosen there while the list lacks the focus.
    QListWidgetItem* chosenItem() const;

signals:
    void pathChanged();
    // Opening a folder from the list failed; the list stayed where it was.
    void openFailed(const QString& folder, const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open(QListWidgetItem* item);
    void watch(const std::string& folder);
    void folderChangedOnDisk();

    std::string pathBytes_;
    QString watchedPath_;  // as the watcher takes it: a name that is not UTF-8 is not followed
    QFileSystemWatcher* watcher_;
    QTimer* refresh_;
    FocusedCursor* cursor_;
};

}  // namespace corvella
