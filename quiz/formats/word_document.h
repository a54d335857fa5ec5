#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella {

// The most of word/document.xml that is read, uncompressed, and of all the entries read from
// one document: a Word document is outside input.
inline constexpr std::uint64_t WordDocumentXmlLimit = 64ULL << 20;
inline constexpr std::uint64_t WordEntriesLimit = 256ULL << 20;

// One paragraph of a Word document's body as a line of the quiz's HTML.
struct WordParagraph {
    int number = 0;  // counted from 1 in document order; a table counts as one
    // The text in HTML: "&", "<" and ">" as references, bold, italic, underlined, superscript
    // and subscript runs inside <b>, <i>, <u>, <sup>, <sub>, tabs and line breaks as spaces.
    std::string html;
    std::string plain;   // the same without its tags
    int listLevel = -1;  // the level of the Word list it is in, from 0; -1 outside a list
    std::vector<std::string> leftOut;  // what it held that is not text: "a picture", "a table"
};

// Takes each paragraph as it is read; false stops the read.
using TakeWordParagraph = std::function<bool(const WordParagraph&)>;

struct WordRead {
    bool read = false;   // every paragraph was taken, or the taker stopped the read
    std::string reason;  // when not: the end of a sentence that names the file
};

// Gives the paragraphs of word/document.xml, `xml`, to `take` in document order. libxml2
// reads it node by node, without a network, without loading a DTD or expanding an entity; a
// document type declaration is refused.
WordRead ParseWordDocumentXml(std::string_view xml, const TakeWordParagraph& take);

// The same for the Word document (.docx) at `path`, whose word/document.xml is uncompressed
// into libxml2's reader as it is read, within the limits above, and never held whole.
WordRead ReadWordDocument(const std::string& path, const TakeWordParagraph& take);

}  // namespace corvella
