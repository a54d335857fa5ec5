#pragma once

#include <string>
#include <string_view>

namespace corvella {

// What Aiken's readers take for white space around a line or a text (PHP's trim): space, tab,
// line feed, carriage return, NUL and vertical tab.
inline constexpr std::string_view AikenWhiteSpace{" \t\n\r\0\v", 6};

// `text` without the white space Aiken's readers remove from its two ends.
inline std::string_view AikenTrimmed(std::string_view text) {
    const auto first = text.find_first_not_of(AikenWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(AikenWhiteSpace) - first + 1);
}

// True for "A. ", "B) " and the like: the start of an answer line, a capital letter and a full
// stop or a closing parenthesis, then a space, a tab or nothing more (an answer without text).
inline bool IsAikenAnswerStart(std::string_view line) {
    return line.size() >= 2 && line[0] >= 'A' && line[0] <= 'Z' &&
           (line[1] == '.' || line[1] == ')') &&
           (line.size() == 2 || line[2] == ' ' || line[2] == '\t');
}

// The keyword that starts the line naming the correct answer.
inline constexpr std::string_view AikenAnswerKey = "ANSWER:";

// Why a question of `count` answers, fewer than two, is no Aiken question: "has 1 answer; ...".
inline std::string TooFewAikenAnswers(int count) {
    return "has " + std::to_string(count) + (count == 1 ? " answer" : " answers") +
           "; an Aiken question has at least two";
}

}  // namespace corvella
