#include "quiz/formats/qti/html_tree.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace corvella {

namespace {

// Elements nested deeper than this keep their text but not their tags, as in browsers, which
// stop nesting there; it keeps every walk over a tree within the stack.
constexpr int DeepestNesting = 512;

// gumbo takes its memory from the reader's, which takes all of it back after each text: the
// tree is never freed piece by piece. Should the memory run out, std::bad_alloc leaves gumbo
// with nothing of its own to free.
void* Allocate(void* memory, std::size_t size) {
    return static_cast<ParseArena*>(memory)->allocate(size);
}

void Deallocate(void*, void*) {}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string ElementName(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) {
        if (element.tag_namespace == GUMBO_NAMESPACE_SVG) {
            GumboStringPiece typed = element.original_tag;
            gumbo_tag_from_original_text(&typed);
            if (const char* adjusted = gumbo_normalize_svg_tagname(&typed)) return adjusted;
        }
        return gumbo_normalized_tagname(element.tag);
    }
    GumboStringPiece typed = element.original_tag;
    gumbo_tag_from_original_text(&typed);
    std::string name = Lowered(std::string_view(typed.data, typed.length));
    if (element.tag_namespace == GUMBO_NAMESPACE_SVG) {
        if (const char* adjusted = gumbo_normalize_svg_tagname(&typed)) return adjusted;
    }
    return name;
}

HtmlSpace SpaceOf(GumboNamespaceEnum space) {
    switch (space) {
        case GUMBO_NAMESPACE_MATHML:
            return HtmlSpace::MathMl;
        case GUMBO_NAMESPACE_SVG:
            return HtmlSpace::Svg;
        default:
            return HtmlSpace::Html;
    }
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Whether XML can hold the character a browser reads for the numeric reference `code`:
// references to 0, to a surrogate or beyond Unicode are read as U+FFFD, 128 to 159 as
// Windows-1252's characters (all of which XML holds).
bool XmlHoldsReference(std::uint32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    if (code < 0x20) return code == 0x09 || code == 0x0A || code == 0x0D;
    return code != 0xFFFE && code != 0xFFFF;
}

// Lists the numeric references of `typed`, a text or an attribute as typed, that name a
// character XML cannot hold.
void FindBadReferences(std::string_view typed, HtmlReview& review) {
    for (std::size_t at = typed.find("&#"); at != std::string_view::npos;
         at = typed.find("&#", at + 2)) {
        std::size_t end = at + 2;
        const bool hex = end < typed.size() && (typed[end] == 'x' || typed[end] == 'X');
        if (hex) ++end;
        const std::size_t digits = end;
        std::uint32_t code = 0;
        while (end < typed.size() &&
               (hex ? IsHexDigit(typed[end]) : typed[end] >= '0' && typed[end] <= '9')) {
            code = std::min<std::uint32_t>(
                code * (hex ? 16 : 10) + static_cast<std::uint32_t>(DigitValue(typed[end])),
                0x110000);
            ++end;
        }
        if (end == digits) continue;
        if (end < typed.size() && typed[end] == ';') ++end;
        if (!XmlHoldsReference(code))
            AddOnce(review.badReferences, std::string(typed.substr(at, end - at)));
    }
}

// Writes U+FFFD for each character of `text` that XML cannot hold: the parser has decoded
// references to them (the quiz's own characters are checked before it reads them).
std::string XmlHeld(const char* text) {
    std::string held;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) {
            held += "\xEF\xBF\xBD";
        } else if (u == 0xEF && c[1] == '\xBF' && (c[2] == '\xBE' || c[2] == '\xBF')) {
            held += "\xEF\xBF\xBD";  // U+FFFE, U+FFFF
            c += 2;
        } else {
            held += *c;
        }
    }
    return held;
}

// Elements whose text HTML reads as it stands, references and all.
bool IsRawText(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_XMP:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_PLAINTEXT: return true;
        default: return false;
    }
}

class TreeCopy {
public:
    explicit TreeCopy(HtmlReview& review) : review_(review) {}

    // `decodes`: whether the text of `children` has its references decoded, as all but that
    // of script, style and the other elements of raw text has.
    void copyChildren(const GumboVector& children, HtmlNodes& into, int depth,
                      bool decodes = true) {
        for (unsigned i = 0; i < children.length; ++i) {
            copy(*static_cast<const GumboNode*>(children.data[i]), into, depth, decodes);
        }
    }

private:
    void copy(const GumboNode& node, HtmlNodes& into, int depth, bool decodes) {
        switch (node.type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                if (decodes) {
                    FindBadReferences(std::string_view(node.v.text.original_text.data,
                                                       node.v.text.original_text.length),
                                      review_);
                }
                into.push_back(HtmlNode::Text(XmlHeld(node.v.text.text)));
                return;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE:
                break;
            default:
                return;  // comments
        }
        const GumboElement& element = node.v.element;
        if (depth >= DeepestNesting) {
            copyText(node, into);
            return;
        }
        HtmlNode copied = HtmlNode::Element(ElementName(element));
        copied.space = SpaceOf(element.tag_namespace);
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto& a = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
            FindBadReferences(std::string_view(a.original_value.data, a.original_value.length),
                              review_);
            std::string name = a.name;
            if (a.attr_namespace == GUMBO_ATTR_NAMESPACE_XLINK) name = "xlink:" + name;
            if (a.attr_namespace == GUMBO_ATTR_NAMESPACE_XML) name = "xml:" + name;
            copied.attributes.push_back({std::move(name), XmlHeld(a.value)});
        }
        copyChildren(element.children, copied.children, depth + 1,
                     copied.space != HtmlSpace::Html || !IsRawText(element.tag));
        into.push_back(std::move(copied));
    }

    // The text of an element too deep to keep, found without going deeper into the stack.
    void copyText(const GumboNode& top, HtmlNodes& into) {
        std::vector<const GumboNode*> pending{&top};
        std::string text;
        while (!pending.empty()) {
            const GumboNode* node = pending.back();
            pending.pop_back();
            if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
                const GumboVector& children = node->v.element.children;
                for (unsigned i = children.length; i > 0; --i) {
                    pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
                }
            } else if (node->type != GUMBO_NODE_COMMENT) {
                FindBadReferences(std::string_view(node->v.text.original_text.data,
                                                   node->v.text.original_text.length),
                                  review_);
                text += XmlHeld(node->v.text.text);
            }
        }
        if (!text.empty()) into.push_back(HtmlNode::Text(std::move(text)));
    }

    HtmlReview& review_;
};

}  // namespace

HtmlNode HtmlNode::Text(std::string text) {
    HtmlNode node;
    node.isText = true;
    node.text = std::move(text);
    return node;
}

HtmlNode HtmlNode::Element(std::string name, std::vector<HtmlNode> children) {
    HtmlNode node;
    node.name = std::move(name);
    node.children = std::move(children);
    return node;
}

const HtmlAttribute* HtmlNode::attribute(std::string_view wanted) const {
    for (const HtmlAttribute& a : attributes) {
        if (a.name == wanted) return &a;
    }
    return nullptr;
}

std::size_t HtmlNestingBound(std::string_view html) {
    // Elements that never stay open around what follows their own kind, or at all.
    constexpr std::string_view Unnested =
        " area base br col colgroup dd dt embed hr img input li link meta option p param rp rt "
        "source tbody td tfoot th thead tr track wbr ";
    std::size_t open = 0;
    std::size_t deepest = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos;
         at = html.find('<', at + 1)) {
        const bool ends = at + 1 < html.size() && html[at + 1] == '/';
        std::size_t name = at + (ends ? 2 : 1);
        // A tag's name starts with a letter: "2<3" holds none.
        if (name >= html.size() || !std::isalpha(static_cast<unsigned char>(html[name]))) continue;
        std::size_t end = name;
        while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
        const std::string lowered = " " + Lowered(html.substr(name, end - name)) + " ";
        if (Unnested.find(lowered) != std::string_view::npos) continue;
        // "<b/>" opens a b as "<b>" does: HTML closes no element of its own by "/>".
        if (ends) {
            if (open > 0) --open;
        } else {
            deepest = std::max(deepest, ++open);
        }
    }
    return deepest;
}

void AddOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

HtmlNodes HtmlReader::read(std::string_view html, HtmlReview& review) {
    struct Release {
        ParseArena& memory;
        ~Release() { memory.release(); }
    } release{memory_};
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = Allocate;
    options.deallocator = Deallocate;
    options.userdata = &memory_;
    // The text is the content of a page's body, as the page shows it.
    options.fragment_context = GUMBO_TAG_BODY;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    options.max_errors = 0;  // the errors are not read: they would only take memory
    const GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
    HtmlNodes nodes;
    TreeCopy(review).copyChildren(output->root->v.element.children, nodes, 0);
    return nodes;
}

}  // namespace corvella
