#include "quiz/formats/qti/xhtml_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "quiz/formats/qti/xhtml_repair.h"
#include "quiz/formats/text_escaping.h"

namespace corvella {

namespace {

constexpr std::string_view MathNamespace = "http://www.w3.org/1998/Math/MathML";

bool IsVoid(const HtmlNode& element) {
    return element.space == HtmlSpace::Html && (element.name == "br" || element.name == "img" ||
                                                element.name == "hr" || element.name == "col");
}

void GiveUniqueIds(HtmlNodes& nodes, ItemIds& ids) {
    for (HtmlNode& node : nodes) {
        if (node.isText) continue;
        for (HtmlAttribute& a : node.attributes) {
            if (a.name != "id") continue;
            std::string id = a.value;
            for (int n = 2; ids.count(id) != 0; ++n) id = a.value + "-" + std::to_string(n);
            ids.insert(id);
            a.value = std::move(id);
        }
        GiveUniqueIds(node.children, ids);
    }
}

class XhtmlWriter {
public:
    explicit XhtmlWriter(std::string& xhtml)
        : out_([&xhtml](std::string_view piece) { xhtml.append(piece); }), xhtml_(xhtml) {}

    void write(const HtmlNodes& nodes, bool inMath) {
        for (const HtmlNode& node : nodes) {
            if (node.isText) {
                WriteEscapedXml(out_, node.text, XmlPlace::Text);
                continue;
            }
            const bool opensMath = !inMath && node.space == HtmlSpace::MathMl;
            xhtml_ += '<';
            xhtml_ += node.name;
            if (opensMath) {
                xhtml_ += " xmlns=\"";
                xhtml_ += MathNamespace;
                xhtml_ += '"';
            }
            for (const HtmlAttribute& a : node.attributes) {
                xhtml_ += ' ';
                xhtml_ += a.name;
                xhtml_ += "=\"";
                WriteEscapedXml(out_, a.value, XmlPlace::Attribute);
                xhtml_ += '"';
            }
            if (IsVoid(node) || (node.space == HtmlSpace::MathMl && node.children.empty())) {
                xhtml_ += "/>";
                continue;
            }
            xhtml_ += '>';
            write(node.children, inMath || opensMath);
            xhtml_ += "</";
            xhtml_ += node.name;
            xhtml_ += '>';
        }
    }

private:
    XmlOutput out_;
    std::string& xhtml_;
};

}  // namespace

Qti21Text AsQti21Xhtml(HtmlNodes nodes, ItemIds& ids, HtmlReview& review) {
    HtmlNodes repaired = RepairForQti21(std::move(nodes), review);
    GiveUniqueIds(repaired, ids);
    Qti21Text text;
    text.hasBlocks = std::any_of(repaired.begin(), repaired.end(), IsBlock);
    XhtmlWriter(text.xhtml).write(repaired, false);
    return text;
}

}  // namespace corvella
