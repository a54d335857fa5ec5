#pragma once

#include <string>

namespace corvella {

// File names on this system are UTF-8, and the window changes the case of whole characters
// (Prüfung gives PRÜFUNG), so these do too, one character for one. Bytes that are no UTF-8
// keep their value.
std::string Utf8Upper(const std::string& text);
std::string Utf8Lower(const std::string& text);

}  // namespace corvella
