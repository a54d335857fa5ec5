#include "quiz/formats/format_table.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "quiz/formats/accessible_page_writer.h"
#include "quiz/formats/aiken_reader.h"
#include "quiz/formats/aiken_writer.h"
#include "quiz/formats/color_contrast.h"
#include "quiz/formats/gift_reader.h"
#include "quiz/formats/gift_writer.h"
#include "quiz/formats/moodle_xml_writer.h"
#include "quiz/formats/numbered_reader.h"
#include "quiz/formats/qti/qti12_writer.h"
#include "quiz/formats/qti/qti21_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/formats/quiz_text_writer.h"
#include "quiz/formats/utf8_quiz.h"

namespace corvella {

// The formats' names, known here only: the rest of the program reaches a format by its row.
enum class Format : unsigned char {
    Page,
    AccessiblePage,
    Gift,
    Aiken,
    MoodleXml,
    QuizText,
    Qti12,
    Qti21,
    Numbered
};

namespace {

// The learning platforms' formats are UTF-8; the page and the quiz text keep the bytes.
template <std::vector<Finding> (*FindProblems)(const QuizDocument&)>
std::vector<Finding> PrepareUtf8(QuizDocument& doc, OutputSettings&, std::vector<Finding>&) {
    std::vector<Finding> problems = MakeQuizUtf8(doc);
    return problems.empty() ? FindProblems(doc) : problems;
}

std::vector<Finding> PrepareMoodleXml(QuizDocument& doc, OutputSettings& settings,
                                      std::vector<Finding>&) {
    std::vector<Finding> problems = MakeQuizUtf8(doc);
    if (auto title = TextAsUtf8(settings.page.title)) {
        settings.page.title = std::move(*title);
    } else {
        problems.push_back(AtQuizText(0, 0, "the title is neither UTF-8 nor Windows-1252"));
    }
    return problems.empty() ? FindMoodleXmlProblems(doc, settings.page.title) : problems;
}

// The QTI packages take the title and are named inside after the quiz's base name.
QtiSettings QtiSettingsOf(const OutputSettings& settings) {
    return {settings.page.title, settings.baseName};
}

template <std::vector<Finding> (*Prepare)(QuizDocument&, QtiSettings&)>
std::vector<Finding> PrepareQti(QuizDocument& doc, OutputSettings& settings,
                                std::vector<Finding>& warnings) {
    QtiSettings qti = QtiSettingsOf(settings);
    std::vector<Finding> errors;
    for (Finding& finding : Prepare(doc, qti)) {
        (finding.severity == Severity::Error ? errors : warnings).push_back(std::move(finding));
    }
    settings.page.title = std::move(qti.title);
    return errors;
}

template <void (*Write)(OutputWriter&, const QuizDocument&, const QtiSettings&)>
void WriteQti(OutputWriter& out, const QuizDocument& doc, const OutputSettings& settings) {
    Write(out, doc, QtiSettingsOf(settings));
}

void WritePage(OutputWriter& out, const QuizDocument& doc, const OutputSettings& settings) {
    WriteQuizPage(out, doc, settings.page);
}

// The accessible page's own settings are the page's, its language and the teacher's words.
AccessiblePageSettings AccessibleSettings(const OutputSettings& settings) {
    return {settings.page, settings.language, settings.words};
}

std::vector<Finding> PrepareAccessible(QuizDocument& doc, OutputSettings& settings,
                                       std::vector<Finding>& warnings) {
    AccessiblePageSettings accessible = AccessibleSettings(settings);
    std::vector<Finding> problems = PrepareAccessiblePage(doc, accessible);
    if (problems.empty()) settings.page.title = std::move(accessible.page.title);
    if (auto language = LanguageWarning(accessible)) {
        warnings.push_back(AtQuizText(0, 0, *language, Severity::Warning));
    }
    return problems;
}

void WriteAccessible(OutputWriter& out, const QuizDocument& doc, const OutputSettings& settings) {
    WriteAccessiblePage(out, doc, AccessibleSettings(settings));
}

// The accessible page promises text that everyone can read; the classic page keeps the colours
// it is given without a word.
std::optional<std::string> WarnOfLowContrast(const OutputSettings& settings) {
    return LowContrastWarning(settings.page.textCode, settings.page.backgroundCode);
}

void WriteGiftFile(OutputWriter& out, const QuizDocument& doc, const OutputSettings&) {
    WriteGift(out, doc);
}

void WriteAikenFile(OutputWriter& out, const QuizDocument& doc, const OutputSettings&) {
    WriteAiken(out, doc);
}

void WriteMoodleXmlFile(OutputWriter& out, const QuizDocument& doc,
                        const OutputSettings& settings) {
    WriteMoodleXml(out, doc,
                   {settings.page.title, MoodleAnswerNumbering(settings.page.answerLabels)});
}

void WriteQuizTextFile(OutputWriter& out, const QuizDocument& doc, const OutputSettings&) {
    WriteQuizText(out, doc);
}

// What the manual page says of each format --to writes, as roff lines.
constexpr std::string_view PageManual = "the self-grading page, NAME.html (the default)";
constexpr std::string_view GiftManual =
    R"roff(Moodle's GIFT, NAME.gift.txt: one multiple-choice question per question, named
"Question N", the correct answer after "=", the others after "~", GIFT's special
characters ~ = # { } : and the backslash escaped, a line feed written as \en, an
answer's \-> written as \-&gt; (which shows the same) so that no reader takes it
for a matching pair, white space at a text's ends that GIFT's readers trim (tab,
U+00A0, U+2028, U+3000 and the rest of JavaScript's trim()) written as character
references such as &#9; so that it comes back, and the quiz's HTML kept as HTML
([html]))roff";
constexpr std::string_view AikenManual =
    R"roff(Moodle's Aiken, NAME.aiken.txt: the question on one line, its answers as
"A. ...", then "ANSWER: X", a blank line between questions)roff";
constexpr std::string_view MoodleXmlManual =
    R"roff(Moodle XML, NAME.xml: the title (\-\-title, or the derived one) as the category,
one single-answer multichoice question per question with fraction 100 on the
correct answer and 0 on the others, texts in CDATA with format html, the answers
in the quiz's order, \-\-labels as Moodle's answer numbering)roff";
constexpr std::string_view QuizTextManual =
    R"roff(Corvella's own quiz text, NAME.quiz.txt, in canonical form: CR LF line ends,
scoring codes written as "N C", no spaces around texts. It never replaces the
quiz it is made from)roff";
constexpr std::string_view Qti12Manual =
    R"roff(a QTI 1.2 package, NAME.qti.zip, as Canvas imports it (also Sakai and
Schoology): a zip holding imsmanifest.xml and one assessment, titled with the
title (\-\-title, or the derived one), of one single-choice item per question
with the answers in the quiz's order, SCORE 100 for the correct one and 0 for the
others, and the texts as HTML, as typed)roff";
constexpr std::string_view Qti21Manual =
    R"roff(a QTI 2.1 package, NAME.qti21.zip, for Blackboard, Brightspace, TAO and other
platforms that import QTI 2.1: a zip holding imsmanifest.xml, one test, titled
with the title, and one item per question, a single choice of the answers in the
quiz's order scored by the standard match_correct processing. Each text is read
as HTML and written as XHTML: an element QTI 2.1 does not allow (u, font,
center, ...) keeps its text and loses its tag, an attribute it does not allow
(style, align, ...) is left out, each with a warning at its line,
\fIFILE\fR:\fILINE\fR: warning: ...)roff";

// What the manual page says of how --from reads each format, as roff lines.
constexpr std::string_view GiftReadManual =
    R"roff(reads the multiple-choice questions of Moodle's GIFT format as
Moodle's importer does (questions apart by blank lines, comments and
$CATEGORY: lines ignored, "=" before the right answer and "~" before the
others, feedback after "#" dropped, GIFT's backslash escapes read); a true/false
question gives the answers True and False, and a question of any other type is
skipped with a warning at its line.)roff";
constexpr std::string_view AikenReadManual =
    R"roff(reads it as Moodle's Aiken format, as Moodle does: a question line,
answer lines that begin with a capital letter, "." or ")" and a space, then
"ANSWER:" and the letter of the correct answer; blank lines are skipped and lines
end at LF, CR LF or CR; a byte order mark at the start is dropped. A small letter
where an answer line's or "ANSWER:"'s capital is due, an answer label without the
space after it, or "ANSWER" without its colon, is reported at its line.)roff";
constexpr std::string_view NumberedReadManual =
    R"roff(reads numbered questions
("1." or "1)"), lettered answers ("a." or "B)"), "*" before the right one's letter
or an "Answer: B" line after them, from a text file or a Word document (.docx),
whose paragraphs are its lines and whose own numbered lists count as typed
numbers; "Type:" lines other than MC or TF have the next question skipped with a
warning.)roff";

constexpr UsedSettings None{};
constexpr UsedSettings PageSettingsOnly{true, true, true};
constexpr UsedSettings PageSettingsAndLanguage{true, true, true, true};
constexpr UsedSettings TitleAndLabels{true, false, true};
constexpr UsedSettings TitleOnly{true, false, false};

constexpr FormatRow Rows[] = {
    {Format::Page, "page", "classic", "page", "", "the page", "Convert to the classic page",
     ".html", PageSettingsOnly, QuizNeeds::Anything, nullptr, nullptr, WritePage, "",
     "the self-grading page (the default)", PageManual, "", GradingWords::ItsOwn},
    // Written where the classic page would be, so that the teacher hands out one page.
    {Format::AccessiblePage, "", "accessible", "accessible page", "", "the accessible page",
     "Convert to an accessible page (phones, screen readers)", ".html", PageSettingsAndLanguage,
     QuizNeeds::Anything, nullptr, PrepareAccessible, WriteAccessible, "",
     "the page as HTML5 in UTF-8 for phones, keyboards and screen readers", "", "",
     GradingWords::EveryQuestion, WarnOfLowContrast},
    {Format::Gift, "gift", "", "GIFT file", "GIFT file", "GIFT", "Export for Moodle as GIFT",
     ".gift.txt", None, QuizNeeds::ChoiceQuestions, ReadGiftSource, PrepareUtf8<FindGiftProblems>,
     WriteGiftFile, "Read as GIFT", "Moodle's GIFT, in UTF-8", GiftManual, GiftReadManual},
    {Format::Aiken, "aiken", "", "Aiken file", "Aiken file", "Aiken", "Export for Moodle as Aiken",
     ".aiken.txt", None, QuizNeeds::ChoiceQuestions, ReadAikenSource,
     PrepareUtf8<FindAikenProblems>, WriteAikenFile, "Read as Aiken",
     "Moodle's Aiken format, in UTF-8", AikenManual, AikenReadManual},
    // Only read: the numbered quizzes teachers type, as text or in a Word document.
    {Format::Numbered, "numbered", "", "", "numbered quiz file", "a numbered quiz", "", "", None,
     QuizNeeds::Anything, ReadNumberedSource, nullptr, nullptr,
     "Read as a numbered quiz (text or Word)",
     "numbered questions and lettered answers, as text or a Word document", "",
     NumberedReadManual},
    {Format::MoodleXml, "moodle-xml", "", "Moodle XML file", "", "Moodle XML",
     "Export for Moodle as Moodle XML", ".xml", TitleAndLabels, QuizNeeds::ChoiceQuestions, nullptr,
     PrepareMoodleXml, WriteMoodleXmlFile, "", "Moodle XML, for Moodle, in UTF-8", MoodleXmlManual},
    {Format::QuizText, "quiz", "", "quiz text file", "quiz file", "Corvella's quiz text", "",
     ".quiz.txt", None, QuizNeeds::Questions, ReadQuizTextSource, nullptr, WriteQuizTextFile,
     "Read as Corvella's quiz text", "Corvella's quiz text (read by default)", QuizTextManual, "",
     GradingWords::PageMadeFromIt, nullptr, true},
    {Format::Qti12, "qti", "", "QTI 1.2 package", "", "QTI 1.2", "Export for Canvas (QTI 1.2)",
     ".qti.zip", TitleOnly, QuizNeeds::ChoiceQuestions, nullptr, PrepareQti<PrepareForQti12>,
     WriteQti<WriteQti12Package>, "", "QTI 1.2, for Canvas, in UTF-8", Qti12Manual},
    {Format::Qti21, "qti21", "", "QTI 2.1 package", "", "QTI 2.1",
     "Export for Blackboard, Brightspace (QTI 2.1)", ".qti21.zip", TitleOnly,
     QuizNeeds::ChoiceQuestions, nullptr, PrepareQti<PrepareForQti21>, WriteQti<WriteQti21Package>,
     "", "QTI 2.1, for Blackboard and Brightspace, in UTF-8", Qti21Manual},
};

}  // namespace

const FormatRow* FormatTable::begin() const { return std::begin(Rows); }

const FormatRow* FormatTable::end() const { return std::end(Rows); }

std::vector<Finding> PrepareToWrite(const FormatRow& row, QuizDocument& doc,
                                    OutputSettings& settings, std::vector<Finding>& warnings) {
    std::vector<Finding> problems = FindQuizShapeProblems(doc, row.needs, row.sentenceName);
    if (!row.prepare) return problems;
    // Asked before the preparation, which may read the whole quiz as Windows-1252.
    const std::optional<Finding> strayByte = StrayByteWarning(doc);
    std::vector<Finding> own = row.prepare(doc, settings, warnings);
    if (strayByte && WasReadAsWindows1252(doc, *strayByte)) warnings.push_back(*strayByte);
    problems.insert(problems.end(), own.begin(), own.end());
    // Question by question, as the lines of the source run.
    std::stable_sort(problems.begin(), problems.end(), [](const Finding& a, const Finding& b) {
        return a.question != b.question ? a.question < b.question : a.answer < b.answer;
    });
    return problems;
}

const FormatRow& DefaultSource() { return RowOf(Format::QuizText); }

const FormatRow& DefaultOutput() { return RowOf(Format::Page); }

const FormatRow* RowNamed(std::string_view name) {
    for (const FormatRow& row : Rows) {
        if ((!row.name.empty() && row.name == name) || (!row.style.empty() && row.style == name)) {
            return &row;
        }
    }
    return nullptr;
}

const FormatRow& RowOf(Format format) {
    for (const FormatRow& row : Rows) {
        if (row.format == format) return row;
    }
    return Rows[0];
}

}  // namespace corvella
