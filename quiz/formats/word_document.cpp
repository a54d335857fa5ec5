#include "quiz/formats/word_document.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "quiz/io/unzip/zip_reader.h"

namespace corvella {

namespace {

constexpr const char* DocumentEntry = "word/document.xml";

// WordprocessingML in its transitional and its strict namespace, and Office's maths.
bool IsWordNamespace(std::string_view uri) {
    return uri == "http://schemas.openxmlformats.org/wordprocessingml/2006/main" ||
           uri == "http://purl.oclc.org/ooxml/wordprocessingml/main";
}
bool IsMathNamespace(std::string_view uri) {
    return uri == "http://schemas.openxmlformats.org/officeDocument/2006/math" ||
           uri == "http://purl.oclc.org/ooxml/officeDocument/math";
}
constexpr std::string_view MarkupCompatibility =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

std::string_view View(const xmlChar* text) {
    return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

// The run formats the quiz's HTML holds, in the order their tags nest.
enum Style { Bold, Italic, Underline, Superscript, Subscript, StyleCount };
constexpr std::array<std::string_view, StyleCount> StyleTags{"b", "i", "u", "sup", "sub"};
using Styles = std::array<bool, StyleCount>;

// Walks word/document.xml with libxml2's reader, one node at a time, so that a large document
// is never held as a tree.
class DocumentWalker {
public:
    DocumentWalker(xmlTextReaderPtr reader, const TakeWordParagraph& take)
        : reader_(reader), take_(take) {}

    // False, with `reason` set, when the document is refused or stops being well-formed.
    bool walk(std::string& reason) {
        int status = xmlTextReaderRead(reader_);
        while (status == 1 && taking_) {
            if (xmlTextReaderNodeType(reader_) == XML_READER_TYPE_DOCUMENT_TYPE) {
                reason = "holds a document type declaration, which no Word document has";
                return false;
            }
            if (skipped()) {
                status = xmlTextReaderNext(reader_);
                continue;
            }
            take();
            status = xmlTextReaderRead(reader_);
        }
        if (status < 0) {
            reason = "is damaged: its word/document.xml is not well-formed XML";
            return false;
        }
        return true;
    }

private:
    void give(WordParagraph& paragraph) {
        if (taking_) taking_ = take_(paragraph);
    }

    bool isStart() const { return xmlTextReaderNodeType(reader_) == XML_READER_TYPE_ELEMENT; }
    bool isEmpty() { return xmlTextReaderIsEmptyElement(reader_) == 1; }
    std::string_view name() const { return View(xmlTextReaderConstLocalName(reader_)); }
    std::string_view uri() const { return View(xmlTextReaderConstNamespaceUri(reader_)); }
    bool isWord(std::string_view local) const { return name() == local && IsWordNamespace(uri()); }

    // w:val of the current element; nothing when it has none.
    std::string value() {
        xmlChar* got = nullptr;
        for (int more = xmlTextReaderMoveToFirstAttribute(reader_); more == 1;
             more = xmlTextReaderMoveToNextAttribute(reader_)) {
            if (name() == "val" && IsWordNamespace(uri())) {
                got = xmlTextReaderValue(reader_);
                break;
            }
        }
        xmlTextReaderMoveToElement(reader_);
        std::string text(View(got));
        xmlFree(got);
        return text;
    }

    // Whether an on/off property such as <w:b/> or <w:b w:val="0"/> is on.
    bool isOn() {
        const std::string given = value();
        return given != "0" && given != "false" && given != "off" && given != "none";
    }

    // Starts of elements whose content the quiz does not take: pictures, equations and tables
    // are noted as left out; deleted text and the fallback of an alternative are no content.
    bool skipped() {
        if (!isStart()) return false;
        const std::string_view local = name();
        const std::string_view space = uri();
        if (IsWordNamespace(space) && (local == "del" || local == "moveFrom")) return true;
        if (space == MarkupCompatibility && local == "Fallback") return true;
        const char* what = nullptr;
        if (IsWordNamespace(space) &&
            (local == "drawing" || local == "pict" || local == "object")) {
            what = "a picture";
        } else if (IsMathNamespace(space) && (local == "oMath" || local == "oMathPara")) {
            what = "an equation";
        } else if (IsWordNamespace(space) && local == "tbl") {
            what = "a table";
        } else {
            return false;
        }
        if (inParagraph_) {
            paragraph_.leftOut.push_back(what);
        } else {
            // A table stands between paragraphs, and counts as one of its own.
            WordParagraph table;
            table.number = ++paragraphs_;
            table.leftOut.push_back(what);
            give(table);
        }
        return true;
    }

    void take() {
        const int type = xmlTextReaderNodeType(reader_);
        if (type == XML_READER_TYPE_ELEMENT) {
            start();
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            end();
        } else if (inText_ &&
                   (type == XML_READER_TYPE_TEXT ||
                    type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE ||
                    type == XML_READER_TYPE_WHITESPACE || type == XML_READER_TYPE_CDATA)) {
            addText(View(xmlTextReaderConstValue(reader_)));
        }
    }

    void start() {
        if (!IsWordNamespace(uri())) return;
        const std::string_view local = name();
        if (local == "p") {
            startParagraph();
            if (isEmpty()) endParagraph();
        } else if (!inParagraph_) {
            return;
        } else if (local == "pPr" && !isEmpty()) {
            inParagraphProperties_ = true;
        } else if (inParagraphProperties_) {
            if (local == "numPr") listed_ = true;
            if (local == "ilvl") level_ = std::atoi(value().c_str());
            if (local == "numId" && value() == "0") unlisted_ = true;
        } else if (local == "r" && !isEmpty()) {
            inRun_ = true;
            styles_ = {};
        } else if (!inRun_) {
            return;
        } else if (local == "rPr" && !isEmpty()) {
            inRunProperties_ = true;
        } else if (inRunProperties_) {
            if (local == "b") styles_[Bold] = isOn();
            if (local == "i") styles_[Italic] = isOn();
            if (local == "u") styles_[Underline] = isOn();
            if (local == "vertAlign") {
                const std::string align = value();
                styles_[Superscript] = align == "superscript";
                styles_[Subscript] = align == "subscript";
            }
        } else if (local == "t" && !isEmpty()) {
            inText_ = true;
        } else if (local == "tab" || local == "br" || local == "cr") {
            paragraph_.html += ' ';
            paragraph_.plain += ' ';
        }
    }

    void end() {
        if (!IsWordNamespace(uri())) return;
        const std::string_view local = name();
        if (local == "p") {
            endParagraph();
        } else if (local == "pPr") {
            inParagraphProperties_ = false;
        } else if (local == "r") {
            inRun_ = false;
        } else if (local == "rPr") {
            inRunProperties_ = false;
        } else if (local == "t") {
            inText_ = false;
        }
    }

    void startParagraph() {
        if (inParagraph_) return;  // a paragraph inside another reads as part of it
        inParagraph_ = true;
        paragraph_ = WordParagraph();
        paragraph_.number = ++paragraphs_;
        listed_ = unlisted_ = false;
        level_ = 0;
        open_.clear();
    }

    void endParagraph() {
        if (!inParagraph_) return;
        closeStylesFrom(0);
        if (listed_ && !unlisted_) paragraph_.listLevel = level_ < 0 ? 0 : level_;
        give(paragraph_);
        inParagraph_ = inParagraphProperties_ = inRun_ = inRunProperties_ = inText_ = false;
    }

    void closeStylesFrom(std::size_t kept) {
        while (open_.size() > kept) {
            paragraph_.html += "</" + std::string(StyleTags[open_.back()]) + ">";
            open_.pop_back();
        }
    }

    // Appends `text` escaped, inside the tags of its run's styles: those still open from the
    // run before are kept, so that runs of one style make one element.
    void addText(std::string_view text) {
        std::size_t kept = 0;
        while (kept < open_.size() && styles_[open_[kept]]) ++kept;
        closeStylesFrom(kept);
        for (std::size_t style = 0; style < StyleCount; ++style) {
            if (!styles_[style] || std::find(open_.begin(), open_.end(), style) != open_.end()) {
                continue;
            }
            paragraph_.html += "<" + std::string(StyleTags[style]) + ">";
            open_.push_back(style);
        }
        // The runs between the characters escaped go out whole.
        const std::size_t plainFrom = paragraph_.plain.size();
        std::size_t run = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c != '&' && c != '<' && c != '>') continue;
            paragraph_.plain.append(text.substr(run, at - run));
            paragraph_.plain += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
            run = at + 1;
        }
        paragraph_.plain.append(text.substr(run));
        paragraph_.html.append(paragraph_.plain, plainFrom, std::string::npos);
    }

    xmlTextReaderPtr reader_;
    const TakeWordParagraph& take_;
    bool taking_ = true;
    WordParagraph paragraph_;
    int paragraphs_ = 0;
    bool inParagraph_ = false;
    bool inParagraphProperties_ = false;
    bool inRun_ = false;
    bool inRunProperties_ = false;
    bool inText_ = false;
    bool listed_ = false;    // the paragraph has a w:numPr
    bool unlisted_ = false;  // whose w:numId 0 takes it out of every list
    int level_ = 0;
    Styles styles_{};
    std::vector<std::size_t> open_;  // the styles whose tags are open, outermost first
};

// No XML_PARSE_NOENT, XML_PARSE_DTDLOAD or XML_PARSE_HUGE: entities stay unexpanded, no DTD is
// loaded and libxml2 keeps its limits on a text's size and a document's depth.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

using Reader = std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)>;

WordRead Walk(const Reader& reader, const TakeWordParagraph& take) {
    WordRead read;
    if (!reader) {
        read.reason = "could not be read: libxml2 has no memory for it";
        return read;
    }
    read.read = DocumentWalker(reader.get(), take).walk(read.reason);
    return read;
}

// libxml2's reader pulls the entry out of the archive through this, a piece at a time.
int ReadEntryPiece(void* archive, char* buffer, int size) {
    return static_cast<ZipReader*>(archive)->readSome(buffer, size);
}

}  // namespace

WordRead ParseWordDocumentXml(std::string_view xml, const TakeWordParagraph& take) {
    const Reader reader(xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), DocumentEntry,
                                           nullptr, ParseOptions),
                        &xmlFreeTextReader);
    return Walk(reader, take);
}

WordRead ReadWordDocument(const std::string& path, const TakeWordParagraph& take) {
    WordRead failed;
    ZipReader archive(path, WordEntriesLimit);
    if (!archive.isOpen()) {
        failed.reason = "is damaged: it starts as a zip archive, but has no readable zip directory";
        return failed;
    }
    ZipEntryStatus status = archive.open(DocumentEntry, WordDocumentXmlLimit);
    WordRead read;
    if (status == ZipEntryStatus::Read) {
        const Reader reader(xmlReaderForIO(&ReadEntryPiece, nullptr, &archive, DocumentEntry,
                                           nullptr, ParseOptions),
                            &xmlFreeTextReader);
        read = Walk(reader, take);
        // A piece that could not be read ends the XML early; the archive says why.
        const ZipEntryStatus closed = archive.close();
        if (read.read || closed == ZipEntryStatus::Read) return read;
        status = closed;
    }
    switch (status) {
        case ZipEntryStatus::Read:
            break;
        case ZipEntryStatus::Missing:
            failed.reason = "is a zip archive without word/document.xml, so no Word document";
            break;
        case ZipEntryStatus::TooLarge:
            failed.reason = "was not read: its word/document.xml is larger than " +
                            std::to_string(WordDocumentXmlLimit >> 20) +
                            " MiB uncompressed, more than a Word document of a quiz holds";
            break;
        case ZipEntryStatus::Unreadable:
            failed.reason =
                "is damaged or encrypted: its word/document.xml could not be uncompressed";
            break;
    }
    return failed;
}

}  // namespace corvella
