#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <string>

#include "app/converter_state.h"
#include "quiz/convert.h"
#include "quiz/formats/format_table.h"
#include "quiz/io/swept_folders.h"
#include "quiz/model/quiz_document.h"
#include "ui/main/main_layout.h"

class QAction;
class QMenu;
class QPushButton;

namespace corvella {

class ColorChooser;
class ReadAsEntries;
class PageLanguageMenu;

// The conversion window: the user browses to a quiz text file, may edit the page title, steps
// the page's background and text colours, picks the answer labels and converts: the convert
// button's click writes the page, its context menu any output of the table of formats. It keeps
// the user's choices in `state` and in its own text boxes, and reads the quiz into `doc`.
//
// The constructor builds the layout and never shows the window; closing destroys it.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    FrmMain(ConverterState& state, QuizDocument& doc, QWidget* parent = nullptr);

    // The base name of the file last clicked; empty until a file is clicked. Capitalised like
    // the shared state's fields (SourcePath, TargetPath), unlike the other member functions.
    QString TransformedFileName() const { return transformedFileName_; }

    // Every control of the window, as its layout made them; they live as long as the window.
    const MainWindowControls& controls() const { return controls_; }

private:
    // File chooser.
    void driveChanged();
    void folderChanged();
    void folderOpenFailed(const QString& folder, const QString& reason);
    void patternClicked(int index);
    void fileClicked();

    // Answer labels.
    void answerLabelClicked(int index);

    // The convert button: its click writes the page; its menu offers every output.
    void buildOutputMenu();
    void showOutputMenu(const QPoint& at);
    void convertTo(const FormatRow& row);
    ConversionRequest requestFor(const FormatRow& row);
    bool mayWriteTarget(const ConversionRequest& request, const FormatRow& row);
    ConversionOutcome convert(ConversionRequest& request, const FormatRow& row);
    bool mayWriteDespite(const std::vector<Finding>& problems, const ConversionRequest& request,
                         const FormatRow& row);
    void showOutcome(const ConversionOutcome& outcome, const ConversionRequest& request,
                     const FormatRow& row);
    void showWritten(const ConversionOutcome& outcome, const ConversionRequest& request,
                     const FormatRow& row);
    std::string titleBytes() const;

    ConverterState& state_;
    QuizDocument& doc_;
    MainWindowControls controls_;
    QString transformedFileName_;
    struct {
        QString shown;
        std::string bytes;
    } derivedTitle_;  // the title the last file click put into the title box
    QHash<QString, std::string> lastFolderOnDrive_;  // the folder's path as bytes
    SweptFolders sweptFolders_;  // the folders the window's conversions cleared of leftovers
    std::size_t leftOutTold_ = 0;  // the read's warnings the conversion asked about already

    ColorChooser* colorChooser_;
    QMenu* outputMenu_;
    QHash<const QAction*, const FormatRow*> outputRows_;  // each entry's output
    ReadAsEntries* readAs_;  // the menu's entries for how the chosen file is read
    PageLanguageMenu* pageLanguage_;                      // the accessible page's language
};

}  // namespace corvella
