#pragma once

#include <string>
#include <string_view>

#include "quiz/io/output_writer.h"

namespace corvella {

// Every line of every output ends with CR LF, the page's and the platforms' formats alike.
inline constexpr std::string_view LineEnd = "\r\n";

// One line: its pieces written one after another, then the line end. The pieces go straight to
// the writer, so no line is ever assembled in a string of its own.
template <typename... Pieces>
void Line(OutputWriter& out, const Pieces&... pieces) {
    (out << ... << pieces) << LineEnd;
}

// GIFT's special characters ~ = # { } : \ with a backslash before each; a line feed becomes
// GIFT's "\n", since a real one could end the question.
std::string GiftEscaped(std::string_view text);

// XML character data, and text in HTML: & < > as entity references, so that nothing in it
// starts or ends markup.
std::string XmlEscaped(std::string_view text);

// `text` inside a CDATA section; a "]]>" in it is split over two sections.
std::string XmlCData(std::string_view text);

}  // namespace corvella
