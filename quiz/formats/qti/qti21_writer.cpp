#include "quiz/formats/qti/qti21_writer.h"

#include <string>

#include "quiz/formats/qti/html_safety.h"
#include "quiz/formats/qti/html_tree.h"
#include "quiz/formats/qti/plain_html.h"
#include "quiz/formats/qti/xhtml_text.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

constexpr std::string_view End = XmlLineEnd;

constexpr std::string_view QtiNamespaces =
    "xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imsqti_v2p1 "
    "http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd\"";

void AddWarnings(std::vector<Finding>& review, const HtmlReview& found, int q, int a) {
    AddHtmlWarnings(review, found, q, a);
    const std::string name = QuizTextName(q, a);
    for (const std::string& element : found.droppedElements) {
        review.push_back(AtQuizText(q, a,
                                    name + " holds <" + element +
                                        ">, which QTI 2.1 does not allow: its text is kept "
                                        "without the tag",
                                    Severity::Warning));
    }
    for (const std::string& attribute : found.droppedAttributes) {
        review.push_back(AtQuizText(q, a,
                                    name + " holds the attribute " + attribute +
                                        ", which QTI 2.1 does not allow: it is left out",
                                    Severity::Warning));
    }
}

// A prepared question that holds blocks is one div, which no phrase of a prompt can be.
bool StandsBeforeTheInteraction(const std::string& question) {
    return question.compare(0, 5, "<div>") == 0;
}

// The identifier of an answer counted from 0, which the package numbers from 1.
std::string ChoiceIdentifier(std::size_t answer) { return "choice-" + std::to_string(answer + 1); }

// The names a package gives its parts.
struct PackageNames {
    std::string id;    // the start of every identifier
    std::string file;  // the start of every file name
};

std::string ItemFile(const PackageNames& names, int q) {
    return ItemIdentifier(names.file, q) + ".xml";
}

std::string TestFile(const PackageNames& names) { return names.file + "-test.xml"; }

void WriteManifest(ZipStream& zip, const QuizView& quiz, const PackageNames& names) {
    const std::string& id = names.id;
    WriteManifestStart(zip, id, "QTIv2.1 Package", "1.0.0");
    zip << "    <resource identifier=\"" << id << "-test\" type=\"imsqti_test_xmlv2p1\" href=\""
        << TestFile(names) << "\">" << End << "      <file href=\"" << TestFile(names) << "\"/>"
        << End;
    for (const QuestionView question : quiz) {
        zip << "      <dependency identifierref=\"" << ItemIdentifier(id, question.number())
            << "\"/>" << End;
    }
    zip << "    </resource>" << End;
    for (const QuestionView question : quiz) {
        const int q = question.number();
        const std::string item = ItemIdentifier(id, q);
        zip << "    <resource identifier=\"" << item << "\" type=\"imsqti_item_xmlv2p1\" href=\""
            << ItemFile(names, q) << "\">" << End << "      <file href=\"" << ItemFile(names, q)
            << "\"/>" << End << "    </resource>" << End;
    }
    zip << "  </resources>" << End << "</manifest>" << End;
}

// The section is invisible: Canvas makes a visible section with a title a question of its own.
void WriteTest(ZipStream& zip, const QuizView& quiz, const PackageNames& names,
               const std::string& title) {
    const std::string& id = names.id;
    zip.startFile(TestFile(names));
    zip << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << End << "<assessmentTest "
        << QtiNamespaces << " identifier=\"" << id << "-test\" title=\"";
    WriteEscapedXml(XmlInto(zip), title, XmlPlace::Attribute);
    zip << "\">" << End
        << "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" "
           "baseType=\"float\"/>"
        << End << "  <testPart identifier=\"" << id
        << "-part\" navigationMode=\"nonlinear\" submissionMode=\"simultaneous\">" << End
        << "    <assessmentSection identifier=\"" << id << "-section\" title=\"";
    WriteEscapedXml(XmlInto(zip), title, XmlPlace::Attribute);
    zip << "\" visible=\"false\">" << End;
    for (const QuestionView question : quiz) {
        const int q = question.number();
        zip << "      <assessmentItemRef identifier=\"" << ItemIdentifier(id, q) << "\" href=\""
            << ItemFile(names, q) << "\"/>" << End;
    }
    // The test's score is the sum of its items' scores.
    zip << "    </assessmentSection>" << End << "  </testPart>" << End
        << "  <outcomeProcessing>" << End << "    <setOutcomeValue identifier=\"SCORE\">" << End
        << "      <sum>" << End << "        <testVariables variableIdentifier=\"SCORE\"/>" << End
        << "      </sum>" << End << "    </setOutcomeValue>" << End << "  </outcomeProcessing>"
        << End << "</assessmentTest>" << End;
}

void WriteItem(ZipStream& zip, const QuestionView& question, const PackageNames& names) {
    const int q = question.number();
    const std::string item = ItemIdentifier(names.id, q);
    zip.startFile(ItemFile(names, q));
    zip << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << End << "<assessmentItem "
        << QtiNamespaces << " identifier=\"" << item << "\" title=\"Question " << q
        << "\" adaptive=\"false\" timeDependent=\"false\">" << End
        << "  <responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" "
           "baseType=\"identifier\">"
        << End;
    // A question without a correct answer among its answers has no correct response, and
    // match_correct then scores every choice 0.
    if (const auto correct = question.rightAnswer()) {
        zip << "    <correctResponse>" << End << "      <value>" << ChoiceIdentifier(*correct)
            << "</value>" << End << "    </correctResponse>" << End;
    }
    zip << "  </responseDeclaration>" << End
        << "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" baseType=\"float\">"
        << End << "    <defaultValue>" << End << "      <value>0</value>" << End
        << "    </defaultValue>" << End << "  </outcomeDeclaration>" << End << "  <itemBody>"
        << End;
    // A prompt holds inline content only; blocks stand before the interaction, in a div, as
    // the item body holds blocks only.
    const std::string& prompt = question.text();
    const bool inBody = StandsBeforeTheInteraction(prompt);
    if (inBody) zip << "    " << prompt << End;
    zip << "    <choiceInteraction responseIdentifier=\"RESPONSE\" shuffle=\"false\" "
           "maxChoices=\"1\">"
        << End;
    if (!inBody) {
        zip << "      <prompt>" << prompt << "</prompt>" << End;
    }
    const auto answers = question.answers();
    for (std::size_t a = 0; a < answers.size(); ++a) {
        zip << "      <simpleChoice identifier=\"" << ChoiceIdentifier(a) << "\">" << answers[a]
            << "</simpleChoice>" << End;
    }
    zip << "    </choiceInteraction>" << End << "  </itemBody>" << End
        << "  <responseProcessing "
           "template=\"http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct\"/>"
        << End << "</assessmentItem>" << End;
}

}  // namespace

std::vector<Finding> PrepareForQti21(QuizDocument& doc, QtiSettings& settings) {
    std::vector<Finding> review = PrepareQtiTexts(doc, settings);
    if (HasErrors(review)) return review;
    HtmlReader reader;
    const QuizTexts texts(doc);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const int q = static_cast<int>(index) + 1;
        ItemIds ids;
        auto convert = [&](std::string& text, int a) {
            // Most texts are plain: reading them would give them back as they are.
            if (IsPlainHtmlText(text)) {
                EscapePlainHtmlText(text);
                return false;
            }
            HtmlReview found;
            HtmlNodes nodes = reader.read(text, found);
            RemoveWhatRuns(nodes, found);
            Qti21Text xhtml = AsQti21Xhtml(std::move(nodes), ids, found);
            AddWarnings(review, found, q, a);
            text = std::move(xhtml.xhtml);
            text.shrink_to_fit();  // the quiz holds every text so until it is written
            return xhtml.hasBlocks;
        };
        std::string& question = texts.question(index);
        if (convert(question, 0)) question = "<div>" + question + "</div>";
        int a = 0;
        for (std::string& answer : texts.answers(index)) convert(answer, ++a);
    }
    return review;
}

void WriteQti21Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings) {
    const PackageNames names{PackageIdentifier(settings.baseName),
                             PackageFileStem(settings.baseName)};
    const QuizView quiz(doc);
    ZipStream zip(out);
    WriteManifest(zip, quiz, names);
    WriteTest(zip, quiz, names, settings.title);
    for (const QuestionView question : quiz) WriteItem(zip, question, names);
    zip.finish();
}

}  // namespace corvella
