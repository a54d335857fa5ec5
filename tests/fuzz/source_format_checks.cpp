#include "source_format_checks.h"

#include <libxml/parser.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "quiz/formats/gift_reader.h"
#include "quiz/formats/gift_writer.h"
#include "quiz/formats/numbered_reader.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/formats/quiz_text_writer.h"
#include "quiz/formats/source_text.h"
#include "quiz/formats/word_document.h"
#include "quiz/io/output_writer.h"
#include "quiz/io/unzip/zip_reader.h"
#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "source format fuzz check failed: %s\n", what);
    std::abort();
}

std::string QuizTextOf(const QuizDocument& doc) {
    std::string text;
    OutputWriter out(text);
    WriteQuizText(out, doc);
    out.flush();
    return text;
}

// Problems and warnings come in line order, as many as a report shows at most; a quiz read
// without a problem has the shape every writer expects and reads back from its quiz text.
void CheckFindings(ReaderFindings& findings, const QuizDocument& doc) {
    for (LineProblemList* list : {&findings.problems, &findings.warnings}) {
        const std::size_t count = list->count();
        const std::vector<Finding> kept = list->take();
        Check(kept.size() <= ProblemsShownPerFile && kept.size() <= count, "findings are bounded");
        for (std::size_t i = 1; i < kept.size(); ++i) {
            Check(kept[i - 1].line <= kept[i].line, "findings come in line order");
        }
    }
    if (!findings.problems.empty()) return;
    Check(doc.QuestionCount >= 0 && doc.QuestionCount <= QuizCapacity, "within the capacity");
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        Check(doc.AnswerCount[q] >= 1 && doc.AnswerCount[q] <= MaxAnswersPerQuestion,
              "one to nine answers");
        Check(doc.CorrectIndex[q] >= 0 && doc.CorrectIndex[q] < doc.AnswerCount[q],
              "a right answer among them");
    }
}

// The quiz text of `doc` reads back as the same quiz.
void CheckQuizTextReadsBack(const QuizDocument& doc) {
    const std::string text = QuizTextOf(doc);
    auto back = std::make_unique<QuizDocument>();
    std::istringstream in(text);
    const QuizReadResult read = ReadQuiz(in, *back);
    Check(doc.QuestionCount == 0 || read.status == ReadStatus::Complete, "quiz text reads back");
    Check(doc.QuestionCount == 0 || QuizTextOf(*back) == text, "quiz text reads back the same");
}

bool GiftKeeps(const std::string& text) {
    return text.find_first_of("\t%[") == std::string::npos && text.find("->") == std::string::npos;
}

// A quiz GIFT holds as it stands reads back from the GIFT writer's file as the same quiz.
void CheckGiftReadsBack(const QuizDocument& doc) {
    if (!FindGiftProblems(doc).empty()) return;
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (!GiftKeeps(doc.QuestionText[q])) return;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            if (!GiftKeeps(doc.AnswerText[q][a])) return;
        }
    }
    std::string gift;
    {
        OutputWriter out(gift);
        WriteGift(out, doc);
        out.flush();
    }
    auto back = std::make_unique<QuizDocument>();
    ReaderFindings findings;
    ReadGiftText(gift, *back, findings);
    Check(findings.problems.empty() && findings.warnings.empty(), "GIFT written reads cleanly");
    Check(QuizTextOf(*back) == QuizTextOf(doc), "GIFT written reads back the same");
}

bool WellFormed(const std::string& xml) {
    xmlDocPtr parsed = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlFreeDoc(parsed);
    return parsed != nullptr;
}

void CheckWordDocumentXml(const std::string& xml) {
    auto doc = std::make_unique<QuizDocument>();
    ReaderFindings findings;
    NumberedQuizParser parser(*doc, findings);
    int last = 0;
    const WordRead read = ParseWordDocumentXml(xml, [&](const WordParagraph& paragraph) {
        Check(paragraph.number == last + 1, "paragraphs are counted one by one");
        last = paragraph.number;
        Check(WellFormed("<p>" + paragraph.html + "</p>"), "a paragraph's HTML is well-formed");
        return ReadParagraph(parser, paragraph);
    });
    if (!read.read) return;
    parser.finish();
    // The parts of a paragraph that become texts keep its tags balanced.
    for (int q = 1; q <= doc->QuestionCount; ++q) {
        Check(WellFormed("<p>" + doc->QuestionText[q] + "</p>"), "a question's HTML is balanced");
        for (int a = 1; a <= doc->AnswerCount[q]; ++a) {
            Check(WellFormed("<p>" + doc->AnswerText[q][a] + "</p>"),
                  "an answer's HTML is balanced");
        }
    }
    CheckFindings(findings, *doc);
}

}  // namespace

void CheckSourceFormats(const std::string& input) {
    const SourceText source = DecodeSourceText(input);
    Check(source.read || source.failedLine >= 1, "a text that fails names its line");
    if (source.read) {
        Check(IsUtf8(source.text), "the decoded text is UTF-8");

        auto numbered = std::make_unique<QuizDocument>();
        ReaderFindings numberedFindings;
        NumberedQuizParser parser(*numbered, numberedFindings);
        int number = 0;
        for (std::string_view line : SplitLines(source.text)) {
            if (!parser.takeLine({++number, line, {}})) break;
        }
        parser.finish();
        const bool numberedRead = numberedFindings.problems.empty();
        CheckFindings(numberedFindings, *numbered);
        if (numberedRead) CheckQuizTextReadsBack(*numbered);

        auto gift = std::make_unique<QuizDocument>();
        ReaderFindings giftFindings;
        ReadGiftText(source.text, *gift, giftFindings);
        const bool giftRead = giftFindings.problems.empty();
        CheckFindings(giftFindings, *gift);
        if (giftRead) CheckGiftReadsBack(*gift);
    }

    CheckWordDocumentXml(input);

    if (StartsLikeZip(input)) {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("corvella-fuzz-" + std::to_string(getpid()) + ".docx");
        std::ofstream(path, std::ios::binary) << input;
        auto doc = std::make_unique<QuizDocument>();
        ReadNumberedSource(path.string(), *doc, LineEnds::CrLfOrCr);
        std::filesystem::remove(path);
    }
}

}  // namespace corvella
