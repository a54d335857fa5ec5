#pragma once

#include <string>

namespace corvella {

// `text` in double quotes for a message, with each control character written as an escape
// (\n, \r, \t, \0, and \xNN for the others), so a message that quotes a line or a path stays
// on one line. Every other byte is kept as it is.
std::string QuotedText(const std::string& text);

}  // namespace corvella
