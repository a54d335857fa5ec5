#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/text_escaping.h"
#include "quiz/formats/xml_text.h"

namespace corvella {

// A quiz text holds HTML as its author typed it (`<I>`, `<br>`, `&eacute;`, `<P>`); a QTI 2.1
// item holds well-formed XHTML of a fixed set of elements. These read a text with libxml2's HTML
// parser, the way a browser forgives what it reads, and write it as that XHTML: names in lower
// case, every element closed, every attribute quoted, named entities as the characters they
// name.
//
// An element outside the set keeps its content and loses its tag; an attribute outside it is
// left out. What would run in the learning platform's page (`script`, `style`, embedded pages
// and plug-ins, event attributes, javascript: URLs) is refused: such a text is not written.

// What reading a text found.
struct XhtmlReview {
    // It holds a paragraph, a list, a table or another block: no QTI prompt can hold it.
    bool hasBlocks = false;
    // The elements that lose their tags, each named once, as "u", in the order they come.
    std::vector<std::string> droppedElements;
    // The attributes that are left out, as "style of <p>", each once.
    std::vector<std::string> droppedAttributes;
    // What would run, as "a <script> element" or "the event attribute onclick of <b>".
    std::vector<std::string> refused;
};

XhtmlReview ReviewAsXhtml(std::string_view html);

// Writes `html` as the XHTML described above; what is refused is left out with its content.
void WriteAsXhtml(std::string_view html, const XmlOutput& out);

}  // namespace corvella
