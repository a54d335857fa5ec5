// Numbered quizzes in Word documents, written by the tests as minimal documents.
#include "quiz/formats/word_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/source_reads.h"
#include "tests/support/word_documents.h"

namespace corvella {
namespace {

using fixtures::CrLfLines;
using fixtures::ListParagraph;
using fixtures::Paragraph;
using fixtures::ReadAs;
using fixtures::TextRun;
using fixtures::WordDocumentBytes;

fixtures::SourceReadOutcome ReadDocument(const std::string& bytes) {
    return ReadAs("numbered", bytes, "quiz.docx");
}

struct WordCase {
    const char* name;
    std::string body;
    std::vector<std::string> quiz;  // the quiz text it reads as, line by line
};

void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class WordReads : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordReads, ParagraphsAsLinesOfANumberedQuiz) {
    const WordCase& c = GetParam();
    const auto outcome = ReadDocument(WordDocumentBytes(c.body));
    ASSERT_TRUE(outcome.read) << outcome.reason << "\n" << testing::PrintToString(outcome.problems);
    EXPECT_EQ(outcome.warnings, std::vector<std::string>{});
    EXPECT_EQ(outcome.quizText, CrLfLines(c.quiz));
}

INSTANTIATE_TEST_SUITE_P(
    Word, WordReads,
    testing::Values(
        WordCase{"typed_numbers_and_letters",
                 Paragraph("1.\xC2\xA0What is 2 + 2?") + Paragraph("a) 3") + Paragraph("*b) 4") +
                     "<w:p/>" + Paragraph("Answer: B"),
                 {"What is 2 + 2?", "2 2", "3", "4"}},
        WordCase{"words_own_numbered_lists_by_level",
                 ListParagraph(0, TextRun("Which is red?")) + ListParagraph(1, TextRun("grass")) +
                     ListParagraph(1, TextRun("* a tomato")) + ListParagraph(2, TextRun("(ripe)")) +
                     ListParagraph(0, TextRun("Which is blue?")) +
                     ListParagraph(1, TextRun("*the sky")) + ListParagraph(1, TextRun("coal")),
                 {"Which is red?", "2 2", "grass", "a tomato (ripe)", "Which is blue?", "2 1",
                  "the sky", "coal"}},
        WordCase{"list_number_zero_is_no_list",
                 "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"0\"/></w:numPr>"
                 "</w:pPr>" +
                     TextRun("1. Typed?") + "</w:p>" + Paragraph("*a) yes") + Paragraph("b) no"),
                 {"Typed?", "2 1", "yes", "no"}},
        WordCase{"runs_styled_and_text_escaped",
                 "<w:p>" + TextRun("1. ", "<w:b/>") + TextRun("Is ", "<w:b/>") +
                     TextRun("x &lt; y &amp; z", "<w:i/>") + TextRun(" m") +
                     TextRun("2", "<w:vertAlign w:val=\"superscript\"/>") +
                     TextRun("?", "<w:b w:val=\"0\"/>") + "</w:p>" + "<w:p>" + TextRun("*a) ") +
                     TextRun("H", "<w:u w:val=\"single\"/>") +
                     TextRun("2", "<w:vertAlign w:val=\"subscript\"/>") + TextRun("O", "<w:u/>") +
                     "</w:p>" + Paragraph("b) &lt;not a tag>", "<w:u w:val=\"none\"/>"),
                 {"<b>Is </b><i>x &lt; y &amp; z</i> m<sup>2</sup>?", "2 1",
                  "<u>H</u><sub>2</sub><u>O</u>", "&lt;not a tag&gt;"}},
        WordCase{"tabs_and_line_breaks_are_spaces",
                 "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>"
                 "<w:r><w:t>1.</w:t><w:tab/><w:t>One</w:t><w:br/><w:t>line?</w:t></w:r></w:p>" +
                     Paragraph("*a)\tyes") + Paragraph("b) no"),
                 {"One line?", "2 1", "yes", "no"}},
        WordCase{"deleted_text_dropped",
                 "<w:p>" + TextRun("1. Kept") +
                     "<w:del><w:r><w:delText>gone</w:delText></w:r></w:del>" + TextRun("?") +
                     "</w:p>" + Paragraph("*a) yes") + Paragraph("b) no"),
                 {"Kept?", "2 1", "yes", "no"}}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// A picture, a table or an equation in a question is left out with a warning that names the
// question at the paragraph where it stands; the text around it is read.
TEST(WordDocument, LeavesOutPicturesTablesAndEquationsWithAWarning) {
    const std::string body =
        Paragraph("1. Look at this:") + "<w:p><w:r><w:drawing/></w:r></w:p>" +
        Paragraph("*a) yes") + Paragraph("b) no") + "<w:tbl><w:tr><w:tc>" + Paragraph("cell") +
        "</w:tc></w:tr></w:tbl>" + "<w:p>" + TextRun("2. Solve ") +
        "<m:oMath xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><m:r>"
        "<m:t>x</m:t></m:r></m:oMath>" +
        TextRun("!") + "</w:p>" + Paragraph("*a) 1") + Paragraph("b) 2");
    const auto outcome = ReadDocument(WordDocumentBytes(body));
    ASSERT_TRUE(outcome.read) << outcome.reason << testing::PrintToString(outcome.problems);
    EXPECT_EQ(outcome.warnings,
              (std::vector<std::string>{
                  "2: a picture in question 1 is left out; the quiz holds its text only",
                  "5: a table in question 1 is left out; the quiz holds its text only",
                  "6: an equation in question 2 is left out; the quiz holds its text only"}));
    EXPECT_EQ(outcome.quizText,
              CrLfLines({"Look at this:", "2 1", "yes", "no", "Solve !", "2 1", "1", "2"}));
}

// A problem names the paragraph, counted from 1 in document order, a table as one.
TEST(WordDocument, NamesProblemsByTheirParagraph) {
    const auto outcome = ReadDocument(
        WordDocumentBytes(Paragraph("1. Fine?") + Paragraph("*a) yes") + Paragraph("b) no") +
                          "<w:p/>" + ListParagraph(0, TextRun("Unmarked?")) +
                          ListParagraph(1, TextRun("x")) + ListParagraph(1, TextRun("y"))));
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.problems,
              (std::vector<std::string>{
                  "5: question 2 has no right answer: mark it with \"*\" before its letter, or "
                  "name it in an \"Answer:\" line"}));
}

struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string reason;  // after "The Word document "PATH" "
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class WordRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A document that is damaged, no Word document, or past the limits is refused in a sentence that
// names it, and nothing is read.
TEST_P(WordRefusals, NameTheDocumentAndWhy) {
    const RefusalCase& c = GetParam();
    const auto outcome = ReadDocument(c.bytes);
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.problems, std::vector<std::string>{});
    const std::string start = "The Word document \"";
    ASSERT_EQ(outcome.reason.rfind(start, 0), 0u) << outcome.reason;
    const auto named = outcome.reason.find("quiz.docx\" ");
    ASSERT_NE(named, std::string::npos) << outcome.reason;
    EXPECT_EQ(outcome.reason.substr(named + 11), c.reason);
}

std::string Xml(const std::string& document) {
    return fixtures::ZipBytes({{"word/document.xml", document}});
}

const std::string W = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

INSTANTIATE_TEST_SUITE_P(
    Word, WordRefusals,
    testing::Values(
        RefusalCase{"zip_without_a_document", fixtures::ZipBytes({{"content.xml", "<x/>"}}),
                    "is a zip archive without word/document.xml, so no Word document."},
        RefusalCase{"damaged_zip", std::string("PK\x03\x04", 4) + "not really a zip",
                    "is damaged: it starts as a zip archive, but has no readable zip directory."},
        RefusalCase{"xml_not_well_formed", Xml("<w:document " + W + "><w:body><w:p>"),
                    "is damaged: its word/document.xml is not well-formed XML."},
        // Entities that would expand to gigabytes never get the chance: no DTD is read at all.
        RefusalCase{"document_type_declaration",
                    Xml("<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY a \"aaaaaaaaaa\">"
                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><w:document " +
                        W + "><w:body><w:p><w:r><w:t>&b;</w:t></w:r></w:p></w:body></w:document>"),
                    "holds a document type declaration, which no Word document has."},
        RefusalCase{"external_entity",
                    Xml("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/"
                        "passwd\">]><w:document " +
                        W + "><w:body><w:p><w:r><w:t>&x;</w:t></w:r></w:p></w:body></w:document>"),
                    "holds a document type declaration, which no Word document has."},
        RefusalCase{"document_past_its_limit",
                    Xml("<w:document " + W + "><w:body>" + std::string(WordDocumentXmlLimit, ' ') +
                        "</w:body></w:document>"),
                    "was not read: its word/document.xml is larger than 64 MiB uncompressed, more "
                    "than a Word document of a quiz holds."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corvella
