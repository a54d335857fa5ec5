#pragma once

#include <QListView>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;
class QStringListModel;
class QTimer;

namespace corvella {

// The file list of the conversion window: the files (no folders) of one folder whose names match
// a pattern such as "*.txt", case-insensitively, sorted case-insensitively. Names starting with
// "." are listed too; "*.*" lists every file, names without a dot included.
//
// The folder is read once per setFolder() and kept, so switching the pattern only filters the
// names already read. The list follows its folder: files added or removed show up or go on their
// own, and the chosen entry stays chosen while it exists.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // Lists the files of `folder` (any separators) and clears the choice.
    void setFolder(const QString& folder);
    // The folder with the platform's separators, ending with one only at a root.
    QString folder() const;

    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }

    // The chosen entry, exactly as listed; empty when none is chosen.
    QString fileName() const;
    // The entries now listed, in their order.
    QStringList fileNames() const;

signals:
    // An entry was chosen with the mouse or the arrow keys.
    void fileClicked();
    // The entries were read or filtered anew.
    void listingChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readFolder();
    void showMatching();
    void folderChangedOnDisk();

    QString folder_;  // Qt's form: "/" separators, cleaned, absolute
    QString pattern_;
    bool matchesAll_ = false;
    QRegularExpression matcher_;
    QStringList allNames_;  // every file of the folder, sorted
    QStringListModel* model_;
    QFileSystemWatcher* watcher_;
    QTimer* refresh_;
};

}  // namespace corvella
