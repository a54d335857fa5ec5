#pragma once

#include <QString>
#include <string>

namespace corvella {

// What a click on a file in the file list sets. The texts are shown, with U+FFFD for bytes that
// are not valid UTF-8; the paths and the title's bytes are as the names are on disk.
struct SourceSelection {
    QString transformedFileName;  // the trimmed name up to its first "."
    QString doitCaption;
    QString title;
    std::string titleBytes;  // what the page is titled unless the user edits the title
    std::string sourcePath;  // the file exactly as listed, so the file clicked is the file read
    std::string targetPath;  // the page beside it, named in lower case
};

// `folder` is the bytes of the file list's folder, ending with "/" only at a root; `listedName`
// the bytes of the clicked entry's name.
SourceSelection DeriveSourceSelection(const std::string& folder, const std::string& listedName);

}  // namespace corvella
