#include "quiz/formats/qti/qti12_writer.h"

#include <string>

#include "quiz/formats/qti/html_safety.h"
#include "quiz/formats/qti/html_text.h"
#include "quiz/formats/qti/html_tree.h"
#include "quiz/formats/qti/plain_html.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

constexpr std::string_view End = XmlLineEnd;

// A text of the quiz as Canvas writes its own: HTML, escaped into the XML.
void WriteMaterial(ZipStream& zip, const std::string& html, std::string_view indent) {
    zip << indent << "<material>" << End << indent << "  <mattext texttype=\"text/html\">";
    WriteEscapedXml(XmlInto(zip), html, XmlPlace::Text);
    zip << "</mattext>" << End << indent << "</material>" << End;
}

void WriteMetadataField(ZipStream& zip, std::string_view label, std::string_view entry) {
    zip << "            <qtimetadatafield>" << End << "              <fieldlabel>" << label
        << "</fieldlabel>" << End << "              <fieldentry>" << entry << "</fieldentry>"
        << End << "            </qtimetadatafield>" << End;
}

// The identifier of an answer counted from 0, which the package numbers from 1.
std::string AnswerIdentifier(const std::string& item, std::size_t answer) {
    return item + "-a" + std::to_string(answer + 1);
}

void WriteItem(ZipStream& zip, const QuestionView& question, const std::string& packageId) {
    const int q = question.number();
    const std::string item = ItemIdentifier(packageId, q);
    zip << "      <item ident=\"" << item << "\" title=\"Question " << q << "\">" << End
        << "        <itemmetadata>" << End << "          <qtimetadata>" << End;
    WriteMetadataField(zip, "question_type", "multiple_choice_question");
    WriteMetadataField(zip, "points_possible", "1");
    // The field that importers reading QTI 1.2's own metadata vocabulary take the type from.
    WriteMetadataField(zip, "qmd_itemtype", "Multiple Choice");
    zip << "          </qtimetadata>" << End << "        </itemmetadata>" << End
        << "        <presentation>" << End;
    WriteMaterial(zip, question.text(), "          ");
    zip << "          <response_lid ident=\"response1\" rcardinality=\"Single\">" << End
        << "            <render_choice shuffle=\"No\">" << End;
    const auto answers = question.answers();
    for (std::size_t a = 0; a < answers.size(); ++a) {
        zip << "              <response_label ident=\"" << AnswerIdentifier(item, a) << "\">"
            << End;
        WriteMaterial(zip, answers[a], "                ");
        zip << "              </response_label>" << End;
    }
    zip << "            </render_choice>" << End << "          </response_lid>" << End
        << "        </presentation>" << End << "        <resprocessing>" << End
        << "          <outcomes>" << End
        << "            <decvar maxvalue=\"100\" minvalue=\"0\" varname=\"SCORE\" "
           "vartype=\"Decimal\" defaultval=\"0\"/>"
        << End << "          </outcomes>" << End;
    // A question without a correct answer among its answers scores 0 whatever is chosen.
    if (const auto correct = question.rightAnswer()) {
        zip << "          <respcondition continue=\"No\">" << End << "            <conditionvar>"
            << End << "              <varequal respident=\"response1\">"
            << AnswerIdentifier(item, *correct) << "</varequal>" << End
            << "            </conditionvar>" << End
            << "            <setvar action=\"Set\" varname=\"SCORE\">100</setvar>" << End
            << "          </respcondition>" << End;
    }
    zip << "        </resprocessing>" << End << "      </item>" << End;
}

}  // namespace

std::vector<Finding> PrepareForQti12(QuizDocument& doc, QtiSettings& settings) {
    std::vector<Finding> review = PrepareQtiTexts(doc, settings);
    if (HasErrors(review)) return review;
    HtmlReader reader;
    auto convert = [&](std::string& text, int q, int a) {
        // Most texts are plain: reading them would give them back as they are.
        if (IsPlainHtmlText(text)) {
            EscapePlainHtmlText(text);
            return;
        }
        HtmlReview found;
        HtmlNodes nodes = reader.read(text, found);
        RemoveWhatRuns(nodes, found);
        text = AsQti12Html(nodes, found);
        text.shrink_to_fit();  // the quiz holds every text so until it is written
        AddHtmlWarnings(review, found, q, a);
        if (found.mathAsText) {
            review.push_back(AtQuizText(q, a,
                                        QuizTextName(q, a) +
                                            " holds MathML, which QTI 1.2 cannot carry: it is "
                                            "written as its text, as a browser without MathML "
                                            "shows it",
                                        Severity::Warning));
        }
    };
    const QuizTexts texts(doc);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const int q = static_cast<int>(index) + 1;
        convert(texts.question(index), q, 0);
        int a = 0;
        for (std::string& answer : texts.answers(index)) convert(answer, q, ++a);
    }
    return review;
}

void WriteQti12Package(OutputWriter& out, const QuizDocument& doc, const QtiSettings& settings) {
    const std::string id = PackageIdentifier(settings.baseName);
    const std::string stem = PackageFileStem(settings.baseName);
    const std::string assessmentFile = stem + "/" + stem + ".xml";
    ZipStream zip(out);

    WriteManifestStart(zip, id, "IMS Content", "1.1.3");
    zip << "    <resource identifier=\"" << id << "\" type=\"imsqti_xmlv1p2\" href=\""
        << assessmentFile << "\">" << End << "      <file href=\"" << assessmentFile << "\"/>"
        << End << "    </resource>" << End << "  </resources>" << End << "</manifest>" << End;

    zip.startFile(assessmentFile);
    zip << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << End
        << "<questestinterop xmlns=\"http://www.imsglobal.org/xsd/ims_qtiasiv1p2\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://www.imsglobal.org/xsd/ims_qtiasiv1p2 "
           "http://www.imsglobal.org/xsd/ims_qtiasiv1p2p1.xsd\">"
        << End << "  <assessment ident=\"" << id << "\" title=\"";
    WriteEscapedXml(XmlInto(zip), settings.title, XmlPlace::Attribute);
    zip << "\">" << End << "    <section ident=\"" << id << "-section\">" << End;
    for (const QuestionView question : QuizView(doc)) WriteItem(zip, question, id);
    zip << "    </section>" << End << "  </assessment>" << End << "</questestinterop>" << End;
    zip.finish();
}

}  // namespace corvella
