#pragma once

#include <string>
#include <string_view>

namespace corvella {

// Every line of every output ends with CR LF, the page's and the platforms' formats alike.
inline constexpr std::string_view LineEnd = "\r\n";

// GIFT's special characters ~ = # { } : \ with a backslash before each; a line feed becomes
// GIFT's "\n", since a real one could end the question.
std::string GiftEscaped(std::string_view text);

// XML character data: & < > as entity references.
std::string XmlEscaped(std::string_view text);

// `text` inside a CDATA section; a "]]>" in it is split over two sections.
std::string XmlCData(std::string_view text);

}  // namespace corvella
