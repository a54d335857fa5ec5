#include "quiz/formats/qti/xhtml_text.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

namespace corvella {

namespace {

enum class Role {
    Inline,  // may stand in a prompt
    Block,   // a paragraph, list, table or a part of one
    Runs,    // runs a script, or loads a page, style or plug-in that may
    Frame,   // html, head, body: the document around the text, never written
};

struct ElementRule {
    std::string_view name;
    Role role;
    bool empty;                         // has no content and no end tag
    std::string_view attributes = {};  // what QTI 2.1 allows on it beyond the common ones
};

// The XHTML elements of QTI 2.1's item bodies, and those that are refused.
constexpr std::string_view CellAttributes = "headers scope abbr axis rowspan colspan";
constexpr ElementRule Rules[] = {
    {"a", Role::Inline, false, "href type"},
    {"abbr", Role::Inline, false},
    {"acronym", Role::Inline, false},
    {"address", Role::Block, false},
    {"applet", Role::Runs, false},
    {"b", Role::Inline, false},
    {"base", Role::Runs, true},
    {"big", Role::Inline, false},
    {"blockquote", Role::Block, false, "cite"},
    {"body", Role::Frame, false},
    {"br", Role::Inline, true},
    {"caption", Role::Block, false},
    {"cite", Role::Inline, false},
    {"code", Role::Inline, false},
    {"col", Role::Block, true, "span"},
    {"colgroup", Role::Block, false, "span"},
    {"dd", Role::Block, false},
    {"dfn", Role::Inline, false},
    {"div", Role::Block, false},
    {"dl", Role::Block, false},
    {"dt", Role::Block, false},
    {"em", Role::Inline, false},
    {"embed", Role::Runs, true},
    {"frame", Role::Runs, true},
    {"frameset", Role::Runs, false},
    {"h1", Role::Block, false},
    {"h2", Role::Block, false},
    {"h3", Role::Block, false},
    {"h4", Role::Block, false},
    {"h5", Role::Block, false},
    {"h6", Role::Block, false},
    {"head", Role::Frame, false},
    {"hr", Role::Block, true},
    {"html", Role::Frame, false},
    {"i", Role::Inline, false},
    {"iframe", Role::Runs, false},
    {"img", Role::Inline, true, "src alt longdesc height width"},
    {"kbd", Role::Inline, false},
    {"li", Role::Block, false},
    {"link", Role::Runs, true},
    {"meta", Role::Runs, true},
    {"object", Role::Runs, false},
    {"ol", Role::Block, false},
    {"p", Role::Block, false},
    {"pre", Role::Block, false},
    {"q", Role::Inline, false, "cite"},
    {"samp", Role::Inline, false},
    {"script", Role::Runs, false},
    {"small", Role::Inline, false},
    {"span", Role::Inline, false},
    {"strong", Role::Inline, false},
    {"style", Role::Runs, false},
    {"sub", Role::Inline, false},
    {"sup", Role::Inline, false},
    {"table", Role::Block, false, "summary"},
    {"tbody", Role::Block, false},
    {"td", Role::Block, false, CellAttributes},
    {"tfoot", Role::Block, false},
    {"th", Role::Block, false, CellAttributes},
    {"thead", Role::Block, false},
    {"tr", Role::Block, false},
    {"tt", Role::Inline, false},
    {"ul", Role::Block, false},
    {"var", Role::Inline, false},
};

// The attributes every element of the set may carry.
constexpr std::string_view CommonAttributes = "id class label xml:lang";

// The attributes of HTML whose value a browser follows or loads as a URL.
constexpr std::string_view UrlAttributes =
    "href src longdesc cite action formaction data background poster codebase usemap lowsrc "
    "dynsrc xlink:href";

const ElementRule* RuleFor(std::string_view name) {
    const auto* end = std::end(Rules);
    const auto* rule = std::lower_bound(
        std::begin(Rules), end, name,
        [](const ElementRule& r, std::string_view n) { return r.name < n; });
    return rule != end && rule->name == name ? rule : nullptr;
}

bool IsListedIn(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        if (list.substr(0, space) == name) return true;
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
    return false;
}

// Whether `value` is a URL that runs a script when followed. Browsers ignore the white space
// and control characters around a URL and the tabs and line ends inside it, and read the scheme
// in any case.
bool RunsWhenFollowed(std::string_view value) {
    std::string scheme;
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20) continue;
        if (c == ':') break;
        scheme += static_cast<char>(std::tolower(u));
        if (scheme.size() > 10) return false;
    }
    return scheme == "javascript" || scheme == "vbscript";
}

void AddOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

std::string_view Text(const xmlChar* text) {
    return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

// One reading of a text, as libxml2's parser reports it element by element: it notes what does
// not fit into `review` and writes what does to `out`, when there is one.
class XhtmlConverter {
public:
    XhtmlConverter(XhtmlReview& review, const XmlOutput* out) : review_(review), out_(out) {}

    void read(std::string_view html);

private:
    struct OpenElement {
        const ElementRule* rule;  // null for an element of no rule
        bool written;
    };

    // libxml2 calls back through C, which an exception must not cross: it stops the parser
    // and is raised again once the parser has returned.
    template <typename Call>
    static void Guarded(void* self, Call call) {
        auto* converter = static_cast<XhtmlConverter*>(self);
        if (converter->failure_) return;
        try {
            call(*converter);
        } catch (...) {
            converter->failure_ = std::current_exception();
            xmlStopParser(converter->parser_);
        }
    }
    static void StartElement(void* self, const xmlChar* name, const xmlChar** attributes) {
        Guarded(self, [&](XhtmlConverter& c) { c.start(Text(name), attributes); });
    }
    static void EndElement(void* self, const xmlChar*) {
        Guarded(self, [](XhtmlConverter& c) { c.end(); });
    }
    static void Characters(void* self, const xmlChar* text, int length) {
        Guarded(self, [&](XhtmlConverter& c) {
            c.characters(std::string_view(reinterpret_cast<const char*>(text),
                                          static_cast<std::size_t>(length)));
        });
    }
    void parse(const char* data, std::size_t size, bool last) {
        htmlParseChunk(parser_, data, static_cast<int>(size), last ? 1 : 0);
        if (failure_) std::rethrow_exception(failure_);
    }

    void start(std::string_view name, const xmlChar** attributes);
    void end();
    void characters(std::string_view text);
    void reviewAttributes(std::string_view element, const ElementRule* rule,
                          const xmlChar** attributes);
    void writeAttributes(const ElementRule& rule, const xmlChar** attributes);
    void write(std::string_view text) {
        if (out_ != nullptr) (*out_)(text);
    }

    XhtmlReview& review_;
    const XmlOutput* out_;
    htmlParserCtxtPtr parser_ = nullptr;
    std::exception_ptr failure_;
    std::vector<OpenElement> open_;
    int insideRefused_ = 0;  // refused elements open around this point, whose content goes
};

void XhtmlConverter::read(std::string_view html) {
    htmlSAXHandler handler{};
    handler.startElement = StartElement;
    handler.endElement = EndElement;
    handler.characters = Characters;
    // The parser calls white space between blocks ignorable; the author's text keeps it.
    handler.ignorableWhitespace = Characters;
    handler.cdataBlock = Characters;  // the content of script and style
    std::unique_ptr<htmlParserCtxt, void (*)(htmlParserCtxtPtr)> parser(
        htmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8),
        htmlFreeParserCtxt);
    if (!parser) throw std::bad_alloc();
    parser_ = parser.get();
    // The text is UTF-8 whatever a meta element in it claims; a long text is no error.
    htmlCtxtUseOptions(parser.get(), HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                         HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED |
                                         HTML_PARSE_IGNORE_ENC | XML_PARSE_HUGE);
    // The text is read as the content of a body, as the page shows it: the parser would put a
    // paragraph around text that stands outside one.
    constexpr std::string_view Frame = "<html><body>";
    parse(Frame.data(), Frame.size(), false);
    // In pieces, so that the parser never holds a copy of a long text.
    constexpr std::size_t Piece = 1 << 16;
    for (std::size_t at = 0; at < html.size(); at += Piece) {
        const std::string_view piece = html.substr(at, Piece);
        parse(piece.data(), piece.size(), false);
    }
    parse(nullptr, 0, true);
    // The parser leaves elements open when a text ends inside a tag ("<b>x<"); they end with it.
    while (!open_.empty()) end();
}

void XhtmlConverter::start(std::string_view name, const xmlChar** attributes) {
    const ElementRule* rule = RuleFor(name);
    const bool runs = rule != nullptr && rule->role == Role::Runs;
    if (runs) AddOnce(review_.refused, "a <" + std::string(name) + "> element");
    if (rule == nullptr) AddOnce(review_.droppedElements, std::string(name));
    if (rule != nullptr && rule->role == Role::Block) review_.hasBlocks = true;
    reviewAttributes(name, rule, attributes);

    const bool written = insideRefused_ == 0 && rule != nullptr &&
                         (rule->role == Role::Inline || rule->role == Role::Block);
    if (runs) ++insideRefused_;
    if (written && out_ != nullptr) {
        write("<");
        write(rule->name);
        writeAttributes(*rule, attributes);
        write(rule->empty ? "/>" : ">");
    }
    open_.push_back({rule, written});
}

void XhtmlConverter::end() {
    if (open_.empty()) return;
    const OpenElement element = open_.back();
    open_.pop_back();
    if (element.rule != nullptr && element.rule->role == Role::Runs) --insideRefused_;
    if (element.written && !element.rule->empty) {
        write("</");
        write(element.rule->name);
        write(">");
    }
}

void XhtmlConverter::characters(std::string_view text) {
    if (insideRefused_ == 0 && out_ != nullptr) WriteEscapedXml(*out_, text, XmlPlace::Text);
}

void XhtmlConverter::reviewAttributes(std::string_view element, const ElementRule* rule,
                                      const xmlChar** attributes) {
    const std::string of = " of <" + std::string(element) + ">";
    for (const xmlChar** a = attributes; a != nullptr && *a != nullptr; a += 2) {
        const std::string_view name = Text(a[0]);
        if (name.size() > 2 && name.substr(0, 2) == "on") {
            AddOnce(review_.refused, "the event attribute " + std::string(name) + of);
        } else if (IsListedIn(UrlAttributes, name) && RunsWhenFollowed(Text(a[1]))) {
            AddOnce(review_.refused, "a script URL in " + std::string(name) + of);
        } else if (rule != nullptr && (rule->role == Role::Inline || rule->role == Role::Block) &&
                   !IsListedIn(CommonAttributes, name) && !IsListedIn(rule->attributes, name) &&
                   name != "lang") {
            AddOnce(review_.droppedAttributes, std::string(name) + of);
        }
    }
}

void XhtmlConverter::writeAttributes(const ElementRule& rule, const xmlChar** attributes) {
    auto has = [attributes](std::string_view wanted) {
        for (const xmlChar** a = attributes; a != nullptr && *a != nullptr; a += 2) {
            if (Text(a[0]) == wanted) return true;
        }
        return false;
    };
    for (const xmlChar** a = attributes; a != nullptr && *a != nullptr; a += 2) {
        std::string_view name = Text(a[0]);
        // HTML's lang is XML's xml:lang, unless the element carries both.
        if (name == "lang" && !has("xml:lang")) name = "xml:lang";
        if (!IsListedIn(CommonAttributes, name) && !IsListedIn(rule.attributes, name)) continue;
        write(" ");
        write(name);
        write("=\"");
        WriteEscapedXml(*out_, Text(a[1]), XmlPlace::Attribute);
        write("\"");
    }
}

}  // namespace

XhtmlReview ReviewAsXhtml(std::string_view html) {
    XhtmlReview review;
    XhtmlConverter(review, nullptr).read(html);
    return review;
}

void WriteAsXhtml(std::string_view html, const XmlOutput& out) {
    XhtmlReview review;
    XhtmlConverter(review, &out).read(html);
}

}  // namespace corvella
