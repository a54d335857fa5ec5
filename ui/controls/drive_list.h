#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace corvella {

// The drive list of the conversion window: the roots of the mounted volumes, "/" first on Linux,
// the drive letters on Windows. Choosing an entry raises driveChanged(). A root too long for the
// list loses its middle, so that its end, which tells drives apart, still shows; its tooltip is
// the whole root.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Replaces the listed roots (Qt's form, "/" separators).
    void setDrives(const QStringList& roots);
    QStringList drives() const;

    // The chosen root in Qt's form.
    QString drive() const;
    // The listed root that holds `folder`, or an empty text when none does.
    QString driveOf(const QString& folder) const;
    // Shows the drive that holds `folder` as chosen, without raising driveChanged().
    void showDriveOf(const QString& folder);

    // The roots of the volumes mounted now.
    static QStringList mountedDrives();

    // The chosen root as the closed list shows it.
    QString shownDrive() const;

signals:
    void driveChanged();

protected:
    bool event(QEvent* event) override;  // a long tooltip wraps within the screen
    void paintEvent(QPaintEvent* event) override;

private:
    QRect shownDriveArea() const;
};

}  // namespace corvella
