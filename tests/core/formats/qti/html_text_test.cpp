#include "quiz/formats/qti/html_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/formats/qti/html_safety.h"

namespace corvella {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Converted {
    std::string html;
    HtmlReview review;
};

// A text read, cleaned and written back as a QTI 1.2 package carries it.
Converted AsQti12(const std::string& html) {
    HtmlReader reader;
    Converted converted;
    HtmlNodes nodes = reader.read(html, converted.review);
    RemoveWhatRuns(nodes, converted.review);
    converted.html = AsQti12Html(nodes, converted.review);
    return converted;
}

struct HtmlCase {
    const char* name;
    std::string typed;
    std::string written;
};

class HtmlForQti12 : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlForQti12, IsWrittenAsABrowserReadsIt) {
    const Converted converted = AsQti12(GetParam().typed);
    EXPECT_EQ(converted.html, GetParam().written);
    EXPECT_FALSE(converted.review.mathAsText);
}

INSTANTIATE_TEST_SUITE_P(
    HtmlText, HtmlForQti12,
    ::testing::Values(
        HtmlCase{"EveryElementAndAttributeAsRead", "<P STYLE='color:red'>a<u>b</u><font size=2>c",
                 "<p style=\"color:red\">a<u>b</u><font size=\"2\">c</font></p>"},
        HtmlCase{"EmptyElementsWithoutEndTags", "a<br>b<img src=x.png>",
                 "a<br>b<img src=\"x.png\">"},
        HtmlCase{"ReferencesDecoded", "&#128;&check; &lt;b&gt; AT&T &amp",
                 "€✓ &lt;b&gt; AT&amp;T &amp;"},
        HtmlCase{"QuotesEscapedInAttributesOnly", "<span title='say \"hi\"'>\"hi\"</span>",
                 "<span title=\"say &quot;hi&quot;\">\"hi\"</span>"},
        HtmlCase{"TextElementsAsTheirText", "<xmp><b>&amp;</xmp>", "&lt;b&gt;&amp;amp;"},
        HtmlCase{"ACommentLeftOut", "a<!-- b -->c", "ac"}),
    [](const ::testing::TestParamInfo<HtmlCase>& info) { return std::string(info.param.name); });

TEST(HtmlText, WritesMathMlAsItsText) {
    const Converted converted = AsQti12("x<math><mi>a</mi><mo>+</mo><mn>1</mn></math>!");
    EXPECT_EQ(converted.html, "xa+1!");
    EXPECT_TRUE(converted.review.mathAsText);
}

struct RemovalCase {
    const char* name;
    std::string html;
    std::string kept;
    std::vector<std::string> removed;
};

class WhatRuns : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(WhatRuns, IsLeftOutAndNamed) {
    const Converted converted = AsQti12(GetParam().html);
    EXPECT_EQ(converted.html, GetParam().kept);
    EXPECT_EQ(converted.review.removed, GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    HtmlSafety, WhatRuns,
    ::testing::Values(
        RemovalCase{"Script", "x<SCRIPT>alert(1)</SCRIPT>y", "xy", {"a <script> element"}},
        RemovalCase{"Style", "<style>p { display: none }</style>x", "x", {"a <style> element"}},
        RemovalCase{"EmbeddedPage",
                    "<iframe src=\"https://example.org\">t</iframe>",
                    "",
                    {"a <iframe> element"}},
        RemovalCase{"PlugIn", "<object data=\"x.swf\"></object>", "", {"a <object> element"}},
        RemovalCase{
            "Refresh", "<meta http-equiv=refresh content=\"0;url=x\">", "", {"a <meta> element"}},
        RemovalCase{"ScriptInADrawing",
                    "<svg><script>go()</script></svg>",
                    "<svg></svg>",
                    {"a <script> element"}},
        RemovalCase{
            "EventAttributes",
            "<b onclick=\"go()\" ONMOUSEOVER=go() class=k>x</b>",
            "<b class=\"k\">x</b>",
            {"the event attribute onclick of <b>", "the event attribute onmouseover of <b>"}},
        RemovalCase{"ScriptUrl",
                    "<a href=\"javascript:go()\">x</a>",
                    "<a>x</a>",
                    {"a script URL in href of <a>"}},
        RemovalCase{"ScriptUrlInDisguise",
                    "<a href=\" JaVa&#9;ScRiPt:go()\">x</a>",
                    "<a>x</a>",
                    {"a script URL in href of <a>"}},
        RemovalCase{"ScriptUrlOfADrawingsLink",
                    "<svg><a xlink:href=\"javascript:go()\"/></svg>",
                    "<svg><a></a></svg>",
                    {"a script URL in xlink:href of <a>"}},
        RemovalCase{"DataUrlOfALink",
                    "<a href=\"data:text/html;base64,PHNjcmlwdD4=\">x</a>",
                    "<a>x</a>",
                    {"a data: URL in href of <a>"}},
        RemovalCase{"DataUrlOfADrawing",
                    "<img src=\"data:image/svg+xml,<svg/>\">",
                    "<img>",
                    {"a data: URL in src of <img>"}},
        RemovalCase{"DataUrlInASourceSet",
                    "<img src=a.png srcset=\"b.png 1x, data:text/html,x 2x\">",
                    "<img src=\"a.png\">",
                    {"a data: URL in srcset of <img>"}},
        RemovalCase{"RasterImagesStay",
                    "<img src=\"DATA:Image/PNG;base64,iVBO\" "
                    "srcset=\"data:image/webp;base64,UklG 1x, c.png 2x\">",
                    "<img src=\"DATA:Image/PNG;base64,iVBO\" "
                    "srcset=\"data:image/webp;base64,UklG 1x, c.png 2x\">",
                    {}},
        RemovalCase{"TheWordJavascriptInText",
                    "<img src=a.png alt=\"javascript: the language\"> javascript:x",
                    "<img src=\"a.png\" alt=\"javascript: the language\"> javascript:x",
                    {}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
