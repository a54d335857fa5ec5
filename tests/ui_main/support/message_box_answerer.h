#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QMessageBox;

namespace corvella::testing {

// Waits, from inside any event loop, for a visible message box of the given object name and
// answers it with `answer` (which clicks or types on it). A box shown with exec() runs its own
// event loop, so this is how a test answers a box that a click handler opens.
class MessageBoxAnswerer : public QObject {
    Q_OBJECT
public:
    MessageBoxAnswerer(const QString& boxName, std::function<void(QMessageBox&)> answer);

    bool answered() const { return answered_; }
    // The box's text and informative text, joined by a line end.
    QString shownText() const { return shownText_; }

private:
    void look();

    QString boxName_;
    std::function<void(QMessageBox&)> answer_;
    QTimer poll_;
    bool answered_ = false;
    QString shownText_;
};

// Clicks the button of `box` whose text is `buttonText`.
void ClickButton(QMessageBox& box, const QString& buttonText);

// Answers `box` as a user would: "Enter" and "Escape" press those keys, any other answer clicks
// the button of that text.
void Answer(QMessageBox& box, const QString& answer);

}  // namespace corvella::testing
