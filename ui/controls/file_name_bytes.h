#pragma once

#include <QString>
#include <string>

namespace corvella {

// On disk a file name is a string of bytes; the lists show it as text. A name that is not valid
// UTF-8 shows U+FFFD for the bytes it cannot show, so the lists keep each name's bytes beside its
// text and build paths from the bytes.

QString ShownName(const std::string& bytes);
std::string NameBytes(const QString& shown);

// True when the text shown for `bytes` gives back exactly these bytes, so text operations on the
// shown name lose nothing.
bool ShowsExactly(const std::string& bytes);

// `path` made absolute and cleaned of "." and "..", with "/" separators and no trailing one
// except at a root: the form both lists keep their folder in.
std::string CleanAbsolutePath(const std::string& path);

}  // namespace corvella
