#pragma once

#include <string>

namespace corvella {

// The names a quiz file gives its page, the same as the main window's file click derives.
struct DerivedNames {
    std::string baseName;    // the trimmed file name before its first ".", or all of it
    std::string title;       // the base name in upper case
    std::string targetPath;  // the quiz's folder, then the base name in lower case and ".html"
};

// `sourcePath` is the quiz file as given: a bare name, or a folder and a name joined by "/".
// The folder part is kept exactly as given.
DerivedNames DeriveNames(const std::string& sourcePath);

}  // namespace corvella
