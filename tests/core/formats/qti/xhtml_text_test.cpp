#include "quiz/formats/qti/xhtml_text.h"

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
    Qti21Text text;
    HtmlReview review;
};

// A text read, cleaned and written as a QTI 2.1 item holds it.
Converted AsQti21(const std::string& html, ItemIds& ids) {
    HtmlReader reader;
    Converted converted;
    HtmlNodes nodes = reader.read(html, converted.review);
    RemoveWhatRuns(nodes, converted.review);
    converted.text = AsQti21Xhtml(std::move(nodes), ids, converted.review);
    return converted;
}

Converted AsQti21(const std::string& html) {
    ItemIds ids;
    return AsQti21(html, ids);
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
    const Converted converted = AsQti21(c.html);
    EXPECT_EQ(converted.text.xhtml, c.xhtml);
    EXPECT_EQ(converted.text.hasBlocks, c.hasBlocks);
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
        XhtmlCase{"UnclosedParagraphsAreClosed", "<P>one<P>two", "<p>one</p><p>two</p>", true},
        XhtmlCase{"MisnestedTagsAreMadeNested", "<b>bold<i>both</b>after",
                  "<b>bold<i>both</i></b><i>after</i>", false},
        XhtmlCase{"AnUnfinishedListIsFinished", "<ul><li>one<li>two",
                  "<ul><li>one</li><li>two</li></ul>", true},
        XhtmlCase{"ElementsOpenWhereTheTextEndsInATagAreClosed", "&amp; <b><i>x<",
                  "&amp; <b><i>x&lt;</i></b>", false},
        XhtmlCase{"AParagraphOpenWhereTheTextEndsInATagIsClosed", "<p>x<!", "<p>x</p>", true},
        XhtmlCase{"AnElementOutsideTheSetKeepsItsText", "<u>under</u> <font color=red>red</font>",
                  "under red", false},
        XhtmlCase{"ALostTagKeepsTheTagsInsideIt", "<center><b>bold</b></center>", "<b>bold</b>",
                  false},
        XhtmlCase{"AnAttributeOutsideTheSetIsLeftOut", "<p style=\"color:red\" id=\"x\">p</p>",
                  "<p id=\"x\">p</p>", true},
        XhtmlCase{"LangBecomesXmlLang", "<span lang=\"fr\">oui</span>",
                  "<span xml:lang=\"fr\">oui</span>", false},
        XhtmlCase{"AnAttributeValueIsEscaped", "<a href='a?x=1&amp;y=2' class='\"q\"'>l</a>",
                  "<a href=\"a?x=1&amp;y=2\" class=\"&quot;q&quot;\">l</a>", false},
        XhtmlCase{"ACommentIsLeftOut", "a<!-- note -->b", "ab", false},
        XhtmlCase{"AScriptIsLeftOutWithItsContent", "a<script>alert(1)</script>b", "ab", false},
        XhtmlCase{"ATypedBodyTagIsNoElement", "<body>text</body>", "text", false},
        XhtmlCase{"AMetaCharsetDoesNotChangeTheReading", "<meta charset=\"latin1\">é", "é", false}),
    [](const ::testing::TestParamInfo<XhtmlCase>& info) { return std::string(info.param.name); });

// What HTML's parsing leaves where QTI 2.1's schema wants something else, and the same shown
// in the schema's shape.
INSTANTIATE_TEST_SUITE_P(
    Repairs, HtmlAsXhtml,
    ::testing::Values(
        XhtmlCase{"RowsGetTheirTbody", "<table><tr><td>x</table>",
                  "<table><tbody><tr><td>x</td></tr></tbody></table>", true},
        XhtmlCase{"AnImageWithoutAltIsDecorative", "<img src=a.png>",
                  "<img src=\"a.png\" alt=\"\"/>", false},
        XhtmlCase{"AnImageWithoutSourceIsItsText", "<img alt=\"a cat\">", "a cat", false},
        XhtmlCase{"AParagraphInASpanSplitsIt", "<span class=k>a<p>b</p>c</span>",
                  "<span class=\"k\">a</span><p><span class=\"k\">b</span></p>"
                  "<span class=\"k\">c</span>",
                  true},
        XhtmlCase{"ABlockInNestedPhrasesTakesThemAlong", "<i>x<b><div>y</div></b></i>",
                  "<i>x</i><div><i><b>y</b></i></div>", true},
        XhtmlCase{"AHeadingInAParagraphOfItsOwn", "<h1>a<div>b<p>c</p></div></h1>",
                  "<h1>a</h1><div><h1>b</h1><p>c</p></div>", true},
        XhtmlCase{"APhraseAroundATableGoesIntoItsCells",
                  "<b><table><caption>t</caption><tr><td>c</td></tr></table></b>",
                  "<table><caption><b>t</b></caption><tbody><tr><td><b>c</b></td></tr></tbody>"
                  "</table>",
                  true},
        XhtmlCase{"ListItemsOutsideAListGoIntoOne", "a<li>one</li> <li>two</li> b",
                  "a<ul><li>one</li> <li>two</li></ul> b", true},
        XhtmlCase{"AListItemInAPhraseGoesIntoAList", "<em><li>one</em>",
                  "<em></em><ul><li><em>one</em></li></ul>", true},
        XhtmlCase{"TermsOutsideAListGoIntoOne", "<dt>t<dd>d", "<dl><dt>t</dt><dd>d</dd></dl>",
                  true},
        XhtmlCase{"TextInABlockquoteIsAParagraph",
                  "<blockquote>said <b>so</b><p>p</p></blockquote>",
                  "<blockquote><p>said <b>so</b></p><p>p</p></blockquote>", true},
        XhtmlCase{"TablePartsComeInTheSchemasOrder",
                  "<table><tfoot><tr><td>f</td></tr></tfoot><tr><td>b</td></tr>"
                  "<thead><tr><th>h</th></tr></thead></table>",
                  "<table><thead><tr><th>h</th></tr></thead><tfoot><tr><td>f</td></tr></tfoot>"
                  "<tbody><tr><td>b</td></tr></tbody></table>",
                  true},
        XhtmlCase{"AHeadAloneIsTheBody", "<table><thead><tr><th>h</th></tr></thead></table>",
                  "<table><tbody><tr><th>h</th></tr></tbody></table>", true},
        XhtmlCase{"ATableWithoutRowsShowsItsCaption", "<table><caption>c</caption></table>x",
                  "<div>c</div>x", true},
        XhtmlCase{"AnEmptyTableIsLeftOut", "<table></table>x", "x", false},
        XhtmlCase{"ALinkWithoutHrefIsASpan", "<a id=top>x</a>", "<span id=\"top\">x</span>", false},
        XhtmlCase{"ValuesAreReadAsBrowsersReadThem",
                  "<img src=\" a b.png \" width=\"20px\" height=\"tall\" alt=x>"
                  "<table><tr><td colspan=\"2 \" rowspan=x scope=ROW>c</table>",
                  "<img src=\"a%20b.png\" width=\"20\" alt=\"x\"/><table><tbody><tr>"
                  "<td colspan=\"2\" scope=\"row\">c</td></tr></tbody></table>",
                  true},
        XhtmlCase{"AnIdIsMadeAName", "<b id=\"1st one\">x</b>", "<b id=\"_1st_one\">x</b>", false},
        XhtmlCase{"ALanguageTagThatIsNoneIsLeftOut", "<i lang=\"en_GB!\">x</i>", "<i>x</i>", false},
        XhtmlCase{"ReferencesOfWindows1252", "&#128; &#150; &#x9C;", "€ – œ", false},
        XhtmlCase{"HtmlsWholeTableOfNames", "&check; &lbrace; &NotEqual; a&Tab;b &amp x &copy2026",
                  "✓ { ≠ a\tb &amp; x ©2026", false},
        XhtmlCase{"MathMlInItsNamespace", "x = <math><mfrac><mi>a</mi><mn>2</mn></mfrac></math>",
                  "x = <math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mfrac><mi>a</mi>"
                  "<mn>2</mn></mfrac></math>",
                  false},
        XhtmlCase{"TextDirectlyInMathIsMathText", "<math display=block>x<mspace/></math>",
                  "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
                  "<mtext>x</mtext><mspace/></math>",
                  false},
        XhtmlCase{"SemanticsShowsItsFirstChild",
                  "<math><semantics><mi>x</mi><annotation>TeX x</annotation></semantics></math>",
                  "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>x</mi></math>", false},
        XhtmlCase{"ADataImageStays", "<img src=\"data:image/png;base64,iVBO\" alt=\"\">",
                  "<img src=\"data:image/png;base64,iVBO\" alt=\"\"/>", false}),
    [](const ::testing::TestParamInfo<XhtmlCase>& info) { return std::string(info.param.name); });

TEST(XhtmlText, GivesEachIdOnceAcrossTheTextsOfAnItem) {
    ItemIds ids;
    EXPECT_EQ(AsQti21("<b id=x>1</b><i id=x>2</i>", ids).text.xhtml,
              "<b id=\"x\">1</b><i id=\"x-2\">2</i>");
    EXPECT_EQ(AsQti21("<span id=x>3</span><span id=x-2>4</span>", ids).text.xhtml,
              "<span id=\"x-3\">3</span><span id=\"x-2-2\">4</span>");
}

// The repairs that change nothing a browser shows say nothing.
TEST(XhtmlText, RepairsThatShowTheSameAreSilent) {
    const Converted converted = AsQti21(
        "<table><tr><td><img src=a.png></table><b id=d>x</b><b id=d>y</b><li>z"
        "<span><p>w</p></span><blockquote>q</blockquote>&#128;");
    EXPECT_THAT(converted.review.badReferences, IsEmpty());
    EXPECT_THAT(converted.review.removed, IsEmpty());
    EXPECT_THAT(converted.review.droppedElements, IsEmpty());
    EXPECT_THAT(converted.review.droppedAttributes, IsEmpty());
}

TEST(XhtmlText, NamesEachLostTagAndAttributeOnceInTheOrderTheyCome) {
    const HtmlReview review =
        AsQti21(
            "<u>a</u><font color=red>b</font><u>c</u><p align=center style=x>d</p>"
            "<p align=left>e</p><img src=a.png srcset=\"a2.png 2x\"><svg><circle/></svg>")
            .review;
    EXPECT_THAT(review.droppedElements, ElementsAre("u", "font", "svg"));
    EXPECT_THAT(review.droppedAttributes,
                ElementsAre("align of <p>", "style of <p>", "srcset of <img>"));
    EXPECT_THAT(review.removed, IsEmpty());
}

struct ReferenceCase {
    const char* name;
    std::string html;
    std::string xhtml;
    std::vector<std::string> named;
};

class BadReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(BadReference, IsReplacementCharacterAndNamed) {
    const Converted converted = AsQti21(GetParam().html);
    EXPECT_EQ(converted.text.xhtml, GetParam().xhtml);
    EXPECT_EQ(converted.review.badReferences, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(
    XhtmlText, BadReference,
    ::testing::Values(
        ReferenceCase{"ControlCharacter", "a&#1;b&#x1;", "a\uFFFDb\uFFFD", {"&#1;", "&#x1;"}},
        ReferenceCase{"Null", "&#0;", "\uFFFD", {"&#0;"}},
        ReferenceCase{"WithoutSemicolon", "&#2 x", "\uFFFD x", {"&#2"}},
        ReferenceCase{"NonCharacter", "&#xFFFE;", "\uFFFD", {"&#xFFFE;"}},
        ReferenceCase{"Surrogate", "&#55296;", "\uFFFD", {"&#55296;"}},
        ReferenceCase{"BeyondUnicode",
                      "&#x110000;&#99999999999;",
                      "\uFFFD\uFFFD",
                      {"&#x110000;", "&#99999999999;"}},
        ReferenceCase{"InAnAttribute",
                      "<img src=a.png alt=\"&#2;\">",
                      "<img src=\"a.png\" alt=\"\uFFFD\"/>",
                      {"&#2;"}},
        ReferenceCase{"InAScriptIsNoReference", "<script>x = '&#1;'</script>ok", "ok", {}},
        ReferenceCase{"HeldByXml", "&#9;&#13;&#127;&#129;", "\t\r\x7f\xc2\x81", {}}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) {
        return std::string(info.param.name);
    });

struct NestingCase {
    const char* name;
    std::string html;
    std::size_t bound;
};

class NestingBound : public ::testing::TestWithParam<NestingCase> {};

TEST_P(NestingBound, CountsWhatStaysOpen) {
    EXPECT_EQ(HtmlNestingBound(GetParam().html), GetParam().bound);
}

std::string Repeated(const std::string& piece, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += piece;
    return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    XhtmlText, NestingBound,
    ::testing::Values(NestingCase{"Closed", "<b>x</b><i>y</i><DIV><span>z</span></div>", 2},
                      NestingCase{"Unclosed", Repeated("<div>", 300), 300},
                      NestingCase{"SelfClosingOpensAsHtmlReadsIt", Repeated("<b/>", 40), 40},
                      NestingCase{"EmptyAndSelfEndingElements",
                                  Repeated("<br><p>a<li>b<img src=x><td>c<BR>", 500), 0},
                      NestingCase{"NoTags", "a < b and c <= d, 2<3", 0},
                      NestingCase{"EndsBeyondStarts", "</b></b><i>", 1}),
    [](const ::testing::TestParamInfo<NestingCase>& info) { return std::string(info.param.name); });

// Browsers stop nesting elements deep down; so does the reader, keeping the text.
TEST(XhtmlText, KeepsTheTextOfElementsNestedBeyondWhatBrowsersNest) {
    std::string html;
    for (int i = 0; i < 5000; ++i) html += "<div>";
    html += "deep";
    const Converted converted = AsQti21(html);
    EXPECT_NE(converted.text.xhtml.find("<div>deep</div>"), std::string::npos);
    EXPECT_LT(converted.text.xhtml.size(), 5000u * 5);
}

// One reader reads text after text in the same memory; each text is read on its own.
TEST(XhtmlText, OneReaderReadsEachTextOnItsOwn) {
    HtmlReader reader;
    HtmlReview review;
    const HtmlNodes first = reader.read("<b>open", review);
    const HtmlNodes second = reader.read("plain", review);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].isText);
    EXPECT_EQ(second[0].text, "plain");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "b");
}

}  // namespace
}  // namespace corvella
