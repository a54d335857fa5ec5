#include "quiz/formats/quiz_format.h"

#include "quiz/formats/aiken_writer.h"
#include "quiz/formats/gift_writer.h"
#include "quiz/formats/moodle_xml_writer.h"
#include "quiz/formats/quiz_text_writer.h"
#include "quiz/formats/utf8_quiz.h"

namespace corvella {

namespace {

struct FormatNames {
    OutputFormat format;
    std::string_view fileKind;
    std::string_view name;
    std::string_view extension;
};

constexpr FormatNames Formats[] = {
    {OutputFormat::Page, "page", "the page", ".html"},
    {OutputFormat::Gift, "GIFT file", "GIFT", ".gift.txt"},
    {OutputFormat::Aiken, "Aiken file", "Aiken", ".aiken.txt"},
    {OutputFormat::MoodleXml, "Moodle XML file", "Moodle XML", ".xml"},
    {OutputFormat::QuizText, "quiz text file", "Corvella's quiz text", ".quiz.txt"},
};

const FormatNames& NamesOf(OutputFormat format) {
    for (const FormatNames& names : Formats) {
        if (names.format == format) return names;
    }
    return Formats[0];
}

}  // namespace

std::string_view FileKind(OutputFormat format) { return NamesOf(format).fileKind; }

std::string_view FormatName(OutputFormat format) { return NamesOf(format).name; }

std::string_view FormatExtension(OutputFormat format) { return NamesOf(format).extension; }

ExportProblems PrepareForFormat(OutputFormat format, QuizDocument& doc, OutputSettings& settings) {
    if (format == OutputFormat::Page || format == OutputFormat::QuizText) return {};

    // The learning platforms' formats are UTF-8; the page and the quiz text keep the bytes.
    ExportProblems problems = MakeQuizUtf8(doc);
    if (format == OutputFormat::MoodleXml) {
        if (auto title = TextAsUtf8(settings.page.title)) {
            settings.page.title = std::move(*title);
        } else {
            problems.push_back({0, 0, "the title is neither UTF-8 nor Windows-1252"});
        }
    }
    if (!problems.empty()) return problems;

    switch (format) {
        case OutputFormat::Gift:
            return FindGiftProblems(doc);
        case OutputFormat::Aiken:
            return FindAikenProblems(doc);
        case OutputFormat::MoodleXml:
            return FindMoodleXmlProblems(doc, settings.page.title);
        default:
            return {};
    }
}

void WriteInFormat(OutputWriter& out, OutputFormat format, const QuizDocument& doc,
                   const OutputSettings& settings) {
    switch (format) {
        case OutputFormat::Page:
            WriteQuizPage(out, doc, settings.page);
            break;
        case OutputFormat::Gift:
            WriteGift(out, doc);
            break;
        case OutputFormat::Aiken:
            WriteAiken(out, doc);
            break;
        case OutputFormat::MoodleXml:
            WriteMoodleXml(out, doc, {settings.page.title, settings.answerNumbering});
            break;
        case OutputFormat::QuizText:
            WriteQuizText(out, doc);
            break;
    }
}

}  // namespace corvella
