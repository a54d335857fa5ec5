#pragma once

#include <QListView>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QStringListModel;
class QTimer;

namespace corvella {
class FocusedCursor;
}

namespace corvella {

// The file list of the conversion window: the files (no folders) of one folder whose names match
// a pattern such as "*.txt", case-insensitively, sorted case-insensitively. Names starting with
// "." are listed too; "*.*" lists every file, names without a dot included.
//
// The folder is read once per setFolder() and kept, so switching the pattern only filters the
// names already read. The list follows its folder: files added or removed show up or go on their
// own, and the chosen entry stays chosen while it exists.
//
// Each entry keeps the bytes of its name on disk beside the text it shows, so a name that is not
// valid UTF-8 still names its file. A name too long for the list loses its middle, so that names
// differing only at their end still look different; its tooltip shows it whole.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // Lists the files of `folder` (any separators) and clears the choice.
    void setFolder(const QString& folder);
    // The same with the folder given as the bytes of its path.
    void setFolderBytes(const std::string& folder);
    // The folder with the platform's separators, ending with one only at a root.
    QString folder() const;
    // The same as the bytes of its path.
    std::string folderBytes() const;

    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }

    // The chosen entry, exactly as listed; empty when none is chosen.
    QString fileName() const;
    // The bytes of the chosen entry's name on disk; empty when none is chosen.
    std::string fileNameBytes() const;
    // The entries now listed, in their order.
    QStringList fileNames() const;

signals:
    // An entry was chosen with the mouse, the arrow keys, Space or Enter.
    void fileClicked();
    // The entries were read or filtered anew.
    void listingChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Reads the folder anew; the rows shown belong to the earlier reading until showMatching().
    void readFolder();
    // Shows the names that match the pattern and chooses the entry named `chosen`, if any.
    void showMatching(const std::string& chosen);
    void folderChangedOnDisk();

    std::string folder_;   // "/" separators, cleaned, absolute
    QString watchedPath_;  // as the watcher takes it: a name that is not UTF-8 is not followed
    QString pattern_;
    bool matchesAll_ = false;
    QRegularExpression matcher_;
    QStringList allNames_;                 // every file of the folder, sorted, as shown
    std::vector<std::string> allBytes_;    // the same names as on disk
    std::vector<qsizetype> shownEntries_;  // for each row, its index in allNames_
    QStringListModel* model_;
    QFileSystemWatcher* watcher_;
    QTimer* refresh_;
    FocusedCursor* cursor_;
};

}  // namespace corvella
