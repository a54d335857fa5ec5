#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "quiz/io/output_writer.h"

namespace corvella {

// Every line of every output ends with CR LF, the page's and the platforms' formats alike.
inline constexpr std::string_view LineEnd = "\r\n";

// One line: its pieces written one after another, then the line end. The pieces go straight to
// the writer, so no line is ever assembled in a string of its own.
template <typename... Pieces>
[[gnu::always_inline]] inline void Line(OutputWriter& out, const Pieces&... pieces) {
    out.write(OutputPiece(pieces)..., OutputPiece(LineEnd));
}

// Each escape writes straight to `out` in one pass: the runs between special characters go out
// as they stand, so the time is linear in the text and nothing of it is copied.

// How an escaped GIFT text writes "->": gift-pegjs reads a first answer that holds one as the
// pair of a matching question, so an answer writes it "-&gt;", which shows alike in HTML.
enum class GiftArrows { AsTheyStand, Broken };

// GIFT's special characters ~ = # { } : \ with a backslash before each; a line feed becomes
// GIFT's "\n", since a real one could end the question.
void WriteGiftEscaped(OutputWriter& out, std::string_view text,
                      GiftArrows arrows = GiftArrows::AsTheyStand);

// XML character data: & < > as entity references.
void WriteXmlEscaped(OutputWriter& out, std::string_view text);

// Where XML goes when it is not written through an OutputWriter: a file of a zip package.
using XmlOutput = std::function<void(std::string_view)>;

// Where an escaped text stands: between tags, or inside an attribute's double quotes, where a
// reader would also turn a tab or a line end into a space.
enum class XmlPlace { Text, Attribute };

// Writes `text` to `out` with what XML reads as markup written as references: "&", "<" and ">",
// and in an attribute also the double quote, tab, line feed and carriage return.
void WriteEscapedXml(const XmlOutput& out, std::string_view text, XmlPlace place);

// The same escape as a string, for the short texts a writer escapes once and writes often, such
// as a page's title and answer labels.
std::string XmlEscaped(std::string_view text);

// `text` inside a CDATA section; a "]]>" in it is split over two sections.
void WriteXmlCData(OutputWriter& out, std::string_view text);

}  // namespace corvella
