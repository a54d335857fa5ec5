#include "ui/fonts.h"

#include <QStringList>

namespace corvella {

void RegisterFontSubstitutes() {
    // Liberation fonts share their metrics with Arial and Times, URW Bookman and C059 are the
    // metric twins of Bookman and Century Schoolbook, EB Garamond is a Garamond revival.
    QFont::insertSubstitutions("Arial", {"Liberation Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans"});
    QFont::insertSubstitutions("MS Serif", {"Liberation Serif"});
    QFont::insertSubstitutions("Garamond", {"EB Garamond", "Liberation Serif"});
    QFont::insertSubstitutions("Georgia", {"C059", "Liberation Serif"});
    QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "Liberation Serif"});
}

QFont DesignFont(const QString& family, double points, bool bold, bool italic, int weight) {
    QFont font(family);
    font.setPointSizeF(points);
    // MS Sans Serif sets narrower than its substitute; a slight condensing keeps designed
    // one-line texts on one line.
    if (family == QLatin1String("MS Sans Serif")) font.setStretch(97);
    if (weight >= 0) {
        font.setWeight(static_cast<QFont::Weight>(weight));
    } else {
        font.setBold(bold);
    }
    font.setItalic(italic);
    return font;
}

QFont DialogFont() { return DesignFont("MS Sans Serif", 8.25); }

}  // namespace corvella
