#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace corvella {

void RegisterFontSubstitutes() {
    // EB Garamond, a Garamond revival, draws old-style figures, in which "1)" reads "I)". The
    // program carries copies of it whose digits are its lining figures (without lining
    // figures of its own, the bold takes its digits from the next font). The application's font
    // database is the whole process's, so whether they are in it is kept for the process too.
    static bool garamondAdded = false;
    if (!garamondAdded) {
        for (const char* style : {"regular", "italic", "bold"}) {
            QFontDatabase::addApplicationFont(
                QStringLiteral(":/corvella/fonts/corvella-garamond-%1.otf").arg(style));
        }
        garamondAdded = true;
    }

    // Liberation fonts share their metrics with Arial and Times, URW Bookman and C059 are the
    // metric twins of Bookman and Century Schoolbook.
    QFont::insertSubstitutions("Arial", {"Liberation Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans"});
    QFont::insertSubstitutions("MS Serif", {"Liberation Serif"});
    QFont::insertSubstitutions("Garamond", {"Corvella Garamond", "Liberation Serif"});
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
