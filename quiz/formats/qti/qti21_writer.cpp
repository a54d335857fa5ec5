#include "quiz/formats/qti/qti21_writer.h"

#include <string>

#include "quiz/formats/qti/xhtml_text.h"

namespace corvella {

namespace {

constexpr std::string_view End = XmlLineEnd;

constexpr std::string_view QtiNamespaces =
    "xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imsqti_v2p1 "
    "http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd\"";

void AddReview(QtiReview& review, const std::string& text, int q, int a) {
    const XhtmlReview found = ReviewAsXhtml(text);
    const std::string name = QuizTextName(q, a);
    for (const std::string& what : found.refused) {
        review.errors.push_back(
            {q, a, name + " holds " + what + ", which could run in the learning platform's page"});
    }
    for (const std::string& element : found.droppedElements) {
        review.warnings.push_back({q, a,
                                   name + " holds <" + element +
                                       ">, which QTI 2.1 does not allow: its text is kept "
                                       "without the tag"});
    }
    for (const std::string& attribute : found.droppedAttributes) {
        review.warnings.push_back({q, a,
                                   name + " holds the attribute " + attribute +
                                       ", which QTI 2.1 does not allow: it is left out"});
    }
}

std::string ChoiceIdentifier(int answer) { return "choice-" + std::to_string(answer); }

std::string ItemFile(const std::string& item) { return item + ".xml"; }

void WriteManifest(ZipStream& zip, const QuizDocument& doc, const std::string& id) {
    WriteManifestStart(zip, id, "QTIv2.1 Package", "1.0.0");
    zip << "    <resource identifier=\"" << id << "-test\" type=\"imsqti_test_xmlv2p1\" href=\""
        << id << "-test.xml\">" << End << "      <file href=\"" << id << "-test.xml\"/>" << End;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        zip << "      <dependency identifierref=\"" << ItemIdentifier(id, q) << "\"/>" << End;
    }
    zip << "    </resource>" << End;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        const std::string item = ItemIdentifier(id, q);
        zip << "    <resource identifier=\"" << item << "\" type=\"imsqti_item_xmlv2p1\" href=\""
            << ItemFile(item) << "\">" << End << "      <file href=\"" << ItemFile(item) << "\"/>"
            << End << "    </resource>" << End;
    }
    zip << "  </resources>" << End << "</manifest>" << End;
}

void WriteTest(ZipStream& zip, const QuizDocument& doc, const std::string& id,
               const std::string& title) {
    zip.startFile(id + "-test.xml");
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
    zip << "\" visible=\"true\">" << End;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        const std::string item = ItemIdentifier(id, q);
        zip << "      <assessmentItemRef identifier=\"" << item << "\" href=\"" << ItemFile(item)
            << "\"/>" << End;
    }
    // The test's score is the sum of its items' scores.
    zip << "    </assessmentSection>" << End << "  </testPart>" << End
        << "  <outcomeProcessing>" << End << "    <setOutcomeValue identifier=\"SCORE\">" << End
        << "      <sum>" << End << "        <testVariables variableIdentifier=\"SCORE\"/>" << End
        << "      </sum>" << End << "    </setOutcomeValue>" << End << "  </outcomeProcessing>"
        << End << "</assessmentTest>" << End;
}

void WriteItem(ZipStream& zip, const QuizDocument& doc, int q, const std::string& id) {
    const std::string item = ItemIdentifier(id, q);
    const XmlOutput xml = XmlInto(zip);
    zip.startFile(ItemFile(item));
    zip << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << End << "<assessmentItem "
        << QtiNamespaces << " identifier=\"" << item << "\" title=\"Question " << q
        << "\" adaptive=\"false\" timeDependent=\"false\">" << End
        << "  <responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" "
           "baseType=\"identifier\">"
        << End;
    // A question without a correct answer among its answers has no correct response, and
    // match_correct then scores every choice 0.
    const int correct = doc.CorrectIndex[q] + 1;
    if (correct >= 1 && correct <= doc.AnswerCount[q]) {
        zip << "    <correctResponse>" << End << "      <value>" << ChoiceIdentifier(correct)
            << "</value>" << End << "    </correctResponse>" << End;
    }
    zip << "  </responseDeclaration>" << End
        << "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" baseType=\"float\">"
        << End << "    <defaultValue>" << End << "      <value>0</value>" << End
        << "    </defaultValue>" << End << "  </outcomeDeclaration>" << End << "  <itemBody>"
        << End;
    // A prompt holds inline content only; blocks stand before the interaction, in a div, as
    // the item body holds blocks only.
    const bool inBody = ReviewAsXhtml(doc.QuestionText[q]).hasBlocks;
    if (inBody) {
        zip << "    <div>";
        WriteAsXhtml(doc.QuestionText[q], xml);
        zip << "</div>" << End;
    }
    zip << "    <choiceInteraction responseIdentifier=\"RESPONSE\" shuffle=\"false\" "
           "maxChoices=\"1\">"
        << End;
    if (!inBody) {
        zip << "      <prompt>";
        WriteAsXhtml(doc.QuestionText[q], xml);
        zip << "</prompt>" << End;
    }
    for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
        zip << "      <simpleChoice identifier=\"" << ChoiceIdentifier(a) << "\">";
        WriteAsXhtml(doc.AnswerText[q][a], xml);
        zip << "</simpleChoice>" << End;
    }
    zip << "    </choiceInteraction>" << End << "  </itemBody>" << End
        << "  <responseProcessing "
           "template=\"http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct\"/>"
        << End << "</assessmentItem>" << End;
}

}  // namespace

QtiReview PrepareForQti21(QuizDocument& doc, QtiSettings& settings) {
    QtiReview review = PrepareQtiTexts(doc, settings);
    if (!review.errors.empty()) return review;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        AddReview(review, doc.QuestionText[q], q, 0);
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) AddReview(review, doc.AnswerText[q][a], q, a);
    }
    return review;
}

void WriteQti21Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings) {
    const std::string id = PackageIdentifier(settings.baseName);
    ZipStream zip(out);
    WriteManifest(zip, doc, id);
    WriteTest(zip, doc, id, settings.title);
    for (int q = 1; q <= doc.QuestionCount; ++q) WriteItem(zip, doc, q, id);
    zip.finish();
}

}  // namespace corvella
