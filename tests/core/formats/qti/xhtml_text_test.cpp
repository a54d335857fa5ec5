#include "quiz/formats/qti/xhtml_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Xhtml(const std::string& html) {
    std::string xhtml;
    WriteAsXhtml(html, [&xhtml](std::string_view piece) { xhtml.append(piece); });
    return xhtml;
}

struct XhtmlCase {
    const char* name;
    std::string html;
    std::string xhtml;
    bool hasBlocks;
};

class HtmlAsXhtml : public ::testing::TestWithParam<XhtmlCase> {};

TEST_P(HtmlAsXhtml, IsWrittenWellFormed) {
    const XhtmlCase& c = GetParam();
    EXPECT_EQ(Xhtml(c.html), c.xhtml);
    EXPECT_EQ(ReviewAsXhtml(c.html).hasBlocks, c.hasBlocks);
}

INSTANTIATE_TEST_SUITE_P(
    XhtmlText, HtmlAsXhtml,
    ::testing::Values(
        XhtmlCase{"PlainTextStaysAsTyped", "Which one?  Two spaces.", "Which one?  Two spaces.",
                  false},
        XhtmlCase{"NamedEntitiesBecomeCharacters", "caf&eacute; &amp; cr&egrave;me&nbsp;!",
                  "café &amp; crème\u00a0!", false},
        XhtmlCase{"EscapedMarkupStaysEscaped", "&lt;b&gt; is bold", "&lt;b&gt; is bold", false},
        XhtmlCase{"AStrayLessThanIsEscaped", "a < b and c > d", "a &lt; b and c &gt; d", false},
        XhtmlCase{"AnUnknownEntityIsText", "&foo; and AT&T", "&amp;foo; and AT&amp;T", false},
        XhtmlCase{"UpperCaseNamesAreLowered", "<I>it</I> <B CLASS=k>bold</B>",
                  "<i>it</i> <b class=\"k\">bold</b>", false},
        XhtmlCase{"EmptyElementsAreClosed", "one<br>two<BR/>three<hr>",
                  "one<br/>two<br/>three<hr/>", true},
        XhtmlCase{"AnImageKeepsItsSourceAndText", "<img src=\"a.png\" alt=\"A &amp; B\">",
                  "<img src=\"a.png\" alt=\"A &amp; B\"/>", false},
        XhtmlCase{"UnclosedParagraphsAreClosed", "<P>one<P>two",
                  "<p>one</p><p>two</p>", true},
        XhtmlCase{"MisnestedTagsAreMadeNested", "<b>bold<i>both</b>after",
                  "<b>bold<i>both</i></b>after", false},
        XhtmlCase{"AnUnfinishedListIsFinished", "<ul><li>one<li>two", "<ul><li>one</li><li>two</li></ul>",
                  true},
        XhtmlCase{"ElementsOpenWhereTheTextEndsInATagAreClosed", "&amp; <b><i>x<",
                  "&amp; <b><i>x</i></b>", false},
        XhtmlCase{"AParagraphOpenWhereTheTextEndsInATagIsClosed", "<p>x<!", "<p>x</p>", true},
        XhtmlCase{"ATableGetsItsRowsClosed", "<table><tr><td>x</table>",
                  "<table><tr><td>x</td></tr></table>", true},
        XhtmlCase{"AnElementOutsideTheSetKeepsItsText", "<u>under</u> <font color=red>red</font>",
                  "under red", false},
        XhtmlCase{"ALostTagKeepsTheTagsInsideIt", "<center><b>bold</b></center>", "<b>bold</b>",
                  false},
        XhtmlCase{"AnAttributeOutsideTheSetIsLeftOut", "<p style=\"color:red\" id=\"x\">p</p>",
                  "<p id=\"x\">p</p>", true},
        XhtmlCase{"LangBecomesXmlLang", "<span lang=\"fr\">oui</span>",
                  "<span xml:lang=\"fr\">oui</span>", false},
        XhtmlCase{"AnAttributeValueIsEscaped", "<a href='a?x=1&y=\"2\"'>l</a>",
                  "<a href=\"a?x=1&amp;y=&quot;2&quot;\">l</a>", false},
        XhtmlCase{"ACommentIsLeftOut", "a<!-- note -->b", "ab", false},
        XhtmlCase{"AScriptIsLeftOutWithItsContent", "a<script>alert(1)</script>b", "ab", false},
        XhtmlCase{"ATypedBodyTagIsNoElement", "<body>text</body>", "text", false},
        XhtmlCase{"AMetaCharsetDoesNotChangeTheReading", "<meta charset=\"latin1\">é", "é",
                  false}),
    [](const ::testing::TestParamInfo<XhtmlCase>& info) { return std::string(info.param.name); });

TEST(XhtmlText, NamesEachLostTagAndAttributeOnceInTheOrderTheyCome) {
    const XhtmlReview review =
        ReviewAsXhtml("<u>a</u><font color=red>b</font><u>c</u><p align=center style=x>d</p>"
                      "<p align=left>e</p>");
    EXPECT_THAT(review.droppedElements, ElementsAre("u", "font"));
    EXPECT_THAT(review.droppedAttributes, ElementsAre("align of <p>", "style of <p>"));
    EXPECT_THAT(review.refused, IsEmpty());
}

struct RefusalCase {
    const char* name;
    std::string html;
    std::string refused;
};

class RunningContent : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RunningContent, IsRefused) {
    EXPECT_THAT(ReviewAsXhtml(GetParam().html).refused, ElementsAre(GetParam().refused));
}

INSTANTIATE_TEST_SUITE_P(
    XhtmlText, RunningContent,
    ::testing::Values(
        RefusalCase{"Script", "x<SCRIPT>alert(1)</SCRIPT>", "a <script> element"},
        RefusalCase{"Style", "<style>p { display: none }</style>x", "a <style> element"},
        RefusalCase{"EmbeddedPage", "<iframe src=\"https://example.org\"></iframe>",
                    "a <iframe> element"},
        RefusalCase{"PlugIn", "<object data=\"x.swf\"></object>", "a <object> element"},
        RefusalCase{"Refresh", "<meta http-equiv=refresh content=\"0;url=x\">", "a <meta> element"},
        RefusalCase{"EventAttribute", "<b onclick=\"go()\">x</b>",
                    "the event attribute onclick of <b>"},
        RefusalCase{"EventAttributeOnALostTag", "<font onmouseover=\"go()\">x</font>",
                    "the event attribute onmouseover of <font>"},
        RefusalCase{"ScriptUrl", "<a href=\"javascript:go()\">x</a>", "a script URL in href of <a>"},
        RefusalCase{"ScriptUrlInDisguise", "<a href=\" JaVa\tScRiPt:go()\">x</a>",
                    "a script URL in href of <a>"},
        RefusalCase{"ScriptUrlOfAnImage", "<img src=\"vbscript:go()\">",
                    "a script URL in src of <img>"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(XhtmlText, ReadsTheWordJavascriptInTextAsText) {
    EXPECT_THAT(ReviewAsXhtml("<img src=a.png alt=\"javascript: the language\"> javascript:x")
                    .refused,
                IsEmpty());
}

// The parser reads a long text in pieces; an entity, a tag or a character across the edge of
// a piece must come out whole.
TEST(XhtmlText, ReadsATextLongerThanOnePieceWhole) {
    std::string html;
    std::string xhtml;
    for (int i = 0; html.size() < 300000; ++i) {
        html += "<B>caf&eacute;</B> é&lt;" + std::to_string(i) + " ";
        xhtml += "<b>café</b> é&lt;" + std::to_string(i) + " ";
    }
    EXPECT_EQ(Xhtml(html), xhtml);
}

}  // namespace
}  // namespace corvella
