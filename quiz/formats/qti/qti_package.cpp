#include "quiz/formats/qti/qti_package.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "quiz/formats/utf8_quiz.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string XmlSafeForm(std::string_view baseName) {
    if (baseName.empty()) return "quiz";
    std::string id;
    if (!IsAsciiLetter(baseName.front()) && baseName.front() != '_') id += '_';
    for (char c : baseName) {
        const bool kept = IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == '.';
        id += kept ? c : '_';
    }
    return id;
}

std::string WithHash(std::string_view baseName) {
    std::uint32_t hash = 2166136261u;
    for (char c : baseName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
    return XmlSafeForm(baseName) + "-" + hex;
}

bool IsNcName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const std::string text(name);
    return xmlValidateNCName(reinterpret_cast<const xmlChar*>(text.c_str()), 0) == 0;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string PackageIdentifier(std::string_view baseName) {
    return IsNcName(baseName) ? std::string(baseName) : WithHash(baseName);
}

std::string PackageFileStem(std::string_view baseName) {
    return IsNcName(baseName) && IsAscii(baseName) ? std::string(baseName) : WithHash(baseName);
}

std::vector<Finding> PrepareQtiTexts(QuizDocument& doc, QtiSettings& settings) {
    std::vector<Finding> review = MakeQuizUtf8(doc);
    if (auto title = TextAsUtf8(settings.title)) {
        settings.title = std::move(*title);
        if (const std::string reason = XmlCharacterProblem(settings.title); !reason.empty()) {
            review.push_back(AtQuizText(0, 0, "the title " + reason));
        }
    } else {
        review.push_back(AtQuizText(0, 0, "the title is neither UTF-8 nor Windows-1252"));
    }
    if (HasErrors(review)) return review;

    auto check = [&review](const std::string& text, int q, int a) {
        if (text.size() > LongestQtiText) {
            review.push_back(AtQuizText(q, a,
                                        QuizTextName(q, a) +
                                            " is longer than 1 MiB (1,048,576 bytes), more than "
                                            "the learning platforms read"));
        } else if (const std::string reason = XmlCharacterProblem(text); !reason.empty()) {
            review.push_back(AtQuizText(q, a, QuizTextName(q, a) + " " + reason));
        } else if (HtmlNestingBound(text) > DeepestHtmlNesting) {
            review.push_back(AtQuizText(q, a,
                                        QuizTextName(q, a) +
                                            " nests its tags more than 10,000 deep, more than the "
                                            "HTML reader of the packages takes"));
        }
    };
    for (const QuestionView question : QuizView(doc)) {
        check(question.text(), question.number(), 0);
        int a = 0;
        for (const std::string& answer : question.answers()) check(answer, question.number(), ++a);
    }
    return review;
}

std::string ItemIdentifier(const std::string& packageId, int question) {
    return packageId + "-q" + std::to_string(question);
}

void AddHtmlWarnings(std::vector<Finding>& review, const HtmlReview& found, int question,
                     int answer) {
    const std::string name = QuizTextName(question, answer);
    for (const std::string& what : found.removed) {
        review.push_back(
            AtQuizText(question, answer,
                       name + " holds " + what + ", which learning platforms strip: it is left out",
                       Severity::Warning));
    }
    for (const std::string& reference : found.badReferences) {
        review.push_back(AtQuizText(question, answer,
                                    name + " holds the reference " + reference +
                                        ", which names a character XML cannot hold: it is "
                                        "written as U+FFFD",
                                    Severity::Warning));
    }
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
