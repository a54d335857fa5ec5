#include "ui/main/source_selection.h"

#include <QDir>

namespace corvella {

namespace {

QString InFolder(const QString& folder, const QString& name) {
    const QChar separator = QDir::separator();
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

}  // namespace

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') ++first;
    while (end > first && text[end - 1] == u' ') --end;
    return text.mid(first, end - first);
}

SourceSelection DeriveSourceSelection(const QString& folder, const QString& listedName) {
    const QString name = TrimSpaces(listedName);
    // A name without a dot is its own base name: README gives README.HTML and readme.html.
    const qsizetype dot = name.indexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);

    SourceSelection selection;
    selection.transformedFileName = base;
    selection.doitCaption =
        QStringLiteral("Click here to create: ") + base.toUpper() + QStringLiteral(".HTML");
    selection.title = base.toUpper();
    // The folder is not trimmed: a folder whose name ends in a space is still that folder.
    selection.sourcePath = InFolder(folder, listedName);
    selection.targetPath = InFolder(folder, (base + QStringLiteral(".html")).toLower());
    return selection;
}

}  // namespace corvella
