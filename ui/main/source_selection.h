#pragma once

#include <QString>

namespace corvella {

// What a click on a file in the file list sets.
struct SourceSelection {
    QString transformedFileName;  // the trimmed name up to its first "."
    QString doitCaption;
    QString title;
    QString sourcePath;  // the file exactly as listed, so the file clicked is the file read
    QString targetPath;  // the page beside it, named in lower case
};

// `folder` is the file list's folder with the platform's separators, ending with one only at a
// root; `listedName` the clicked entry as the list shows it.
SourceSelection DeriveSourceSelection(const QString& folder, const QString& listedName);

// Removes leading and trailing spaces (U+0020) only; tabs and other characters stay.
QString TrimSpaces(const QString& text);

}  // namespace corvella
