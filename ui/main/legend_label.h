#pragma once

#include <QLabel>

namespace corvella {

// A label whose wrapped lines follow each other at the line pitch of the designed Windows fonts
// (1.15 times the font's pixel size). Some Linux substitutes carry a much larger line gap, which
// would push the last entries of a short legend out of its box.
class LegendLabel : public QLabel {
    Q_OBJECT
public:
    explicit LegendLabel(const QString& text, QWidget* parent = nullptr);

    int linePitch() const;
    // The lines the text wraps into at the label's width.
    QStringList wrappedLines() const;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList wrap(int width) const;
};

}  // namespace corvella
