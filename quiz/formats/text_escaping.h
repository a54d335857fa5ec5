#pragma once

#include <string_view>

#include "quiz/io/output_writer.h"

namespace corvella {

// Every line of every output ends with CR LF, the page's and the platforms' formats alike.
inline constexpr std::string_view LineEnd = "\r\n";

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

// `text` inside a CDATA section; a "]]>" in it is split over two sections.
void WriteXmlCData(OutputWriter& out, std::string_view text);

}  // namespace corvella
