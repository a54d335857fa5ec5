#include "quiz/formats/qti/xhtml_repair.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corvella {

namespace {

struct ElementRule {
    std::string_view name;
    XhtmlKind kind;
    std::string_view attributes = {};  // what QTI 2.1 allows on it beyond id, class and xml:lang
};

// QTI 2.1's XHTML elements, sorted for the search. Caption and dt hold phrases, li, dd, td and
// th blocks and phrases; each stands only in its own structure.
constexpr std::string_view CellAttributes = "headers scope abbr axis rowspan colspan";
constexpr ElementRule Rules[] = {
    {"a", XhtmlKind::Inline, "href type"},
    {"abbr", XhtmlKind::Inline},
    {"acronym", XhtmlKind::Inline},
    {"address", XhtmlKind::TextBlock},
    {"b", XhtmlKind::Inline},
    {"big", XhtmlKind::Inline},
    {"blockquote", XhtmlKind::QuoteBlock, "cite"},
    {"br", XhtmlKind::Inline},
    {"caption", XhtmlKind::TextBlock},
    {"cite", XhtmlKind::Inline},
    {"code", XhtmlKind::Inline},
    {"col", XhtmlKind::Structure, "span"},
    {"colgroup", XhtmlKind::Structure, "span"},
    {"dd", XhtmlKind::FlowBlock},
    {"dfn", XhtmlKind::Inline},
    {"div", XhtmlKind::FlowBlock},
    {"dl", XhtmlKind::Structure},
    {"dt", XhtmlKind::TextBlock},
    {"em", XhtmlKind::Inline},
    {"h1", XhtmlKind::TextBlock},
    {"h2", XhtmlKind::TextBlock},
    {"h3", XhtmlKind::TextBlock},
    {"h4", XhtmlKind::TextBlock},
    {"h5", XhtmlKind::TextBlock},
    {"h6", XhtmlKind::TextBlock},
    {"hr", XhtmlKind::Rule},
    {"i", XhtmlKind::Inline},
    {"img", XhtmlKind::Inline, "src alt longdesc height width"},
    {"kbd", XhtmlKind::Inline},
    {"li", XhtmlKind::FlowBlock},
    {"ol", XhtmlKind::Structure},
    {"p", XhtmlKind::TextBlock},
    {"pre", XhtmlKind::TextBlock},
    {"q", XhtmlKind::Inline, "cite"},
    {"samp", XhtmlKind::Inline},
    {"small", XhtmlKind::Inline},
    {"span", XhtmlKind::Inline},
    {"strong", XhtmlKind::Inline},
    {"sub", XhtmlKind::Inline},
    {"sup", XhtmlKind::Inline},
    {"table", XhtmlKind::Structure, "summary"},
    {"tbody", XhtmlKind::Structure},
    {"td", XhtmlKind::FlowBlock, CellAttributes},
    {"tfoot", XhtmlKind::Structure},
    {"th", XhtmlKind::FlowBlock, CellAttributes},
    {"thead", XhtmlKind::Structure},
    {"tr", XhtmlKind::Structure},
    {"tt", XhtmlKind::Inline},
    {"ul", XhtmlKind::Structure},
    {"var", XhtmlKind::Inline},
};

// MathML 2's presentation elements, which the schema takes, and the attributes each may carry
// beyond id and class. Sorted for the search.
constexpr std::string_view TokenStyle = "mathvariant mathsize mathcolor mathbackground";
constexpr std::pair<std::string_view, std::string_view> MathElements[] = {
    {"maction", "actiontype selection"},
    {"maligngroup", ""},
    {"malignmark", ""},
    {"math", "display"},
    {"menclose", "notation"},
    {"merror", ""},
    {"mfenced", "open close separators"},
    {"mfrac", "linethickness bevelled numalign denomalign"},
    {"mglyph", ""},
    {"mi", TokenStyle},
    {"mlabeledtr", "rowalign columnalign"},
    {"mmultiscripts", ""},
    {"mn", TokenStyle},
    {"mo",
     "mathvariant mathsize mathcolor mathbackground form fence separator lspace rspace stretchy "
     "symmetric maxsize minsize largeop movablelimits accent"},
    {"mover", "accent"},
    {"mpadded", "width height depth lspace"},
    {"mphantom", ""},
    {"mprescripts", ""},
    {"mroot", ""},
    {"mrow", ""},
    {"ms", "mathvariant mathsize mathcolor mathbackground lquote rquote"},
    {"mspace", "width height depth"},
    {"msqrt", ""},
    {"mstyle", "mathvariant mathsize mathcolor mathbackground displaystyle scriptlevel"},
    {"msub", ""},
    {"msubsup", ""},
    {"msup", ""},
    {"mtable", "align rowalign columnalign rowspacing columnspacing rowlines columnlines frame"},
    {"mtd", "rowalign columnalign rowspan columnspan"},
    {"mtext", TokenStyle},
    {"mtr", "rowalign columnalign"},
    {"munder", "accentunder"},
    {"munderover", "accent accentunder"},
    {"none", ""},
};

// MathML's elements that hold text.
constexpr std::string_view MathTokens = "mi mn mo ms mtext";

bool IsListedIn(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        if (list.substr(0, space) == name) return true;
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
    return false;
}

const ElementRule* RuleFor(const HtmlNode& node) {
    if (node.isText || node.space != HtmlSpace::Html) return nullptr;
    const auto* end = std::end(Rules);
    const auto* rule =
        std::lower_bound(std::begin(Rules), end, node.name,
                         [](const ElementRule& r, std::string_view n) { return r.name < n; });
    return rule != end && rule->name == node.name ? rule : nullptr;
}

const std::string_view* MathAttributesFor(std::string_view name) {
    const auto* end = std::end(MathElements);
    const auto* found =
        std::lower_bound(std::begin(MathElements), end, name,
                         [](const auto& element, std::string_view n) { return element.first < n; });
    return found != end && found->first == name ? &found->second : nullptr;
}

bool IsWhiteSpace(const HtmlNode& node) {
    return node.isText && node.text.find_first_not_of(" \t\n\r\f") == std::string::npos;
}

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view Trimmed(std::string_view value) {
    while (!value.empty() && IsAsciiSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsAsciiSpace(value.back())) value.remove_suffix(1);
    return value;
}

// The digits a browser reads at the start of a number: "2px" is 2. Empty when there are none.
std::string LeadingDigits(std::string_view value, std::size_t most) {
    value = Trimmed(value);
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    std::size_t end = 0;
    while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
    std::string_view digits = value.substr(0, end);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.empty()) return {};
    // Beyond what browsers take, and beyond the schema's integer.
    if (digits.size() > 9 || std::stoul(std::string(digits)) > most) return std::to_string(most);
    return std::string(digits);
}

bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }

bool IsNameCharacter(unsigned char c) {
    return IsNameStart(c) || std::isdigit(c) || c == '-' || c == '.';
}

// `value` as an XML name without a colon: what an id must be. Characters beyond ASCII are
// taken as name characters, which all the letters are.
std::string AsName(std::string_view value) {
    std::string name;
    if (value.empty() || !IsNameStart(static_cast<unsigned char>(value.front()))) name = "_";
    for (char c : value) name += IsNameCharacter(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

bool IsName(std::string_view value) { return !value.empty() && AsName(value) == value; }

// MathML's classes: name characters, separated by white space.
bool IsNameTokens(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) {
        return IsAsciiSpace(c) || IsNameCharacter(static_cast<unsigned char>(c));
    });
}

// xml:lang's language tags: "en", "pt-BR".
bool IsLanguageTag(std::string_view value) {
    std::size_t partLength = 0;
    bool first = true;
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '-') {
            if (partLength == 0) return false;
            partLength = 0;
            first = false;
        } else if (std::isalpha(u) || (!first && std::isdigit(u))) {
            if (++partLength > 8) return false;
        } else {
            return false;
        }
    }
    return partLength > 0;
}

// A media type as "text/html": two tokens of printable ASCII without separators.
bool IsMediaType(std::string_view value) {
    const std::size_t slash = value.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == value.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto u = static_cast<unsigned char>(value[i]);
        if (i == slash) continue;
        if (u <= 0x20 || u >= 0x7F ||
            std::string_view("()<>@,;:\\\"/[]?=").find(value[i]) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A URL as a browser takes it (white space around it and tabs and line ends in it ignored),
// with what a URI cannot hold percent-encoded; characters beyond ASCII stay, as in an IRI.
std::string AsUri(std::string_view url) {
    url = Trimmed(url);
    std::string uri;
    bool inFragment = false;
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t' || c == '\n' || c == '\r') continue;
        const bool stray =
            (c == '%' && !(i + 2 < url.size() && IsHex(url[i + 1]) && IsHex(url[i + 2]))) ||
            (c == '#' && inFragment);
        if (c == '#') inFragment = true;
        if (u < 0x80 && (u <= 0x20 || u == 0x7F || stray ||
                         std::string_view("\"<>\\^`{|}[]").find(c) != std::string_view::npos)) {
            constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[u >> 4];
            uri += Hex[u & 15];
        } else {
            uri += c;
        }
    }
    return uri;
}

std::optional<std::string> LeadingDigitsOrNone(std::string_view value, std::size_t most) {
    std::string digits = LeadingDigits(value, most);
    if (digits.empty()) return std::nullopt;
    return digits;
}

// The value QTI 2.1 can hold for a browser's `value` of `name`; nothing when a browser would
// ignore the value too.
std::optional<std::string> AttributeValue(std::string_view name, std::string_view value) {
    if (name == "id") {
        if (Trimmed(value).empty()) return std::nullopt;
        return AsName(Trimmed(value));
    }
    if (name == "xml:lang") {
        if (value.empty() || IsLanguageTag(Trimmed(value))) return std::string(Trimmed(value));
        return std::nullopt;
    }
    if (name == "href" || name == "src" || name == "longdesc" || name == "cite") {
        return AsUri(value);
    }
    if (name == "rowspan") return LeadingDigitsOrNone(value, 65534);
    if (name == "colspan") return LeadingDigitsOrNone(value, 1000);
    if (name == "span") {
        auto span = LeadingDigitsOrNone(value, 1000);
        if (span && *span == "0") return std::nullopt;
        return span;
    }
    if (name == "width" || name == "height") {
        const std::string_view trimmed = Trimmed(value);
        std::string length = LeadingDigits(trimmed, 100000000);
        if (length.empty()) return std::nullopt;
        const std::size_t end = trimmed.find_first_not_of("+0123456789");
        if (end != std::string_view::npos && trimmed[end] == '%') length += '%';
        return length;
    }
    if (name == "scope") {
        std::string scope(Trimmed(value));
        for (char& c : scope) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (IsListedIn("row col rowgroup colgroup", scope)) return scope;
        return std::nullopt;
    }
    if (name == "headers") {
        if (IsName(Trimmed(value))) return std::string(Trimmed(value));
        return std::nullopt;
    }
    if (name == "type") {
        if (IsMediaType(Trimmed(value))) return std::string(Trimmed(value));
        return std::nullopt;
    }
    return std::string(value);
}

bool IsStructurePart(const HtmlNode& node, std::string_view parts) {
    return !node.isText && node.space == HtmlSpace::Html && IsListedIn(parts, node.name);
}

// The phrases of `nodes`, with the tags of their blocks left out.
HtmlNodes Phrases(HtmlNodes nodes) {
    HtmlNodes phrases;
    for (HtmlNode& node : nodes) {
        if (!IsBlock(node)) {
            phrases.push_back(std::move(node));
            continue;
        }
        HtmlNodes inner = Phrases(std::move(node.children));
        std::move(inner.begin(), inner.end(), std::back_inserter(phrases));
    }
    return phrases;
}

// A copy of `phrase` without its content or id, to go on inside a block that split it.
HtmlNode ContinuedPhrase(const HtmlNode& phrase, HtmlNodes children) {
    HtmlNode continued = HtmlNode::Element(phrase.name, std::move(children));
    continued.space = phrase.space;
    for (const HtmlAttribute& a : phrase.attributes) {
        if (a.name != "id") continued.attributes.push_back(a);
    }
    return continued;
}

std::size_t NodeCount(const HtmlNodes& nodes) {
    std::size_t count = nodes.size();
    for (const HtmlNode& node : nodes) count += NodeCount(node.children);
    return count;
}

class Repair {
public:
    Repair(HtmlReview& review, std::size_t mostPushes)
        : review_(review), mostPushes_(mostPushes) {}

    // Keeps what QTI 2.1's set holds, appending it to `into`.
    void keepSet(HtmlNodes& nodes, HtmlNodes& into);

    // The nodes that stand for `node` once its content fits the schema; more than one when a
    // block splits a phrase, none when nothing of a structure is left.
    HtmlNodes fit(HtmlNode node);
    HtmlNodes fitAll(HtmlNodes nodes);

    // Gives content of blocks and phrases its structure parts' structures.
    HtmlNodes groupParts(HtmlNodes nodes);

private:
    void keepElement(HtmlNode& node, const ElementRule& rule, HtmlNodes& into);
    HtmlNode keepMath(HtmlNode& node);
    void keepMathContent(HtmlNodes& nodes, bool holdsText, HtmlNodes& into);
    void dropTag(HtmlNode& node, HtmlNodes& into);

    HtmlNodes splitPhrase(HtmlNode phrase);
    HtmlNode pushInto(HtmlNode block, const HtmlNode& phrase);
    HtmlNodes fitTable(HtmlNode table);
    HtmlNodes wrapRuns(HtmlNodes nodes, std::string_view wanted, std::string_view wrapper);

    HtmlReview& review_;
    std::size_t pushes_ = 0;
    const std::size_t mostPushes_;
};

void Repair::dropTag(HtmlNode& node, HtmlNodes& into) {
    AddOnce(review_.droppedElements, node.name);
    keepSet(node.children, into);
}

void Repair::keepSet(HtmlNodes& nodes, HtmlNodes& into) {
    for (HtmlNode& node : nodes) {
        if (node.isText) {
            into.push_back(std::move(node));
        } else if (node.space == HtmlSpace::MathMl && node.name == "math") {
            into.push_back(keepMath(node));
        } else if (node.space == HtmlSpace::Svg) {
            // A drawing is no part of QTI 2.1's content: its text stays, its tags go.
            if (node.name == "svg") AddOnce(review_.droppedElements, node.name);
            keepSet(node.children, into);
        } else if (const ElementRule* rule = RuleFor(node)) {
            keepElement(node, *rule, into);
        } else {
            dropTag(node, into);
        }
    }
}

void Repair::keepElement(HtmlNode& node, const ElementRule& rule, HtmlNodes& into) {
    std::vector<HtmlAttribute> kept;
    const std::string of = " of <" + node.name + ">";
    for (HtmlAttribute& a : node.attributes) {
        std::string name = a.name == "lang" && !node.attribute("xml:lang") ? "xml:lang" : a.name;
        if (name != "id" && name != "class" && name != "xml:lang" &&
            !IsListedIn(rule.attributes, name)) {
            AddOnce(review_.droppedAttributes, a.name + of);
            continue;
        }
        if (auto value = AttributeValue(name, a.value)) kept.push_back({name, std::move(*value)});
    }
    node.attributes = std::move(kept);
    HtmlNodes children;
    keepSet(node.children, children);
    node.children = std::move(children);

    if (node.name == "img") {
        const HtmlAttribute* src = node.attribute("src");
        if (src == nullptr || src->value.empty()) {
            // A browser shows an image without a source as its text alternative.
            if (const HtmlAttribute* alt = node.attribute("alt"); alt && !alt->value.empty()) {
                into.push_back(HtmlNode::Text(alt->value));
            }
            return;
        }
        if (!node.attribute("alt")) node.attributes.push_back({"alt", ""});
    } else if (node.name == "a" && !node.attribute("href")) {
        // A link to nowhere is a phrase, as a browser shows it.
        node.name = "span";
        auto& attributes = node.attributes;
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                        [](const HtmlAttribute& a) { return a.name == "type"; }),
                         attributes.end());
    }
    into.push_back(std::move(node));
}

HtmlNode Repair::keepMath(HtmlNode& node) {
    const std::string_view* allowed = MathAttributesFor(node.name);
    std::vector<HtmlAttribute> kept;
    for (HtmlAttribute& a : node.attributes) {
        const bool fits = a.name == "id" || a.name == "class" || IsListedIn(*allowed, a.name);
        if (!fits) {
            AddOnce(review_.droppedAttributes, a.name + " of <" + node.name + ">");
        } else if (a.name == "id") {
            if (!Trimmed(a.value).empty()) kept.push_back({a.name, AsName(Trimmed(a.value))});
        } else if (a.name != "class" || IsNameTokens(a.value)) {
            kept.push_back(std::move(a));
        }
    }
    node.attributes = std::move(kept);
    HtmlNodes children;
    keepMathContent(node.children, IsListedIn(MathTokens, node.name), children);
    node.children = std::move(children);
    return std::move(node);
}

// MathML's content: its own elements, what browsers show of semantics (the first of its
// children), and text, which stands in tokens only.
void Repair::keepMathContent(HtmlNodes& nodes, bool holdsText, HtmlNodes& into) {
    for (HtmlNode& node : nodes) {
        if (node.isText) {
            if (holdsText || IsWhiteSpace(node)) {
                into.push_back(std::move(node));
            } else {
                HtmlNode text = HtmlNode::Element("mtext", {std::move(node)});
                text.space = HtmlSpace::MathMl;
                into.push_back(std::move(text));
            }
        } else if (node.space == HtmlSpace::MathMl && node.name == "semantics") {
            auto first = std::find_if(node.children.begin(), node.children.end(),
                                      [](const HtmlNode& n) { return !n.isText; });
            if (first != node.children.end()) {
                HtmlNodes shown{std::move(*first)};
                keepMathContent(shown, holdsText, into);
            }
        } else if (node.space == HtmlSpace::MathMl &&
                   (node.name == "annotation" || node.name == "annotation-xml")) {
            // Shown by no browser outside semantics either.
        } else if (node.space == HtmlSpace::MathMl && MathAttributesFor(node.name) &&
                   node.name != "math") {
            if (holdsText && node.name != "mglyph" && node.name != "malignmark") {
                // A token holds text and glyphs only.
                AddOnce(review_.droppedElements, node.name);
                keepMathContent(node.children, holdsText, into);
            } else {
                into.push_back(keepMath(node));
            }
        } else {
            AddOnce(review_.droppedElements, node.name);
            keepMathContent(node.children, holdsText, into);
        }
    }
}

HtmlNodes Repair::fitAll(HtmlNodes nodes) {
    HtmlNodes fitted;
    for (HtmlNode& node : nodes) {
        HtmlNodes these = fit(std::move(node));
        std::move(these.begin(), these.end(), std::back_inserter(fitted));
    }
    return fitted;
}

HtmlNodes Repair::fit(HtmlNode node) {
    if (node.isText || node.space == HtmlSpace::MathMl) return {std::move(node)};
    node.children = fitAll(std::move(node.children));
    const XhtmlKind kind = KindOf(node);
    const bool hasBlocks = std::any_of(node.children.begin(), node.children.end(), IsBlock);
    if (kind == XhtmlKind::Inline || kind == XhtmlKind::TextBlock) {
        if (!hasBlocks) return {std::move(node)};
        if (node.name == "caption" || node.name == "dt") {
            // They stand in their structure and cannot split: their blocks lose their tags.
            node.children = Phrases(std::move(node.children));
            return {std::move(node)};
        }
        return splitPhrase(std::move(node));
    }
    if (kind == XhtmlKind::FlowBlock) {
        node.children = groupParts(std::move(node.children));
        return {std::move(node)};
    }
    if (kind == XhtmlKind::QuoteBlock) {
        node.children = wrapRuns(groupParts(std::move(node.children)), "", "p");
        return {std::move(node)};
    }
    if (node.name == "ul" || node.name == "ol") {
        node.children = wrapRuns(std::move(node.children), "li", "li");
        return {std::move(node)};
    }
    if (node.name == "dl") {
        node.children = wrapRuns(std::move(node.children), "dt dd", "dd");
        return {std::move(node)};
    }
    if (node.name == "table") return fitTable(std::move(node));
    if (node.name == "tr") {
        node.children = wrapRuns(std::move(node.children), "td th", "td");
        auto& cells = node.children;
        cells.erase(std::remove_if(cells.begin(), cells.end(), IsWhiteSpace), cells.end());
        if (cells.empty()) return {};
        return {std::move(node)};
    }
    if (node.name == "thead" || node.name == "tbody" || node.name == "tfoot" ||
        node.name == "colgroup") {
        const std::string_view part = node.name == "colgroup" ? "col" : "tr";
        auto& rows = node.children;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [part](const HtmlNode& n) { return !IsStructurePart(n, part); }),
                   rows.end());
        if (rows.empty() && node.name != "colgroup") return {};
        return {std::move(node)};
    }
    return {std::move(node)};
}

// A phrase, or a block of phrases, with blocks in it: each run of phrases stays in a copy of
// it (the first with its id), and each block stands between them, the phrase going on inside.
HtmlNodes Repair::splitPhrase(HtmlNode phrase) {
    HtmlNodes split;
    HtmlNodes run;
    bool first = true;
    auto endRun = [&]() {
        if (run.empty()) return;
        if (std::all_of(run.begin(), run.end(), IsWhiteSpace)) {
            std::move(run.begin(), run.end(), std::back_inserter(split));
        } else if (first) {
            HtmlNode part = ContinuedPhrase(phrase, std::move(run));
            part.attributes = phrase.attributes;
            split.push_back(std::move(part));
            first = false;
        } else {
            split.push_back(ContinuedPhrase(phrase, std::move(run)));
        }
        run.clear();
    };
    for (HtmlNode& child : phrase.children) {
        if (!IsBlock(child)) {
            run.push_back(std::move(child));
            continue;
        }
        endRun();
        split.push_back(pushInto(std::move(child), phrase));
    }
    endRun();
    return split;
}

// `block`, split out of `phrase`, with the phrase around its content, as a browser styles it.
// A block of phrases goes into a block of blocks, not into another block of phrases.
HtmlNode Repair::pushInto(HtmlNode block, const HtmlNode& phrase) {
    // Phrases nested deep around large blocks would go into every part of them, over and
    // over: past a few copies for each node of the text, blocks go on without the phrase.
    if (pushes_ >= mostPushes_) return block;
    ++pushes_;
    const XhtmlKind kind = KindOf(block);
    const bool phraseIsBlock = KindOf(phrase) == XhtmlKind::TextBlock;
    if (kind == XhtmlKind::FlowBlock || (kind == XhtmlKind::TextBlock && !phraseIsBlock)) {
        // The content fits already: only its blocks, if any, split the phrase again.
        const bool holdsBlocks = std::any_of(block.children.begin(), block.children.end(), IsBlock);
        HtmlNode inner = ContinuedPhrase(phrase, std::move(block.children));
        block.children.clear();
        if (holdsBlocks) {
            block.children = splitPhrase(std::move(inner));
        } else {
            block.children.push_back(std::move(inner));
        }
        if (kind == XhtmlKind::FlowBlock) block.children = groupParts(std::move(block.children));
        return block;
    }
    if (kind == XhtmlKind::QuoteBlock || kind == XhtmlKind::Structure) {
        for (HtmlNode& child : block.children) {
            if (!child.isText && child.space == HtmlSpace::Html) {
                child = pushInto(std::move(child), phrase);
            }
        }
    }
    return block;
}

// A table's parts in the schema's order: a caption, columns, a head, a foot, then bodies. A
// second head or foot, which browsers show where it stands, is a body; a second caption is
// a row of its own. A table without rows shows its caption only.
HtmlNodes Repair::fitTable(HtmlNode table) {
    HtmlNodes caption, columns, head, foot, bodies;
    for (HtmlNode& part : table.children) {
        if (part.isText) continue;
        if (part.name == "caption") {
            if (caption.empty()) {
                caption.push_back(std::move(part));
            } else {
                HtmlNode cell = HtmlNode::Element("td", std::move(part.children));
                HtmlNode row = HtmlNode::Element("tr", {std::move(cell)});
                bodies.push_back(HtmlNode::Element("tbody", {std::move(row)}));
            }
        } else if (part.name == "colgroup") {
            columns.push_back(std::move(part));
        } else if (part.name == "thead" && head.empty()) {
            head.push_back(std::move(part));
        } else if (part.name == "tfoot" && foot.empty()) {
            foot.push_back(std::move(part));
        } else if (IsStructurePart(part, "thead tbody tfoot")) {
            part.name = "tbody";
            bodies.push_back(std::move(part));
        }
    }
    if (bodies.empty() && !foot.empty()) {
        foot.front().name = "tbody";
        bodies = std::move(foot);
        foot.clear();
    }
    if (bodies.empty() && !head.empty()) {
        head.front().name = "tbody";
        bodies = std::move(head);
        head.clear();
    }
    if (bodies.empty()) {
        if (caption.empty()) return {};
        HtmlNode shown = HtmlNode::Element("div", std::move(caption.front().children));
        return {std::move(shown)};
    }
    table.children.clear();
    for (HtmlNodes* part : {&caption, &columns, &head, &foot, &bodies}) {
        std::move(part->begin(), part->end(), std::back_inserter(table.children));
    }
    return {std::move(table)};
}

// Puts each run of `nodes` that is not one of `wanted` (white space aside) into a `wrapper`;
// `wanted` empty takes the blocks as wanted.
HtmlNodes Repair::wrapRuns(HtmlNodes nodes, std::string_view wanted, std::string_view wrapper) {
    HtmlNodes wrapped;
    HtmlNodes run;
    auto endRun = [&]() {
        if (run.empty()) return;
        if (std::all_of(run.begin(), run.end(), IsWhiteSpace)) {
            std::move(run.begin(), run.end(), std::back_inserter(wrapped));
        } else {
            HtmlNodes fitted = fit(HtmlNode::Element(std::string(wrapper), std::move(run)));
            std::move(fitted.begin(), fitted.end(), std::back_inserter(wrapped));
        }
        run.clear();
    };
    for (HtmlNode& node : nodes) {
        const bool fits = wanted.empty() ? IsBlock(node) : IsStructurePart(node, wanted);
        if (fits) {
            endRun();
            wrapped.push_back(std::move(node));
        } else {
            run.push_back(std::move(node));
        }
    }
    endRun();
    return wrapped;
}

// List items outside a list go into one, terms and definitions outside a dl into one.
HtmlNodes Repair::groupParts(HtmlNodes nodes) {
    HtmlNodes grouped;
    for (std::size_t i = 0; i < nodes.size();) {
        const bool item = IsStructurePart(nodes[i], "li");
        const bool term = IsStructurePart(nodes[i], "dt dd");
        if (!item && !term) {
            grouped.push_back(std::move(nodes[i++]));
            continue;
        }
        const std::string_view parts = item ? "li" : "dt dd";
        HtmlNode list = HtmlNode::Element(item ? "ul" : "dl");
        // White space between the parts stays in the list; after the last one it goes on.
        std::size_t end = i;
        for (std::size_t j = i; j < nodes.size(); ++j) {
            if (IsStructurePart(nodes[j], parts)) {
                end = j + 1;
            } else if (!IsWhiteSpace(nodes[j])) {
                break;
            }
        }
        for (; i < end; ++i) list.children.push_back(std::move(nodes[i]));
        grouped.push_back(std::move(list));
    }
    return grouped;
}

}  // namespace

XhtmlKind KindOf(const HtmlNode& element) {
    if (element.space == HtmlSpace::MathMl) return XhtmlKind::Inline;
    const ElementRule* rule = RuleFor(element);
    return rule != nullptr ? rule->kind : XhtmlKind::Inline;
}

bool IsBlock(const HtmlNode& node) { return !node.isText && KindOf(node) != XhtmlKind::Inline; }

HtmlNodes RepairForQti21(HtmlNodes nodes, HtmlReview& review) {
    Repair repair(review, 1000 + 4 * NodeCount(nodes));
    HtmlNodes kept;
    repair.keepSet(nodes, kept);
    return repair.groupParts(repair.fitAll(std::move(kept)));
}

}  // namespace corvella
