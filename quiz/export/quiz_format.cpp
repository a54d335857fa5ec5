#include "quiz/export/quiz_format.h"

#include "quiz/export/aiken_writer.h"
#include "quiz/export/gift_writer.h"
#include "quiz/export/moodle_xml_writer.h"
#include "quiz/export/quiz_text_writer.h"
#include "quiz/export/utf8_quiz.h"

namespace corvella {

std::string_view FileKind(OutputFormat format) {
    switch (format) {
        case OutputFormat::Page:
            return "page";
        case OutputFormat::Gift:
            return "GIFT file";
        case OutputFormat::Aiken:
            return "Aiken file";
        case OutputFormat::MoodleXml:
            return "Moodle XML file";
        case OutputFormat::QuizText:
            return "quiz file";
    }
    return "file";
}

std::string_view FormatName(OutputFormat format) {
    switch (format) {
        case OutputFormat::Page:
            return "the page";
        case OutputFormat::Gift:
            return "GIFT";
        case OutputFormat::Aiken:
            return "Aiken";
        case OutputFormat::MoodleXml:
            return "Moodle XML";
        case OutputFormat::QuizText:
            return "Corvella's quiz text";
    }
    return "the format";
}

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
