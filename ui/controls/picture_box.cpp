#include "ui/controls/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

namespace corvella {

namespace {

constexpr int BorderPixels = 2;

// A picture box as a screen reader sees it: a picture, or a push button when a click acts on
// it, whose press action does what a click does.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* picture)
        : QAccessibleWidget(picture,
                            picture->actsAsButton() ? QAccessible::Button : QAccessible::Graphic) {}

    // The hidden pictures a box keeps to swap in are no part of what it shows.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override {
        if (!picture()->actsAsButton()) return QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && picture()->actsAsButton() && picture()->isEnabled()) {
            emit picture()->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* picture() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* AccessibleOf(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    }
    return nullptr;
}

}  // namespace

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio) {
    const QPixmap picture(path);
    if (devicePixelRatio <= 1) return picture;
    const QFileInfo file(path);
    QPixmap sharp(file.path() + u'/' + file.completeBaseName() + QStringLiteral("@2x.") +
                  file.suffix());
    if (sharp.isNull()) return picture;
    sharp.setDevicePixelRatio(2);
    if (devicePixelRatio == 2) return sharp;
    const QSize pixels(static_cast<int>(std::lround(picture.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(picture.height() * devicePixelRatio)));
    QPixmap scaled = sharp.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleOf), true);
    (void)factoryInstalled;
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    setMargin(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::showPicture(const QPixmap& picture) {
    setPixmap(picture);
    setFixedSize(picture.deviceIndependentSize().toSize() +
                 QSize(2 * BorderPixels, 2 * BorderPixels));
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (actsAsButton_ && clickKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Holding the key down clicks once, as a button does.
        if (!event->isAutoRepeat()) emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    doubleClickPressed_ = false;  // a press of its own; a double-click's follows it at once
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) doubleClickPressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const bool secondOfDoubleClick = doubleClickPressed_;
    doubleClickPressed_ = false;
    if (!secondOfDoubleClick && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace corvella
