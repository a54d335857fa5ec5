#pragma once

#include <string>
#include <unordered_set>

#include "quiz/formats/qti/html_tree.h"

namespace corvella {

// The ids the texts of one item hold, so that each is given once.
using ItemIds = std::unordered_set<std::string>;

// A text of the quiz as a QTI 2.1 item holds it.
struct Qti21Text {
    std::string xhtml;
    bool hasBlocks = false;  // it holds a block, which no prompt's phrases can
};

// `nodes` (read by HtmlReader, cleaned by RemoveWhatRuns) repaired by RepairForQti21 and written
// as well-formed XHTML: names in lower case, every element closed, every attribute quoted,
// MathML in its own namespace. An id that `ids` holds already gets "-2", "-3" and so on, as the
// schema wants each once in an item.
Qti21Text AsQti21Xhtml(HtmlNodes nodes, ItemIds& ids, HtmlReview& review);

}  // namespace corvella
