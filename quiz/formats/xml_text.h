#pragma once

#include <string>
#include <string_view>

namespace corvella {

// Why XML cannot hold the UTF-8 text `text`, as "holds the control character 0x01, which XML
// cannot hold" or "holds U+FFFE, which XML cannot hold"; empty when it can.
std::string XmlCharacterProblem(std::string_view text);

}  // namespace corvella
