#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <string>

#include "app/converter_state.h"
#include "quiz/quiz_document.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace corvella {

class DirList;
class DriveList;
class FileList;
struct ColorChannel;

// The conversion window: the user browses to a quiz text file, may edit the page title, steps
// the page's background and text colours, picks the answer labels and converts. It keeps the
// user's choices in `state` and in its own text boxes, and reads the quiz into `doc`.
//
// The constructor builds the layout and never shows the window; closing destroys it.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    FrmMain(ConverterState& state, QuizDocument& doc, QWidget* parent = nullptr);

    // The base name of the file last clicked; empty until a file is clicked.
    QString TransformedFileName() const { return transformedFileName_; }

private:
    void connectHandlers();

    // File chooser.
    void driveChanged();
    void folderChanged();
    void folderOpenFailed(const QString& folder, const QString& reason);
    void patternClicked(int index);
    void fileClicked();

    // Colour chooser (frm_main_colors.cpp).
    void connectColorButtons();
    void stepChannel(const ColorChannel& channel, bool up);
    void repaintBackgroundPreview();
    void repaintTextPreview();

    // Answer labels.
    void answerLabelClicked(int index);

    // The convert button.
    void convert();

    QLineEdit* box(const char* name) const;

    ConverterState& state_;
    QuizDocument& doc_;
    QString transformedFileName_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QButtonGroup*> groups_;
    QHash<QString, std::string> lastFolderOnDrive_;  // the folder's path as bytes

    DriveList* drive1_;
    DirList* dir1_;
    FileList* file1_;
    QLineEdit* text1_;
    QPushButton* doit_;
    QPushButton* exit_;
};

}  // namespace corvella
