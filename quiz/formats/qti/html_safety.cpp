#include "quiz/formats/qti/html_safety.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

namespace corvella {

namespace {

// The elements that run a script or load a style, a page or a plug-in.
constexpr std::string_view RunningElements[] = {
    "applet", "base", "embed",  "frame",  "frameset", "iframe",
    "link",   "meta", "object", "script", "style",
};

// The attributes whose value a browser follows or loads as a URL; srcset holds a list of them.
constexpr std::string_view UrlAttributes[] = {
    "action",   "background", "cite",   "codebase", "data",   "dynsrc", "formaction", "href",
    "longdesc", "lowsrc",     "poster", "src",      "srcset", "usemap", "xlink:href",
};

// The image types a data: URL may carry as an img's source: raster images, which hold no script.
constexpr std::string_view RasterImages[] = {
    "image/apng", "image/avif", "image/bmp", "image/gif",
    "image/jpeg", "image/jpg",  "image/png", "image/webp",
};

template <std::size_t N>
bool IsOneOf(const std::string_view (&list)[N], std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// The scheme of `url` in lower case, as a browser reads it: it ignores the white space and
// control characters around a URL and the tabs and line ends inside it. Empty when there is none.
std::string SchemeOf(std::string_view url) {
    std::string scheme;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20) continue;
        if (c == ':') return scheme;
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return {};
}

// What is after a data: URL's "data:", in lower case and without white space.
std::string DataType(std::string_view url) {
    std::string type;
    bool pastScheme = false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20) continue;
        if (pastScheme) {
            if (c == ';' || c == ',') break;
            type += static_cast<char>(std::tolower(u));
        } else if (c == ':') {
            pastScheme = true;
        }
    }
    return type;
}

// Why `url`, the value of `attribute` of `element`, may not stay; empty when it may.
std::string_view UrlProblem(std::string_view element, std::string_view attribute,
                            std::string_view url) {
    const std::string scheme = SchemeOf(url);
    if (scheme == "javascript" || scheme == "vbscript") return "a script URL";
    if (scheme != "data") return {};
    const bool image = element == "img" && (attribute == "src" || attribute == "srcset");
    return image && IsOneOf(RasterImages, DataType(url)) ? std::string_view() : "a data: URL";
}

// The first problem of the URLs of a srcset, a list of "URL width" separated by commas.
std::string_view SrcsetProblem(std::string_view element, std::string_view list) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view candidate = list.substr(0, comma);
        // A data: URL holds commas of its own: it runs to the next white space.
        if (SchemeOf(candidate) == "data") {
            const std::size_t space = list.find_first_of(" \t\n\r\f", list.find(':'));
            candidate = list.substr(0, space);
            if (const std::string_view problem = UrlProblem(element, "srcset", candidate);
                !problem.empty()) {
                return problem;
            }
            if (space == std::string_view::npos) break;
            list.remove_prefix(space);
            const std::size_t next = list.find(',');
            if (next == std::string_view::npos) break;
            list.remove_prefix(next + 1);
            continue;
        }
        if (const std::string_view problem = UrlProblem(element, "srcset", candidate);
            !problem.empty()) {
            return problem;
        }
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return {};
}

void CleanAttributes(HtmlNode& element, HtmlReview& review) {
    const std::string of = " of <" + element.name + ">";
    auto removed = [&](const HtmlAttribute& a) {
        if (a.name.size() > 2 && a.name.compare(0, 2, "on") == 0) {
            AddOnce(review.removed, "the event attribute " + a.name + of);
            return true;
        }
        if (!IsOneOf(UrlAttributes, a.name)) return false;
        const std::string_view problem = a.name == "srcset"
                                             ? SrcsetProblem(element.name, a.value)
                                             : UrlProblem(element.name, a.name, a.value);
        if (problem.empty()) return false;
        AddOnce(review.removed, std::string(problem) + " in " + a.name + of);
        return true;
    };
    auto& attributes = element.attributes;
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(), removed),
                     attributes.end());
}

}  // namespace

void RemoveWhatRuns(HtmlNodes& nodes, HtmlReview& review) {
    auto runs = [&review](const HtmlNode& node) {
        if (node.isText || !IsOneOf(RunningElements, node.name)) return false;
        AddOnce(review.removed, "a <" + node.name + "> element");
        return true;
    };
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), runs), nodes.end());
    for (HtmlNode& node : nodes) {
        if (node.isText) continue;
        CleanAttributes(node, review);
        RemoveWhatRuns(node.children, review);
    }
}

}  // namespace corvella
