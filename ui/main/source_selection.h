#pragma once

#include <QString>
#include <string>

namespace corvella {

// What a click on a file in the file list sets. The texts are shown; the paths are the bytes of
// the names on disk.
struct SourceSelection {
    QString transformedFileName;  // the trimmed name up to its first "."
    QString doitCaption;
    QString title;
    std::string sourcePath;  // the file exactly as listed, so the file clicked is the file read
    std::string targetPath;  // the page beside it, named in lower case
};

// `folder` is the bytes of the file list's folder with the platform's separators, ending with
// one only at a root; `listedName` the bytes of the clicked entry's name.
SourceSelection DeriveSourceSelection(const std::string& folder, const std::string& listedName);

}  // namespace corvella
