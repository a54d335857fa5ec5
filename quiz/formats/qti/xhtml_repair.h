#pragma once

#include "quiz/formats/qti/html_tree.h"

namespace corvella {

// How a QTI 2.1 item holds an element of its XHTML.
enum class XhtmlKind {
    Inline,      // a phrase (b, span, a) or an inline object (img, br, math)
    TextBlock,   // a block of phrases: p, pre, h1 to h6, address
    FlowBlock,   // a block of blocks and phrases: div, li, dd, td, th
    QuoteBlock,  // blocks only: blockquote
    Structure,   // holds given parts only: ul, ol, dl, table and its parts
    Rule,        // a block with no content: hr
};

// The kind of an element of QTI 2.1's set, written by RepairForQti21.
XhtmlKind KindOf(const HtmlNode& element);

// Whether `node` stands as a block, where a prompt's phrases cannot.
bool IsBlock(const HtmlNode& node);

// Makes `nodes` (read by HtmlReader, cleaned by RemoveWhatRuns) content that IMS's QTI 2.1
// schema accepts as a choice's or an item body's, keeping what a browser shows:
// - elements outside QTI 2.1's set lose their tags and keep their content, attributes outside it
//   are left out (both listed in `review`); MathML 2's elements stay in their namespace;
// - values are written as a browser reads them ("2px" as a width is 2), or left out when a
//   browser would ignore them; an img gets alt="" when it has none (a browser, and a screen
//   reader, take it as decorative), a link without href is a span;
// - a block inside a phrase splits the phrase around it, and the phrase goes on inside the
//   block; list items outside a list are put in one, terms and definitions in a dl; text in a
//   blockquote is put in paragraphs; a table's parts come in the schema's order, and a table,
//   section or row without rows or cells is left out.
HtmlNodes RepairForQti21(HtmlNodes nodes, HtmlReview& review);

}  // namespace corvella
