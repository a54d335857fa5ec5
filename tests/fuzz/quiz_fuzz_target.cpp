// Feeds arbitrary bytes to the quiz reader, the Aiken reader, the readers of numbered quizzes,
// GIFT and Word documents (source_format_checks.cpp) and, where the read is complete,
// to the page writers and the exports, then converts the same bytes from a quiz file over an
// older page on disk, and aborts on the first broken promise. libFuzzer calls
// LLVMFuzzerTestOneInput; the corpus replay test calls the same function with the seed files.

#include <libxml/parser.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/convert.h"
#include "quiz/format_check.h"
#include "quiz/formats/accessible_page_writer.h"
#include "quiz/formats/aiken_reader.h"
#include "quiz/formats/aiken_writer.h"
#include "quiz/formats/format_table.h"
#include "quiz/formats/gift_writer.h"
#include "quiz/formats/moodle_xml_writer.h"
#include "quiz/formats/page_writer.h"
#include "quiz/formats/qti/html_safety.h"
#include "quiz/formats/qti/html_text.h"
#include "quiz/formats/qti/plain_html.h"
#include "quiz/formats/qti/qti12_writer.h"
#include "quiz/formats/qti/qti21_writer.h"
#include "quiz/formats/qti/xhtml_text.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/formats/quiz_text_writer.h"
#include "quiz/formats/utf8_quiz.h"
#include "quiz/io/file_replace.h"
#include "quiz/model/answer_labels.h"
#include "quiz/model/grading_check.h"
#include "quiz/model/quiz_document.h"
#include "source_format_checks.h"
#include "tests/support/page_line_count.h"

namespace corvella {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "quiz fuzz check failed: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds) Fail(what);
}

void Check(bool holds, const char* what, long expected, long actual) {
    if (holds) return;
    std::fprintf(stderr, "quiz fuzz check failed: %s (expected %ld, got %ld)\n", what, expected,
                 actual);
    std::abort();
}

// Checks that the reader reports the lines in reading order, numbered 1, 2, 3, ..., and that
// the numbers of questions and answers count up the way the blocks do.
class LineOrderCheck : public QuizReadObserver {
public:
    void onQuestionLine(int lineNumber, int question) override {
        Next(lineNumber);
        Check(question == question_ + 1, "question numbers count up by one", question_ + 1,
              question);
        question_ = question;
        answer_ = 0;
        answerCount_ = -1;
    }
    void onScoringCodeLine(int lineNumber, int question, int answerCount,
                           int correctIndex) override {
        Next(lineNumber);
        Check(question == question_, "scoring code belongs to the current question", question_,
              question);
        Check(answerCount >= 0 && answerCount <= MaxAnswersPerQuestion, "answer count 0 to 9", 0,
              answerCount);
        Check(correctIndex >= -1 && correctIndex <= 8, "correct index -1 to 8", 0, correctIndex);
        answerCount_ = answerCount;
    }
    void onAnswerLine(int lineNumber, int question, int answer) override {
        Next(lineNumber);
        Check(question == question_, "answer belongs to the current question", question_, question);
        Check(answer == answer_ + 1 && answer <= answerCount_, "answers count up to the count",
              answer_ + 1, answer);
        answer_ = answer;
    }
    void onEndingLine(int lineNumber) override {
        Next(lineNumber);
        Check(!ended_, "only one ending line");
        ended_ = true;
    }

private:
    void Next(int lineNumber) {
        Check(!ended_, "nothing is read after the ending line");
        Check(lineNumber == line_ + 1, "lines are reported in order", line_ + 1, lineNumber);
        line_ = lineNumber;
    }

    int line_ = 0;
    int question_ = 0;
    int answer_ = 0;
    int answerCount_ = -1;
    bool ended_ = false;
};

bool HasOuterSpace(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

void CheckStoredText(const std::string& text) {
    Check(text.find('\r') == std::string::npos, "stored text holds no CR");
    Check(!HasOuterSpace(text), "stored text is trimmed of spaces");
}

void CheckDocument(const QuizDocument& doc) {
    Check(doc.QuestionCount >= 0 && doc.QuestionCount <= QuizCapacity,
          "question count 0 to capacity", QuizCapacity, doc.QuestionCount);
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        Check(!doc.QuestionText[q].empty(), "a question's text is never empty");
        CheckStoredText(doc.QuestionText[q]);
        Check(doc.AnswerCount[q] >= 0 && doc.AnswerCount[q] <= MaxAnswersPerQuestion,
              "stored answer count 0 to 9", 0, doc.AnswerCount[q]);
        Check(doc.CorrectIndex[q] >= -1 && doc.CorrectIndex[q] <= 8, "stored correct index", 0,
              doc.CorrectIndex[q]);
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) CheckStoredText(doc.AnswerText[q][a]);
    }
}

void CheckResult(const QuizReadResult& result, const QuizDocument& doc) {
    switch (result.status) {
        case ReadStatus::Complete:
            Check(result.problem.reason.empty(), "a complete read has no reason");
            break;
        case ReadStatus::IncompleteQuestion:
            Check(result.problem.question >= 1 && result.problem.question <= doc.QuestionCount,
                  "an incomplete question is one that was read", doc.QuestionCount,
                  result.problem.question);
            Check(!result.problem.reason.empty(), "an incomplete read says why");
            break;
        case ReadStatus::OverCapacity:
            Check(doc.QuestionCount == QuizCapacity, "over capacity only once the quiz is full",
                  QuizCapacity, doc.QuestionCount);
            Check(!result.problem.reason.empty(), "an over-capacity read says why");
            break;
        case ReadStatus::CannotRead:
            Fail("a string stream can always be read");
    }
}

// Every question and answer of `a` up to its question count is the same in `b`.
void CheckSameDocument(const QuizDocument& a, const QuizDocument& b) {
    Check(a.QuestionCount == b.QuestionCount, "same question count", a.QuestionCount,
          b.QuestionCount);
    for (int q = 1; q <= a.QuestionCount; ++q) {
        Check(a.QuestionText[q] == b.QuestionText[q], "same question text", q, q);
        Check(a.AnswerCount[q] == b.AnswerCount[q], "same answer count", a.AnswerCount[q],
              b.AnswerCount[q]);
        Check(a.CorrectIndex[q] == b.CorrectIndex[q], "same correct index", a.CorrectIndex[q],
              b.CorrectIndex[q]);
        for (int answer = 1; answer <= a.AnswerCount[q]; ++answer) {
            Check(a.AnswerText[q][answer] == b.AnswerText[q][answer], "same answer text", q,
                  answer);
        }
    }
}

// A lone CR and CR LF end a line alike, so giving every lone CR its LF must read the same.
// (The other way round is not: CR LF followed by an ordinary LF would turn into a new CR LF.)
std::string WithCrLfLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) out.push_back('\n');
    }
    return out;
}

// The page has exactly ExpectedPageLineCount lines, each ended by CR LF. Texts from the quiz hold
// no CR (it always ends a line) but may hold a lone LF, so lines are counted by their CR.
void CheckPage(const std::string& page, const QuizDocument& doc) {
    long lines = 0;
    for (std::size_t i = page.find('\r'); i != std::string::npos; i = page.find('\r', i + 1)) {
        Check(i + 1 < page.size() && page[i + 1] == '\n', "every CR is followed by LF");
        ++lines;
    }
    Check(lines == test::ExpectedPageLineCount(doc), "page line count",
          test::ExpectedPageLineCount(doc), lines);
    Check(page.compare(0, 8, "<HTML>\r\n") == 0, "the page starts with <HTML> and no BOM");
    const std::string last = "</HTML>\r\n";
    Check(page.size() >= last.size() &&
              page.compare(page.size() - last.size(), last.size(), last) == 0,
          "the page ends with </HTML> CR LF");
}

PageSettings FuzzPageSettings() {
    return {"Fuzzed quiz", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)};
}

// A folder of the fuzzer's own under the temporary folder, made once and removed at exit.
// (Never destroyed, so that the removal at exit still finds it.)
const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path* folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvella-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("a folder for the page files");
        return new std::filesystem::path(pattern);
    }();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(*folder, ignored);
                                      }) == 0;
    (void)removedAtExit;
    return *folder;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    Check(static_cast<bool>(in), "a file that must be there can be opened");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    Check(static_cast<bool>(out), "a fixture file can be written");
}

// The same input as a quiz file, converted over an older page: a complete quiz gives the very
// page written in memory; anything else, and a write that fails part-way, leave the old page
// byte for byte. Either way the folder holds nothing more than the quiz and its page.
void CheckFileConversion(const std::string& input, bool complete, const std::string& page,
                         QuizDocument& doc) {
    const std::filesystem::path folder = FuzzFolder();
    const std::string quizPath = (folder / "quiz.txt").string();
    const std::string pagePath = (folder / "quiz.html").string();
    const std::string oldPage = "<HTML>the page before</HTML>\r\n";
    WriteFileBytes(quizPath, input);
    WriteFileBytes(pagePath, oldPage);
    const PageSettings settings = FuzzPageSettings();

    // One input in four has its page write fail half-way, as a full disk would.
    const bool writeFails = complete && input.size() % 4 == 1;
    if (writeFails) {
        ReadQuizFile(quizPath, doc);
        const std::optional<Finding> failure =
            ReplaceFile(pagePath, "page", [&](OutputWriter& out) {
                WriteQuizPage(out, doc, settings);
                out.flush();
                throw std::bad_alloc();
            });
        Check(failure && !failure->reason.empty(), "a failed write is reported");
    } else {
        const ConversionRequest request{quizPath,          pagePath,
                                        settings.title,    settings.backgroundCode,
                                        settings.textCode, settings.answerLabels};
        const ConversionOutcome outcome =
            ConvertQuiz(request, doc, [](const std::vector<Finding>&) { return true; });
        const bool converted = outcome.kind == ConversionOutcome::Kind::Converted;
        Check(converted == (complete && !input.empty()),
              "the file converts exactly when the text reads completely");
    }

    const bool replaced = complete && !input.empty() && !writeFails;
    Check(FileBytes(pagePath) == (replaced ? page : oldPage),
          replaced ? "the page on disk is the page in memory" : "the old page survives");
    long entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        Check(name == "quiz.txt" || name == "quiz.html", "nothing is left beside the page");
        ++entries;
    }
    Check(entries == 2, "the quiz and its page are both there", 2, entries);
}

struct Documents {
    QuizDocument asGiven;
    QuizDocument crLf;
    QuizDocument aiken;  // the input read as an Aiken file
};

template <typename Write>
std::string Written(Write write) {
    std::string bytes;
    OutputWriter out(bytes);
    write(out);
    return bytes;
}

// The accessible page of a UTF-8 quiz: prepared without a problem, every line ended by CR LF,
// one fieldset per question (a text holds no CR, so only the writer starts a line), and the
// key only on questions that have the answer it names.
void CheckAccessiblePage(QuizDocument& doc) {
    AccessiblePageSettings settings{FuzzPageSettings(), "en"};
    Check(PrepareAccessiblePage(doc, settings).empty(), "a UTF-8 quiz makes an accessible page");
    const std::string page =
        Written([&](OutputWriter& out) { WriteAccessiblePage(out, doc, settings); });
    for (std::size_t i = page.find('\r'); i != std::string::npos; i = page.find('\r', i + 1)) {
        Check(i + 1 < page.size() && page[i + 1] == '\n', "every CR is followed by LF");
    }
    Check(page.compare(0, 17, "<!DOCTYPE html>\r\n") == 0, "the page starts with its doctype");
    const std::string last = "</html>\r\n";
    Check(page.size() >= last.size() &&
              page.compare(page.size() - last.size(), last.size(), last) == 0,
          "the page ends with </html> CR LF");
    long questions = 0;
    long keys = 0;
    long gradable = 0;
    for (std::size_t i = page.find("\r\n<fieldset"); i != std::string::npos;
         i = page.find("\r\n<fieldset", i + 1)) {
        ++questions;
        if (page.compare(i + 11, 8, " data-c=") == 0) ++keys;
    }
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (doc.CorrectIndex[q] >= 0 && doc.CorrectIndex[q] < doc.AnswerCount[q]) ++gradable;
    }
    Check(questions == doc.QuestionCount, "one fieldset per question", doc.QuestionCount,
          questions);
    Check(keys == gradable, "a key for each question that has its correct answer", gradable, keys);
}

// What the exports promise for a quiz that reads: its quiz text reads back as the same quiz,
// and so does its Aiken whenever nothing was found that Aiken cannot hold. GIFT and Moodle XML
// are written from its UTF-8 form, which `doc` is turned into last.
void CheckExports(QuizDocument& doc, QuizDocument& scratch) {
    std::istringstream quizText(Written([&](OutputWriter& out) { WriteQuizText(out, doc); }));
    Check(ReadQuiz(quizText, scratch).status == ReadStatus::Complete, "quiz text reads back");
    CheckSameDocument(doc, scratch);

    const FormatRow& aikenRow = *RowNamed("aiken");
    if (FindQuizShapeProblems(doc, aikenRow.needs, aikenRow.sentenceName).empty() &&
        FindAikenProblems(doc).empty()) {
        std::istringstream aiken(Written([&](OutputWriter& out) { WriteAiken(out, doc); }));
        Check(ReadAiken(aiken, scratch).problems.empty(), "Aiken it holds reads back cleanly");
        CheckSameDocument(doc, scratch);
    }

    if (!MakeQuizUtf8(doc).empty()) return;
    CheckAccessiblePage(doc);
    FindGiftProblems(doc);
    Written([&](OutputWriter& out) { WriteGift(out, doc); });
    FindMoodleXmlProblems(doc, "Fuzzed quiz");
    Written([&](OutputWriter& out) { WriteMoodleXml(out, doc, {"Fuzzed quiz", "ABCD"}); });
}

// Every format of the table that writes, a new one included: prepared from a copy of `doc` in
// `scratch`, a quiz it takes is written whole, and a refused one names its problems.
void CheckEveryWriter(const QuizDocument& doc, QuizDocument& scratch) {
    for (const FormatRow& row : FormatTable()) {
        if (!row.write) continue;
        scratch = doc;
        OutputSettings settings{FuzzPageSettings(), "en", "quiz"};
        std::vector<Finding> warnings;
        const std::vector<Finding> problems = PrepareToWrite(row, scratch, settings, warnings);
        for (const Finding& problem : problems) {
            Check(!problem.reason.empty(), "a refusal says why");
        }
        if (!problems.empty()) continue;
        std::string bytes;
        OutputWriter out(bytes);
        row.write(out, scratch, settings);
        Check(!out.failed(), "a format that takes the quiz writes it whole");
    }
}

// `xml` is well-formed XML.
bool WellFormed(const std::string& xml) {
    xmlDocPtr parsed = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlFreeDoc(parsed);
    return parsed != nullptr;
}

// A text the packages take for plain, and write without reading it, comes out as reading it
// would write it, in both versions.
void CheckPlainTexts(const QuizDocument& doc) {
    HtmlReader reader;
    auto check = [&reader](const std::string& text) {
        if (!IsPlainHtmlText(text)) return;
        std::string shortWay = text;
        EscapePlainHtmlText(shortWay);
        HtmlReview review;
        HtmlNodes nodes = reader.read(text, review);
        RemoveWhatRuns(nodes, review);
        Check(AsQti12Html(nodes, review) == shortWay, "a plain text is written as QTI 1.2 reads it");
        ItemIds ids;
        const Qti21Text xhtml = AsQti21Xhtml(std::move(nodes), ids, review);
        Check(xhtml.xhtml == shortWay && !xhtml.hasBlocks,
              "a plain text is written as QTI 2.1 reads it");
    };
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        check(doc.QuestionText[q]);
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) check(doc.AnswerText[q][a]);
    }
}

// What the QTI packages promise for a quiz that reads: every text that QTI 2.1 takes, whatever
// HTML it holds, is prepared as well-formed XHTML, and a quiz that either version takes is
// written whole. Preparing rewrites the texts: QTI 2.1 prepares a copy in `scratch`.
void CheckQtiPackages(QuizDocument& doc, QuizDocument& scratch) {
    CheckPlainTexts(doc);
    QtiSettings settings{"Fuzzed quiz", "quiz"};
    scratch = doc;
    if (!HasErrors(PrepareForQti21(scratch, settings))) {
        for (int q = 1; q <= scratch.QuestionCount; ++q) {
            for (int a = 0; a <= scratch.AnswerCount[q]; ++a) {
                const std::string& text = a == 0 ? scratch.QuestionText[q] : scratch.AnswerText[q][a];
                Check(WellFormed("<div>" + text + "</div>"),
                      "a text QTI 2.1 takes is well-formed XHTML");
            }
        }
        std::string package21;
        OutputWriter out21(package21);
        WriteQti21Package(out21, scratch, settings);
        Check(!out21.failed(), "a QTI 2.1 package is written whole");
    }
    if (HasErrors(PrepareForQti12(doc, settings))) return;  // not UTF-8 or not XML's
    std::string package;
    OutputWriter out(package);
    WriteQti12Package(out, doc, settings);
    Check(!out.failed(), "a QTI 1.2 package is written whole");
}

// The same bytes read as an Aiken file: problems in line order, and a problem-free quiz that
// the Aiken writer holds and reads back as the same quiz.
void CheckAikenReading(const std::string& input, QuizDocument& doc, QuizDocument& scratch) {
    std::istringstream in(input);
    ReaderFindings found = ReadAiken(in, doc);
    const std::vector<Finding> problems = found.problems.take();
    int line = 1;
    for (const Finding& problem : problems) {
        Check(problem.line >= line, "Aiken problems come in line order", line, problem.line);
        line = problem.line;
    }
    if (!problems.empty()) return;
    Check(FindAikenProblems(doc).empty(), "an Aiken file that reads cleanly can be written back");
    std::istringstream aiken(Written([&](OutputWriter& out) { WriteAiken(out, doc); }));
    Check(ReadAiken(aiken, scratch).problems.empty(), "Aiken written back reads cleanly");
    CheckSameDocument(doc, scratch);
}

void CheckOneInput(const std::string& input) {
    // Fresh documents for every input, so that a finding replays from its input alone.
    const auto docs = std::make_unique<Documents>();

    std::istringstream in(input);
    LineOrderCheck order;
    const QuizReadResult result = ReadQuiz(in, docs->asGiven, &order);
    CheckResult(result, docs->asGiven);
    CheckDocument(docs->asGiven);
    FindGradingProblems(docs->asGiven);

    std::istringstream crLfIn(WithCrLfLineEnds(input));
    const QuizReadResult crLfResult = ReadQuiz(crLfIn, docs->crLf);
    Check(crLfResult.status == result.status, "CR LF read gives the same status",
          static_cast<long>(result.status), static_cast<long>(crLfResult.status));
    Check(crLfResult.problem.line == result.problem.line, "CR LF read stops on the same line",
          result.problem.line, crLfResult.problem.line);
    CheckSameDocument(docs->asGiven, docs->crLf);

    CheckAikenReading(input, docs->aiken, docs->crLf);
    CheckSourceFormats(input);

    // The format check reports an error exactly where a conversion would fail.
    std::istringstream checkIn(input);
    const FormatReport report = CheckQuizText(checkIn, docs->crLf);
    Check(HasErrors(report.findings) == (input.empty() || result.status != ReadStatus::Complete),
          "the format check finds an error exactly when the conversion fails");
    for (const Finding& finding : report.findings) {
        Check(finding.line >= 1, "a finding names its line", 1, finding.line);
    }

    std::string page;
    if (result.status == ReadStatus::Complete) {
        OutputWriter out(page);
        WriteQuizPage(out, docs->asGiven, FuzzPageSettings());
        CheckPage(page, docs->asGiven);
    }
    CheckFileConversion(input, result.status == ReadStatus::Complete, page, docs->crLf);
    // Last, as it turns the document into UTF-8.
    if (result.status == ReadStatus::Complete) {
        CheckEveryWriter(docs->asGiven, docs->crLf);
        CheckExports(docs->asGiven, docs->crLf);
        CheckQtiPackages(docs->asGiven, docs->crLf);
    }
}

}  // namespace
}  // namespace corvella

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvella::CheckOneInput(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
