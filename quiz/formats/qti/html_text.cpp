#include "quiz/formats/qti/html_text.h"

#include <string_view>

namespace corvella {

namespace {

// HTML's elements without content or end tag.
constexpr std::string_view VoidElements =
    " area base br col embed hr img input link meta param source track wbr ";

// Elements whose content HTML reads as plain text: written as their content, so that the
// platform reads its references as references.
constexpr std::string_view RawTextElements = " noembed noframes noscript plaintext xmp ";

bool Names(std::string_view list, const std::string& name) {
    return list.find(" " + name + " ") != std::string_view::npos;
}

void Escape(std::string& html, std::string_view text, bool inAttribute) {
    for (char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += inAttribute ? "&quot;" : "\"";
                break;
            default:
                html += c;
        }
    }
}

void WriteText(std::string& html, const HtmlNodes& nodes) {
    for (const HtmlNode& node : nodes) {
        if (node.isText) {
            Escape(html, node.text, false);
        } else {
            WriteText(html, node.children);
        }
    }
}

void Write(std::string& html, const HtmlNodes& nodes, HtmlReview& review) {
    for (const HtmlNode& node : nodes) {
        if (node.isText) {
            Escape(html, node.text, false);
            continue;
        }
        if (node.space == HtmlSpace::MathMl) {
            review.mathAsText = true;
            WriteText(html, node.children);
            continue;
        }
        if (node.space == HtmlSpace::Html && Names(RawTextElements, node.name)) {
            Write(html, node.children, review);
            continue;
        }
        html += '<';
        html += node.name;
        for (const HtmlAttribute& a : node.attributes) {
            html += ' ';
            html += a.name;
            html += "=\"";
            Escape(html, a.value, true);
            html += '"';
        }
        html += '>';
        if (node.space == HtmlSpace::Html && Names(VoidElements, node.name)) continue;
        Write(html, node.children, review);
        html += "</";
        html += node.name;
        html += '>';
    }
}

}  // namespace

std::string AsQti12Html(const HtmlNodes& nodes, HtmlReview& review) {
    std::string html;
    Write(html, nodes, review);
    return html;
}

}  // namespace corvella
