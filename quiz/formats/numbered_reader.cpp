#include "quiz/formats/numbered_reader.h"

#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "quiz/formats/source_text.h"
#include "quiz/formats/word_document.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/unzip/zip_reader.h"
#include "quiz/model/document_entry.h"

namespace corvella {

namespace {

constexpr std::string_view NoBreakSpace = "\xC2\xA0";

constexpr std::string_view SourceKind = "numbered quiz file";
constexpr std::string_view FormatName = "the numbered format";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the space, tab or no-break space at `at` in `text`; 0 for anything else.
std::size_t SpaceLength(std::string_view text, std::size_t at) {
    if (at < text.size() && IsBlank(text[at])) return 1;
    return text.substr(at, NoBreakSpace.size()) == NoBreakSpace ? NoBreakSpace.size() : 0;
}

// `text` without the spaces, tabs and no-break spaces at its two ends.
std::string_view Trimmed(std::string_view text) {
    while (std::size_t length = SpaceLength(text, 0)) text.remove_prefix(length);
    for (;;) {
        if (!text.empty() && IsBlank(text.back())) {
            text.remove_suffix(1);
        } else if (text.size() >= NoBreakSpace.size() &&
                   text.substr(text.size() - NoBreakSpace.size()) == NoBreakSpace) {
            text.remove_suffix(NoBreakSpace.size());
        } else {
            return text;
        }
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text after "12. " or "3) " at the start of a trimmed line; nothing when it starts
// otherwise. The number is followed by at least one space, tab or no-break space: Word puts one
// after the numbers it types itself, as after the letters.
std::optional<std::string_view> QuestionStart(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsDigit(line[at])) ++at;
    if (at == 0 || at + 1 >= line.size() || (line[at] != '.' && line[at] != ')') ||
        SpaceLength(line, at + 1) == 0) {
        return std::nullopt;
    }
    return Trimmed(line.substr(at + 1));
}

struct AnswerStart {
    bool marked = false;  // "*" before the letter
    std::string_view text;
};

// "*b) text", "C. text": an optional asterisk, one letter, "." or ")", then a space, a tab or a
// no-break space; nothing for a trimmed line that starts otherwise.
std::optional<AnswerStart> AnswerStartOf(std::string_view line) {
    const bool marked = !line.empty() && line[0] == '*';
    const std::size_t letter = marked ? 1 : 0;
    if (letter + 2 >= line.size() || !IsLetter(line[letter]) ||
        (line[letter + 1] != '.' && line[letter + 1] != ')') ||
        SpaceLength(line, letter + 2) == 0) {
        return std::nullopt;
    }
    return AnswerStart{marked, Trimmed(line.substr(letter + 2))};
}

enum class Keyword { None, Answer, Title, Points, Type };

struct KeywordLine {
    Keyword keyword = Keyword::None;
    std::string_view value;  // trimmed
};

// "Answer: B", "ans: b", "Type: MC", "Title: ...", "Points: 2": a keyword in any case, then a
// colon.
KeywordLine KeywordOf(std::string_view line) {
    static constexpr std::pair<std::string_view, Keyword> Keywords[] = {{"answer", Keyword::Answer},
                                                                        {"ans", Keyword::Answer},
                                                                        {"title", Keyword::Title},
                                                                        {"points", Keyword::Points},
                                                                        {"type", Keyword::Type}};
    for (const auto& [word, keyword] : Keywords) {
        if (line.size() <= word.size() || line[word.size()] != ':') continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(line[i])) == word[i];
        }
        if (same) return {keyword, Trimmed(line.substr(word.size() + 1))};
    }
    return {};
}

bool IsChoiceType(std::string_view type) {
    if (type.size() != 2) return false;
    const std::string upper{Capital(type[0]), Capital(type[1])};
    return upper == "MC" || upper == "TF";
}

// The part `rest` of a line's text as the quiz keeps it: for a line of a Word document, with
// every tag of its markup that opens before the part or closes after it, and without the pairs
// of tags left empty.
std::string MarkedUp(const NumberedLine& line, std::string_view rest) {
    if (line.markup.empty()) return std::string(rest);
    const std::size_t start = static_cast<std::size_t>(rest.data() - line.text.data());
    const std::size_t end = start + rest.size();
    std::string kept;
    std::size_t visible = 0;
    for (std::size_t i = 0; i < line.markup.size(); ++i) {
        const char c = line.markup[i];
        if (c == '<') {
            // The text holds "<" only as "&lt;", so every "<" of the markup starts a tag.
            const std::size_t close = line.markup.find('>', i);
            if (close == std::string_view::npos) break;
            const std::string_view tag = line.markup.substr(i, close + 1 - i);
            const bool closing = tag.size() > 1 && tag[1] == '/';
            // An opening tag right before its closing tag holds nothing.
            const std::size_t opened = kept.rfind('<');
            if (closing && opened != std::string::npos && kept.back() == '>' &&
                kept.compare(opened + 1, tag.size() - 3, tag.substr(2, tag.size() - 3)) == 0 &&
                kept.size() - opened == tag.size() - 1) {
                kept.erase(opened);
            } else {
                kept += tag;
            }
            i = close;
        } else {
            if (visible >= start && visible < end) kept += c;
            ++visible;
        }
    }
    return kept;
}

std::string Letter(int index) { return std::string(1, static_cast<char>('A' + index)); }

}  // namespace

NumberedQuizParser::NumberedQuizParser(QuizDocument& doc, ReaderFindings& findings)
    : doc_(doc), findings_(findings) {
    doc_.QuestionCount = 0;
}

bool ReadParagraph(NumberedQuizParser& parser, const WordParagraph& paragraph) {
    const std::string_view markup =
        paragraph.html == paragraph.plain ? std::string_view() : paragraph.html;
    if (!parser.takeLine({paragraph.number, paragraph.plain, markup, paragraph.listLevel})) {
        return false;
    }
    // After the line, so that a picture in a question's own paragraph is that question's.
    for (const std::string& what : paragraph.leftOut) parser.leaveOut(paragraph.number, what);
    return true;
}

bool NumberedQuizParser::takeLine(const NumberedLine& numbered) {
    const int line = numbered.number;
    const std::string_view text = Trimmed(numbered.text);
    if (text.empty()) return true;
    const auto marked = [&](std::string_view rest) { return MarkedUp(numbered, rest); };
    if (numbered.listLevel == 0) return startQuestion(line, marked(text));
    if (numbered.listLevel == 1) {
        const bool right = text[0] == '*';
        takeAnswer(line, marked(right ? Trimmed(text.substr(1)) : text), right);
        return true;
    }
    if (numbered.listLevel > 1) {
        continueText(line, marked(text));
        return true;
    }
    const KeywordLine keyword = KeywordOf(text);
    switch (keyword.keyword) {
        case Keyword::Title:
        case Keyword::Points:
            closeQuestion();
            return true;
        case Keyword::Type:
            closeQuestion();
            nextType_ = std::string(keyword.value);
            nextTypeLine_ = line;
            return true;
        case Keyword::Answer:
            takeAnswerKey(line, keyword.value);
            return true;
        case Keyword::None:
            break;
    }
    if (const auto question = QuestionStart(text)) return startQuestion(line, marked(*question));
    if (const auto answer = AnswerStartOf(text)) {
        takeAnswer(line, marked(answer->text), answer->marked);
    } else {
        continueText(line, marked(text));
    }
    return true;
}

void NumberedQuizParser::finish() { closeQuestion(); }

void NumberedQuizParser::leaveOut(int line, const std::string& what) {
    if (skipping_) return;
    findings_.warnings.add(line, open_ == 0 ? what + " before the first question is left out"
                                            : what + " in " + QuizTextName(open_, 0) +
                                                  " is left out; the quiz holds its text only");
}

bool NumberedQuizParser::startQuestion(int line, std::string text) {
    closeQuestion();
    const bool otherType = nextTypeLine_ != 0 && !IsChoiceType(nextType_);
    const std::string type = std::move(nextType_);
    nextType_.clear();
    nextTypeLine_ = 0;
    if (otherType) {
        skipping_ = true;
        findings_.warnings.add(line, "the question here is of the type " + QuotedText(type) +
                                         ", which a Corvella quiz cannot hold; it is skipped");
        return true;
    }
    if (doc_.QuestionCount == QuizCapacity) {
        findings_.problems.add(line, "question " + std::to_string(QuizCapacity + 1) +
                                         " starts here; a quiz holds at most " +
                                         std::to_string(QuizCapacity) + " questions");
        return false;
    }
    open_ = ++doc_.QuestionCount;
    doc_.QuestionText[Entry(open_)] = std::move(text);
    doc_.AnswerCount[Entry(open_)] = 0;
    doc_.CorrectIndex[Entry(open_)] = -1;
    findings_.lines.set(open_, 0, line);
    part_ = Part::QuestionText;
    answers_ = 0;
    marked_ = -1;
    markedCount_ = 0;
    markedLine_ = 0;
    key_ = -1;
    keyLine_ = 0;
    keyText_.clear();
    return true;
}

void NumberedQuizParser::takeAnswer(int line, std::string text, bool marked) {
    if (skipping_) return;
    if (open_ == 0) {
        findings_.problems.add(line,
                               "an answer line before the first question; a question "
                               "begins with its number, as \"1. \"");
        return;
    }
    if (part_ == Part::Keyed) {
        findings_.problems.add(line, "an answer line after the \"Answer:\" line of " +
                                         QuizTextName(open_, 0) +
                                         ", which ends the question's answers");
        return;
    }
    part_ = Part::Answers;
    const int index = answers_++;
    if (marked) {
        if (++markedCount_ == 1) {
            marked_ = index;
        } else if (markedCount_ == 2) {
            markedLine_ = line;
        }
    }
    if (index >= MaxAnswersPerQuestion) return;
    doc_.AnswerCount[Entry(open_)] = static_cast<std::int16_t>(index + 1);
    doc_.AnswerText[Entry(open_)][Entry(index + 1)] = std::move(text);
    findings_.lines.set(open_, index + 1, line);
}

void NumberedQuizParser::takeAnswerKey(int line, std::string_view value) {
    if (skipping_) return;
    if (open_ == 0) {
        findings_.problems.add(line, "an \"Answer:\" line with no question before it");
        return;
    }
    if (part_ == Part::Keyed) {
        findings_.problems.add(line, "a second \"Answer:\" line for " + QuizTextName(open_, 0));
        return;
    }
    part_ = Part::Keyed;
    keyLine_ = line;
    keyText_ = std::string(value);
    if (value.size() == 1 && IsLetter(value[0])) {
        key_ = Capital(value[0]) - 'A';
    } else {
        findings_.problems.add(line, "the \"Answer:\" line of " + QuizTextName(open_, 0) +
                                         " needs the letter of one answer, not " +
                                         QuotedExcerpt(value));
    }
}

void NumberedQuizParser::continueText(int line, std::string text) {
    if (skipping_) return;
    if (open_ == 0) {
        findings_.problems.add(line, QuotedExcerpt(text) +
                                         " stands before the first question; a question begins "
                                         "with its number, as \"1. \"");
        return;
    }
    if (part_ == Part::Keyed) {
        findings_.problems.add(line, QuotedExcerpt(text) + " follows the \"Answer:\" line of " +
                                         QuizTextName(open_, 0) +
                                         "; a question begins with its number, as \"1. \"");
        return;
    }
    if (part_ == Part::Answers && answers_ > MaxAnswersPerQuestion) return;
    std::string& continued = part_ == Part::QuestionText
                                 ? doc_.QuestionText[Entry(open_)]
                                 : doc_.AnswerText[Entry(open_)][Entry(answers_)];
    continued += ' ';
    continued += text;
}

void NumberedQuizParser::closeQuestion() {
    skipping_ = false;
    if (open_ == 0) return;
    const int question = open_;
    open_ = 0;
    const std::string name = QuizTextName(question, 0);
    const int line = findings_.lines.lineOf(question, 0);
    if (answers_ == 0) {
        findings_.problems.add(line, name + " has no answers");
        return;
    }
    if (answers_ > MaxAnswersPerQuestion) {
        findings_.problems.add(findings_.lines.lineOf(question, MaxAnswersPerQuestion),
                               name + " has " + std::to_string(answers_) +
                                   " answers; a quiz question holds at most " +
                                   std::to_string(MaxAnswersPerQuestion));
        return;
    }
    if (markedCount_ > 1) {
        findings_.problems.add(markedLine_, name +
                                                " has more than one answer marked with \"*\"; "
                                                "a quiz question has one right answer");
        return;
    }
    if (keyLine_ != 0 && key_ < 0) return;  // reported at its line
    if (key_ >= answers_) {
        findings_.problems.add(keyLine_, "\"Answer: " + keyText_ + "\" names no answer of " + name +
                                             ", whose answers are A to " + Letter(answers_ - 1));
        return;
    }
    if (key_ >= 0 && marked_ >= 0 && key_ != marked_) {
        findings_.problems.add(keyLine_, "\"Answer: " + keyText_ + "\" names answer " +
                                             Letter(key_) + " of " + name +
                                             ", but \"*\" marks answer " + Letter(marked_));
        return;
    }
    if (key_ < 0 && marked_ < 0) {
        findings_.problems.add(line, name +
                                         " has no right answer: mark it with \"*\" before its "
                                         "letter, or name it in an \"Answer:\" line");
        return;
    }
    doc_.CorrectIndex[Entry(question)] = static_cast<std::int16_t>(key_ >= 0 ? key_ : marked_);
}

namespace {

// A text file, line by line; read again from the start when it turns out to be Windows-1252.
SourceRead ReadNumberedText(const std::string& path, QuizDocument& doc) {
    auto findings = std::make_unique<ReaderFindings>();
    auto parser = std::make_unique<NumberedQuizParser>(doc, *findings);
    const SourceLinesRead read = ReadSourceLines(
        path,
        [&parser](int number, std::string_view line) {
            return parser->takeLine({number, line, {}});
        },
        [&] {
            findings = std::make_unique<ReaderFindings>();
            parser = std::make_unique<NumberedQuizParser>(doc, *findings);
        });
    if (read.read) parser->finish();
    return SourceReadOf(read, std::move(*findings), path, SourceKind, FormatName);
}

SourceRead ReadNumberedWord(const std::string& path, QuizDocument& doc) {
    ReaderFindings findings;
    NumberedQuizParser parser(doc, findings);
    const WordRead read = ReadWordDocument(path, [&parser](const WordParagraph& paragraph) {
        return ReadParagraph(parser, paragraph);
    });
    if (!read.read) return UnreadSource(path, "Word document", read.reason);
    parser.finish();
    return SourceReadOf(std::move(findings), path, "Word document", FormatName);
}

}  // namespace

SourceRead ReadNumberedSource(const std::string& path, QuizDocument& doc, LineEnds) {
    std::string start;
    std::string reason;
    if (!ReadFileStart(path, 4, start, reason)) return UnreadSource(path, SourceKind, reason);
    return StartsLikeZip(start) ? ReadNumberedWord(path, doc) : ReadNumberedText(path, doc);
}

}  // namespace corvella
