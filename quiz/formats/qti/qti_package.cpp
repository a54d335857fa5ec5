#include "quiz/formats/qti/qti_package.h"

#include "quiz/formats/utf8_quiz.h"

namespace corvella {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string PackageIdentifier(std::string_view baseName) {
    if (baseName.empty()) return "quiz";
    std::string id;
    if (!IsAsciiLetter(baseName.front()) && baseName.front() != '_') id += '_';
    for (char c : baseName) {
        const bool kept = IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == '.';
        id += kept ? c : '_';
    }
    return id;
}

QtiReview PrepareQtiTexts(QuizDocument& doc, QtiSettings& settings) {
    QtiReview review;
    review.errors = MakeQuizUtf8(doc);
    if (auto title = TextAsUtf8(settings.title)) {
        settings.title = std::move(*title);
        if (const std::string reason = XmlCharacterProblem(settings.title); !reason.empty()) {
            review.errors.push_back({0, 0, "the title " + reason});
        }
    } else {
        review.errors.push_back({0, 0, "the title is neither UTF-8 nor Windows-1252"});
    }
    if (!review.errors.empty()) return review;

    auto check = [&review](const std::string& text, int q, int a) {
        if (const std::string reason = XmlCharacterProblem(text); !reason.empty()) {
            review.errors.push_back({q, a, QuizTextName(q, a) + " " + reason});
        }
    };
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        check(doc.QuestionText[q], q, 0);
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) check(doc.AnswerText[q][a], q, a);
    }
    return review;
}

std::string ItemIdentifier(const std::string& packageId, int question) {
    return packageId + "-q" + std::to_string(question);
}

XmlOutput XmlInto(ZipStream& zip) {
    return [&zip](std::string_view text) { zip << text; };
}

void WriteManifestStart(ZipStream& zip, const std::string& packageId, std::string_view schema,
                        std::string_view schemaVersion) {
    constexpr std::string_view End = XmlLineEnd;
    zip.startFile("imsmanifest.xml");
    zip << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << End << "<manifest identifier=\""
        << packageId
        << "-manifest\" xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imscp_v1p1 "
           "http://www.imsglobal.org/xsd/imscp_v1p1.xsd\">"
        << End << "  <metadata>" << End << "    <schema>" << schema << "</schema>" << End
        << "    <schemaversion>" << schemaVersion << "</schemaversion>" << End << "  </metadata>"
        << End << "  <organizations/>" << End << "  <resources>" << End;
}

}  // namespace corvella
