#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvella {

// Where XML goes as it is written: a file of a zip package, or a string.
using XmlOutput = std::function<void(std::string_view)>;

// Where an escaped text stands: between tags, or inside an attribute's double quotes, where a
// reader would also turn a tab or a line end into a space.
enum class XmlPlace { Text, Attribute };

// Writes `text` with what XML reads as markup written as references: "&", "<" and ">", and in an
// attribute also the double quote, tab, line feed and carriage return.
void WriteEscapedXml(const XmlOutput& out, std::string_view text, XmlPlace place);

// Why XML cannot hold the UTF-8 text `text`, as "holds the control character 0x01, which XML
// cannot hold" or "holds U+FFFE, which XML cannot hold"; empty when it can.
std::string XmlCharacterProblem(std::string_view text);

}  // namespace corvella
