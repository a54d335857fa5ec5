#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace corvella::testing {

MessageBoxAnswerer::MessageBoxAnswerer(const QString& boxName,
                                       std::function<void(QMessageBox&)> answer)
    : boxName_(boxName), answer_(std::move(answer)) {
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &MessageBoxAnswerer::look);
    poll_.start();
}

void MessageBoxAnswerer::look() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || box->objectName() != boxName_ || !box->isVisible()) continue;
        poll_.stop();
        answered_ = true;
        shownText_ = box->text() + u'\n' + box->informativeText();
        answer_(*box);
        return;
    }
}

void ClickButton(QMessageBox& box, const QString& buttonText) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text().remove(u'&') == buttonText) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button \"%1\" in the box").arg(buttonText)));
}

void Answer(QMessageBox& box, const QString& answer) {
    if (answer == "Enter") {
        QTest::keyClick(&box, Qt::Key_Return);
    } else if (answer == "Escape") {
        QTest::keyClick(&box, Qt::Key_Escape);
    } else {
        ClickButton(box, answer);
    }
}

}  // namespace corvella::testing
