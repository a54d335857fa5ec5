#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvella::fixtures {

// The bytes of a zip archive of `entries` (name, content), deflated, as minizip writes them.
std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries);

// The bytes of a minimal Word document whose body is `body`: its content types, its
// relationships, word/document.xml and word/numbering.xml, with one numbered list (w:numId 1)
// of three levels.
std::string WordDocumentBytes(const std::string& body);

// A paragraph of one run of `text`, which is XML as it stands; `runProperties` go into the
// run's w:rPr, such as "<w:b/>".
std::string Paragraph(const std::string& text, const std::string& runProperties = "");

// A paragraph of the numbered list at `level` (w:ilvl), whose `runs` are XML as they stand.
std::string ListParagraph(int level, const std::string& runs);

// One run of `text`, with `runProperties`.
std::string TextRun(const std::string& text, const std::string& runProperties = "");

}  // namespace corvella::fixtures
