#pragma once

#include <string>

namespace corvella {

// The names a quiz file gives its page, the same in the window and in corvella-convert. All of
// them are bytes as file names are on disk.
struct PageNames {
    std::string baseName;    // the trimmed file name before its first ".", or all of it
    std::string title;       // the base name in upper case
    std::string targetPath;  // the quiz's folder, then the base name in lower case and ".html"
};

// `folder` is the quiz file's folder: empty for the working directory, with or without a
// trailing "/"; `listedName` the file's name without folder. Only the name is trimmed of spaces.
//
// Case is changed character by character with Unicode's simple case mapping, the same in every
// locale: a letter whose upper or lower case is more than one character (as "ß" or "ﬁ") stays
// as it is. Bytes that are not valid UTF-8 are kept exactly as they are.
PageNames DerivePageNames(const std::string& folder, const std::string& listedName);

// `name` in `folder` with exactly one "/" between them; an empty folder gives the name alone.
std::string PathInFolder(const std::string& folder, const std::string& name);

}  // namespace corvella
