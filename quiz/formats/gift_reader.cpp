#include "quiz/formats/gift_reader.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "quiz/formats/source_text.h"
#include "quiz/formats/trimmed_white_space.h"
#include "quiz/io/quoted_text.h"
#include "quiz/model/document_entry.h"

namespace corvella {

namespace {

constexpr std::string_view SourceKind = "GIFT file";
constexpr std::string_view FormatName = "the GIFT format";

// A line trimmed of the white space the platforms' readers trim.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(LeadingTrimmedBytes(text));
    text.remove_suffix(TrailingTrimmedBytes(text));
    return text;
}

bool IsIgnoredLine(std::string_view trimmed) {
    return trimmed.substr(0, 2) == "//" || trimmed.substr(0, 10) == "$CATEGORY:";
}

// The characters of one question, its backslash escapes read: the few characters that were
// escaped are known by their place, so that "\{" is text and "{" starts the answers. The
// question's lines are joined by "\n" that is not escaped; "\n" typed as an escape is an
// escaped line feed. Runs without a backslash are taken whole, so a long text costs little.
class GiftBlock {
public:
    void addLine(int number, std::string_view line) {
        if (!chars_.empty()) chars_ += '\n';
        lineStarts_.push_back({chars_.size(), number});
        for (std::size_t slash; (slash = line.find('\\')) != std::string_view::npos;) {
            chars_.append(line.substr(0, slash));
            const char next = slash + 1 < line.size() ? line[slash + 1] : '\0';
            if (next != '\0' &&
                std::string_view("~=#{}:\\n").find(next) != std::string_view::npos) {
                escaped_.push_back(chars_.size());
                chars_ += next == 'n' ? '\n' : next;
                line.remove_prefix(slash + 2);
            } else {
                chars_ += '\\';
                line.remove_prefix(slash + 1);
            }
        }
        chars_.append(line);
    }

    bool empty() const { return lineStarts_.empty(); }
    std::size_t size() const { return chars_.size(); }
    int firstLine() const { return lineStarts_.front().second; }

    // The line on which the character at `at` stands.
    int lineAt(std::size_t at) const {
        const auto after =
            std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at,
                             [](std::size_t offset, const std::pair<std::size_t, int>& start) {
                                 return offset < start.first;
                             });
        return std::prev(after)->second;
    }

    // Whether the character at `at` is `c` as GIFT's syntax, not escaped.
    bool is(std::size_t at, char c) const {
        return at < chars_.size() && chars_[at] == c && !isEscaped(at);
    }

    // The first unescaped `c` in [from, to); `to` when there is none.
    std::size_t find(char c, std::size_t from, std::size_t to) const {
        const std::string_view range = std::string_view(chars_).substr(0, to);
        for (std::size_t at = range.find(c, from); at != std::string_view::npos;
             at = range.find(c, at + 1)) {
            if (!isEscaped(at)) return at;
        }
        return to;
    }

    // The first unescaped `a` or `b` in [from, to); `to` when there is none.
    std::size_t findEither(char a, char b, std::size_t from, std::size_t to) const {
        for (std::size_t at = from; at < to; ++at) {
            if ((chars_[at] == a || chars_[at] == b) && !isEscaped(at)) return at;
        }
        return to;
    }

    std::size_t skipSpace(std::size_t from, std::size_t to) const {
        while (from < to && IsSpace(chars_[from]) && !isEscaped(from)) ++from;
        return from;
    }
    std::size_t trimEnd(std::size_t from, std::size_t to) const {
        while (to > from && IsSpace(chars_[to - 1]) && !isEscaped(to - 1)) --to;
        return to;
    }

    // [from, to) with its escapes read and the lines joined by one space, trimmed.
    std::string text(std::size_t from, std::size_t to) const {
        std::string text = chars_.substr(from, to - from);
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1)) {
            if (!isEscaped(from + at)) text[at] = ' ';
        }
        return std::string(Trimmed(text));
    }

    // [from, to) as written, escapes read, for the tests of a type: "T", "#", "->".
    std::string_view raw(std::size_t from, std::size_t to) const {
        return std::string_view(chars_).substr(from, to - from);
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    bool isEscaped(std::size_t at) const {
        return std::binary_search(escaped_.begin(), escaped_.end(), at);
    }

    std::string chars_;
    std::vector<std::size_t> escaped_;  // the places of escaped characters, in order
    std::vector<std::pair<std::size_t, int>> lineStarts_;  // offset in chars_, line number
};

// "[html]", "[moodle]", "[plain]" or "[markdown]" at the start of a text: its format, which the
// quiz's texts need not say.
std::string WithoutFormatMarker(std::string text) {
    for (std::string_view marker : {"[html]", "[moodle]", "[plain]", "[markdown]"}) {
        if (text.compare(0, marker.size(), marker) == 0) {
            return std::string(Trimmed(std::string_view(text).substr(marker.size())));
        }
    }
    return text;
}

// One answer of a multiple-choice question, as it stands between the braces.
struct GiftAnswer {
    bool right = false;     // "="
    bool weighted = false;  // "%50%" after its sign
    std::string text;
    int line = 0;
};

// "%50%", "%-25%", "%33.3%" at the start of an answer: its weight.
bool StartsWithWeight(std::string_view answer) {
    if (answer.size() < 3 || answer[0] != '%') return false;
    const std::size_t close = answer.find('%', 1);
    if (close == std::string_view::npos || close == 1) return false;
    return answer.substr(1, close - 1).find_first_not_of("-0123456789.") == std::string_view::npos;
}

class GiftParser {
public:
    GiftParser(QuizDocument& doc, ReaderFindings& findings) : doc_(doc), findings_(findings) {
        doc_.QuestionCount = 0;
    }

    // False once the quiz is over capacity.
    bool take(const GiftBlock& block) {
        std::size_t start = block.skipSpace(0, block.size());
        const std::size_t end = block.trimEnd(start, block.size());
        if (start == end) return true;
        const int line = block.firstLine();
        if (block.is(start, ':') && block.is(start + 1, ':')) {
            std::size_t close = start + 2;
            while (close < end && !(block.is(close, ':') && block.is(close + 1, ':'))) ++close;
            if (close >= end) {
                findings_.problems.add(line,
                                       "the question's title, after \"::\", has no \"::\" "
                                       "that ends it");
                return true;
            }
            start = block.skipSpace(close + 2, end);
        }
        const std::size_t open = block.find('{', start, end);
        if (open == end) return skip(line, "a description, text without answers");
        const std::size_t close = block.find('}', open + 1, end);
        if (close == end) {
            findings_.problems.add(line, "the answers, after \"{\", have no \"}\" that ends them");
            return true;
        }
        if (block.skipSpace(close + 1, end) != end) {
            return skip(line, "a missing-word question, with text after its answers");
        }
        const std::size_t answersFrom = block.skipSpace(open + 1, close);
        const std::size_t answersTo = block.trimEnd(answersFrom, close);
        const std::string question = WithoutFormatMarker(block.text(start, open));
        if (answersFrom == answersTo) return skip(line, "an essay question");
        if (block.is(answersFrom, '#')) return skip(line, "a numerical question");
        if (block.find('~', answersFrom, answersTo) != answersTo) {
            return takeChoice(block, line, question, answersFrom, answersTo);
        }
        const std::string_view answers = block.raw(answersFrom, answersTo);
        if (block.find('=', answersFrom, answersTo) != answersTo &&
            answers.find("->") != std::string_view::npos) {
            return skip(line, "a matching question");
        }
        const std::size_t feedback = block.find('#', answersFrom, answersTo);
        const std::string_view truth = Trimmed(block.raw(answersFrom, feedback));
        if (truth == "T" || truth == "TRUE" || truth == "F" || truth == "FALSE") {
            return store(
                line, question,
                {{truth[0] == 'T', false, "True", line}, {truth[0] == 'F', false, "False", line}});
        }
        return skip(line, "a short-answer question");
    }

private:
    bool takeChoice(const GiftBlock& block, int line, const std::string& question, std::size_t from,
                    std::size_t to) {
        // Each unescaped "=" or "~" starts an answer; text before the first is an answer too.
        std::vector<GiftAnswer> answers;
        std::size_t at = from;
        while (at < to) {
            const std::size_t next = block.findEither('=', '~', at + 1, to);
            const bool signed_ = block.is(at, '=') || block.is(at, '~');
            const std::size_t textFrom = block.skipSpace(signed_ ? at + 1 : at, next);
            if (signed_ || textFrom < block.trimEnd(textFrom, next)) {
                GiftAnswer answer;
                answer.right = block.is(at, '=');
                answer.weighted = StartsWithWeight(block.raw(textFrom, next));
                const std::size_t feedback = block.find('#', textFrom, next);
                answer.text = WithoutFormatMarker(block.text(textFrom, feedback));
                answer.line = block.lineAt(at);
                answers.push_back(std::move(answer));
            }
            at = next;
        }
        const auto rights = std::count_if(answers.begin(), answers.end(),
                                          [](const GiftAnswer& a) { return a.right; });
        const bool weighted = std::any_of(answers.begin(), answers.end(),
                                          [](const GiftAnswer& a) { return a.weighted; });
        if (weighted) return skip(line, "a multiple-choice question with weighted answers");
        if (rights > 1) return skip(line, "a multiple-choice question with several right answers");
        if (rights == 0) {
            findings_.problems.add(line,
                                   "the question has no right answer: put \"=\" before it, "
                                   "and \"~\" before each of the others");
            return true;
        }
        if (answers.size() > static_cast<std::size_t>(MaxAnswersPerQuestion)) {
            findings_.problems.add(line, "the question has " + std::to_string(answers.size()) +
                                             " answers; a quiz question holds at most " +
                                             std::to_string(MaxAnswersPerQuestion));
            return true;
        }
        return store(line, question, answers);
    }

    bool skip(int line, const std::string& type) {
        findings_.warnings.add(line, "the question here is " + type +
                                         ", which a Corvella quiz cannot hold; it is skipped");
        return true;
    }

    bool store(int line, const std::string& question, const std::vector<GiftAnswer>& answers) {
        if (doc_.QuestionCount == QuizCapacity) {
            findings_.problems.add(line, "question " + std::to_string(QuizCapacity + 1) +
                                             " starts here; a quiz holds at most " +
                                             std::to_string(QuizCapacity) + " questions");
            return false;
        }
        const int q = ++doc_.QuestionCount;
        doc_.QuestionText[Entry(q)] = question;
        doc_.AnswerCount[Entry(q)] = static_cast<std::int16_t>(answers.size());
        doc_.CorrectIndex[Entry(q)] = -1;
        findings_.lines.set(q, 0, line);
        for (std::size_t a = 0; a < answers.size(); ++a) {
            doc_.AnswerText[Entry(q)][a + 1] = answers[a].text;
            if (answers[a].right) doc_.CorrectIndex[Entry(q)] = static_cast<std::int16_t>(a);
            findings_.lines.set(q, static_cast<int>(a + 1), answers[a].line);
        }
        return true;
    }

    QuizDocument& doc_;
    ReaderFindings& findings_;
};

}  // namespace

struct GiftReader::State {
    State(QuizDocument& doc, ReaderFindings& findings) : parser(doc, findings) {}
    GiftParser parser;
    GiftBlock block;
};

GiftReader::GiftReader(QuizDocument& doc, ReaderFindings& findings)
    : state_(std::make_unique<State>(doc, findings)) {}

GiftReader::~GiftReader() = default;

bool GiftReader::takeLine(int number, std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    if (!trimmed.empty()) {
        if (!IsIgnoredLine(trimmed)) state_->block.addLine(number, trimmed);
        return true;
    }
    return takeBlock();
}

void GiftReader::finish() { takeBlock(); }

bool GiftReader::takeBlock() {
    if (state_->block.empty()) return true;
    const bool reading = state_->parser.take(state_->block);
    state_->block = GiftBlock();
    return reading;
}

void ReadGiftText(std::string_view text, QuizDocument& doc, ReaderFindings& findings) {
    GiftReader reader(doc, findings);
    int number = 0;
    for (std::string_view line : SplitLines(text)) {
        if (!reader.takeLine(++number, line)) return;
    }
    reader.finish();
}

SourceRead ReadGiftSource(const std::string& path, QuizDocument& doc, LineEnds) {
    auto findings = std::make_unique<ReaderFindings>();
    auto reader = std::make_unique<GiftReader>(doc, *findings);
    const SourceLinesRead read = ReadSourceLines(
        path,
        [&reader](int number, std::string_view line) { return reader->takeLine(number, line); },
        [&] {
            findings = std::make_unique<ReaderFindings>();
            reader = std::make_unique<GiftReader>(doc, *findings);
        });
    if (read.read) reader->finish();
    return SourceReadOf(read, std::move(*findings), path, SourceKind, FormatName);
}

}  // namespace corvella
