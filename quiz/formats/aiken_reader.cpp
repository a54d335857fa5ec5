#include "quiz/formats/aiken_reader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>

#include "quiz/formats/aiken_text.h"
#include "quiz/formats/report_words.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/utf8_text.h"
#include "quiz/model/document_entry.h"

namespace corvella {

namespace {

// `text` with its first character in capitals, when it is an ASCII letter.
std::string Capitalized(std::string_view text) {
    std::string capitalized(text);
    if (!capitalized.empty() && capitalized[0] >= 'a' && capitalized[0] <= 'z') {
        capitalized[0] = static_cast<char>(capitalized[0] - 'a' + 'A');
    }
    return capitalized;
}

// True for a line that starts like an answer line but for a small letter or the space after
// its label: "a) one", "B)two".
bool IsLabelSlip(std::string_view line) {
    const std::string start = Capitalized(line.substr(0, 2));
    return start.size() == 2 && start[0] >= 'A' && start[0] <= 'Z' &&
           (start[1] == '.' || start[1] == ')') && !IsAikenAnswerStart(line);
}

// The length of "answer:", "Answer B", "ANSWER B" and the like at the start of `line`: the
// "ANSWER:" keyword in another case or without its colon; 0 when the line starts otherwise.
std::size_t AnswerKeySlipLength(std::string_view line) {
    const std::string_view word = AikenAnswerKey.substr(0, AikenAnswerKey.size() - 1);
    if (line.size() < word.size()) return 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return 0;
    }
    if (line.size() == word.size()) return word.size();
    const char next = line[word.size()];
    if (next == ':') return word.size() + 1;
    return next == ' ' || next == '\t' ? word.size() : 0;
}

// Takes the trimmed lines one by one and fills the document, noting every problem.
class AikenParser {
public:
    AikenParser(QuizDocument& doc, ReaderFindings& findings) : doc_(doc), findings_(findings) {
        doc_.QuestionCount = 0;
    }

    // False once the quiz is over capacity: nothing after that line is read.
    bool takeLine(int number, std::string_view line) {
        if (line.empty()) return true;
        if (line.compare(0, AikenAnswerKey.size(), AikenAnswerKey) == 0) {
            takeAnswerKey(number, AikenTrimmed(line.substr(AikenAnswerKey.size())));
        } else if (IsAikenAnswerStart(line)) {
            takeAnswer(number, line[0], AikenTrimmed(line.substr(2)));
        } else if (line.size() == 1) {
            problem(number, "a line of one character, which Aiken's readers skip");
        } else if (open_ != 0 && IsLabelSlip(line)) {
            // Where an answer or the "ANSWER:" line is due, a small letter or a missing space is
            // a slip, not a new question: named here, not as the question before lacking its
            // "ANSWER:".
            const std::string label = Capitalized(line.substr(0, 2));
            if (line[0] != label[0]) {
                problem(number, "answer line " + QuotedText(std::string(line.substr(0, 2))) +
                                    " begins with a small letter; Aiken's answer lines begin "
                                    "with a capital, as " +
                                    QuotedText(label));
            }
            if (!IsAikenAnswerStart(Capitalized(line))) {
                problem(number, QuotedExcerpt(line) + " needs a space after " +
                                    QuotedText(std::string(line.substr(0, 2))) +
                                    " to be an answer line");
            }
            takeAnswer(number, label[0], AikenTrimmed(line.substr(2)), false);
        } else if (const std::size_t key = open_ != 0 ? AnswerKeySlipLength(line) : 0; key != 0) {
            problem(number, QuotedText(std::string(line.substr(0, key))) +
                                " must be written \"ANSWER:\", in capitals, with its colon");
            takeAnswerKey(number, AikenTrimmed(line.substr(key)));
        } else {
            return takeQuestion(number, line);
        }
        return true;
    }

    void finish() { closeUnanswered(); }

private:
    // Kept in line order, each after those of its line found before it.
    void problem(int line, std::string reason) { findings_.problems.add(line, std::move(reason)); }

    // A question still open when the next one starts, or the file ends, lacks its "ANSWER:".
    // A question followed straight by another line of text was most likely written on two.
    void closeUnanswered(int nextQuestionLine = 0) {
        if (open_ == 0) return;
        if (nextQuestionLine != 0 && doc_.AnswerCount[Entry(open_)] == 0) {
            problem(findings_.lines.lineOf(open_, 0),
                    QuizTextName(open_, 0) + " is followed by line " +
                        std::to_string(nextQuestionLine) +
                        ", which is no answer line; an Aiken question stands on one line, and "
                        "its answers begin with \"A.\" or \"A)\"");
        } else {
            problem(findings_.lines.lineOf(open_, 0),
                    QuizTextName(open_, 0) + " has no \"ANSWER:\" line naming its correct answer");
        }
        open_ = 0;
    }

    bool takeQuestion(int number, std::string_view text) {
        closeUnanswered(number);
        if (doc_.QuestionCount == QuizCapacity) {
            problem(number, "question " + std::to_string(QuizCapacity + 1) +
                                " starts here; a quiz holds at most " +
                                std::to_string(QuizCapacity) + " questions");
            return false;
        }
        open_ = ++doc_.QuestionCount;
        doc_.QuestionText[Entry(open_)] = std::string(text);
        doc_.AnswerCount[Entry(open_)] = 0;
        doc_.CorrectIndex[Entry(open_)] = -1;
        tooManyAnswers_ = false;
        findings_.lines.set(open_, 0, number);
        return true;
    }

    // `checkLetter` is false when the line's letter has been reported already.
    void takeAnswer(int number, char letter, std::string_view text, bool checkLetter = true) {
        if (open_ == 0) {
            problem(number, "answer " + std::string(1, letter) + " has no question line before it");
            return;
        }
        const int count = doc_.AnswerCount[Entry(open_)];
        if (count == MaxAnswersPerQuestion) {
            if (!tooManyAnswers_) {
                problem(number, QuizTextName(open_, 0) + " has more than " +
                                    std::to_string(MaxAnswersPerQuestion) +
                                    " answers; a quiz question holds at most " +
                                    std::to_string(MaxAnswersPerQuestion));
            }
            tooManyAnswers_ = true;
            return;
        }
        const char due = static_cast<char>('A' + count);
        const std::string answer =
            "answer " + std::string(1, letter) + " of " + QuizTextName(open_, 0);
        if (checkLetter && letter != due) {
            problem(number, answer + " where answer " + std::string(1, due) + " is due");
        }
        if (text.empty()) problem(number, answer + " has no text");
        doc_.AnswerCount[Entry(open_)] = static_cast<std::int16_t>(count + 1);
        doc_.AnswerText[Entry(open_)][Entry(count + 1)] = std::string(text);
        findings_.lines.set(open_, count + 1, number);
    }

    void takeAnswerKey(int number, std::string_view given) {
        if (open_ == 0) {
            problem(number, "\"ANSWER:\" line with no question before it");
            return;
        }
        const int question = open_;
        open_ = 0;
        // A small letter is reported, then read as its capital so the rest is still checked.
        const std::string value = given.size() == 1 ? Capitalized(given) : std::string(given);
        if (value != given) {
            problem(number, "\"ANSWER:\" of " + QuizTextName(question, 0) +
                                " needs a capital letter, " + QuotedText(value) + ", not " +
                                QuotedText(given));
        }
        if (value.size() != 1 || value[0] < 'A' || value[0] > 'Z') {
            problem(number, "\"ANSWER:\" of " + QuizTextName(question, 0) +
                                " needs the letter of one answer, not " + QuotedExcerpt(value));
            return;
        }
        const int count = doc_.AnswerCount[Entry(question)];
        const int index = value[0] - 'A';
        if (count < 2) {
            problem(number, QuizTextName(question, 0) + " " + TooFewAikenAnswers(count));
        } else if (index >= count) {
            problem(number, "\"ANSWER: " + value + "\" names no answer of " +
                                QuizTextName(question, 0) + ", whose answers are A to " +
                                std::string(1, static_cast<char>('A' + count - 1)));
        }
        doc_.CorrectIndex[Entry(question)] = static_cast<std::int16_t>(index);
    }

    QuizDocument& doc_;
    ReaderFindings& findings_;
    int open_ = 0;  // the question whose "ANSWER:" line is due; 0 when none is
    bool tooManyAnswers_ = false;
};

}  // namespace

ReaderFindings ReadAiken(std::istream& in, QuizDocument& doc) {
    ReaderFindings findings;
    AikenParser parser(doc, findings);
    int number = 0;
    std::string chunk;
    bool reading = true;
    // Lines end at LF; a CR before it belongs to that line end, and any other CR ends a line.
    while (reading && std::getline(in, chunk)) {
        std::string_view rest(chunk);
        if (number == 0 && StartsWithByteOrderMark(rest)) {
            rest.remove_prefix(Utf8ByteOrderMark.size());
        }
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        while (reading) {
            const auto cr = rest.find('\r');
            reading = parser.takeLine(++number, AikenTrimmed(rest.substr(0, cr)));
            if (cr == std::string_view::npos) break;
            rest.remove_prefix(cr + 1);
        }
    }
    parser.finish();
    return findings;
}

SourceRead ReadAikenSource(const std::string& path, QuizDocument& doc, LineEnds) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return UnreadSource(path, "Aiken file", "could not be read");
    ReaderFindings findings = ReadAiken(in, doc);
    if (in.bad()) return UnreadSource(path, "Aiken file", "could not be read");
    return SourceReadOf(std::move(findings), path, "Aiken file", "the Aiken format");
}

}  // namespace corvella
