#pragma once

#include <string>
#include <string_view>

namespace corvella {

// `text` with everything a terminal may take for a control written as an escape, so that a
// message that names a file or quotes a line stays on one line and sends no control sequence:
// \n, \r, \t, \0, a backslash as \\, and \xNN for every other C0 control, DEL, the C1 controls
// U+0080 to U+009F (as the two bytes of their UTF-8, \xC2\x85) and a byte 0x80 to 0x9F that is
// not part of a well-formed UTF-8 character. Every other byte is kept as it is.
std::string EscapedText(std::string_view text);

// EscapedText(text) in double quotes.
std::string QuotedText(std::string_view text);

// QuotedText for a text of the quiz, which may be millions of characters long: a text of more
// than 100 characters is quoted by its first and last 40, with the count of those left out:
// "first forty"..."last forty" (9920 characters left out). A character is a well-formed UTF-8
// sequence or any other byte.
std::string QuotedExcerpt(std::string_view text);

}  // namespace corvella
