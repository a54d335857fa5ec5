#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/qti/parse_arena.h"

namespace corvella {

// The namespace an element of a quiz text stands in, as HTML's parser places it.
enum class HtmlSpace { Html, MathMl, Svg };

struct HtmlAttribute {
    std::string name;  // in lower case, as HTML reads it; "xlink:href" for XLink's
    std::string value;
};

// An element or a text of a quiz text, as a browser's document holds it. Comments are left out.
struct HtmlNode {
    bool isText = false;
    std::string name;  // an element's name: lower case, foreign names as HTML adjusts them
    HtmlSpace space = HtmlSpace::Html;
    std::vector<HtmlAttribute> attributes;
    std::string text;  // a text's characters, every reference decoded
    std::vector<HtmlNode> children;

    static HtmlNode Text(std::string text);
    static HtmlNode Element(std::string name, std::vector<HtmlNode> children = {});
    const HtmlAttribute* attribute(std::string_view wanted) const;
};

using HtmlNodes = std::vector<HtmlNode>;

// What reading and repairing a quiz text found that changes what a reader sees, each named once
// in the order it comes. Repairs that change nothing a browser shows are not listed.
struct HtmlReview {
    // Numeric references, as typed ("&#1;"), to characters XML cannot hold; read as U+FFFD.
    std::vector<std::string> badReferences;
    // What a learning platform strips and the package leaves out: "a <script> element", "the
    // event attribute onclick of <b>", "a script URL in href of <a>", "a data: URL in href of <a>".
    std::vector<std::string> removed;
    // Elements whose tags a format cannot hold, written as their content: "u".
    std::vector<std::string> droppedElements;
    // Attributes a format cannot hold, left out: "style of <p>".
    std::vector<std::string> droppedAttributes;
    // MathML written as its text.
    bool mathAsText = false;
};

// How deep, at most, the elements of `html` can nest: the start tags not yet ended, counted as
// the text goes, but for the elements that have no end tag or that the next of their kind ends
// (br, p, li, td, ...). HTML's parser takes time growing with the square of the depth, so a text
// nesting deeper than DeepestHtmlNesting is not read.
std::size_t HtmlNestingBound(std::string_view html);
inline constexpr std::size_t DeepestHtmlNesting = 10000;

// Adds `item` to `list` unless it is there already.
void AddOnce(std::vector<std::string>& list, std::string item);

// Reads quiz texts the way a browser reads the content of a page's body, by HTML's own parsing
// algorithm (gumbo): it decodes HTML's whole table of named references, their legacy forms
// without ";", and numeric references 128 to 159 through Windows-1252; it places misnested
// and unclosed tags, rows outside a tbody and foreign content as browsers do. One reader reads
// the texts of a package one after another in the same memory, which it takes back after each.
class HtmlReader {
public:
    // The nodes of `html`, a UTF-8 text. A numeric reference to a character XML cannot hold is
    // read as U+FFFD and listed in `review`.
    HtmlNodes read(std::string_view html, HtmlReview& review);

private:
    ParseArena memory_;
};

}  // namespace corvella
