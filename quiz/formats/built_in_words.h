#pragma once

#include <cstddef>
#include <string_view>

namespace corvella {

// One words file of page_words/, as the build embeds it: its name without ".txt", and its text.
struct WordsFileText {
    std::string_view tag;
    std::string_view text;
};

// Every file of page_words/, in the order of their names; written by page_words/embed.cmake.
extern const WordsFileText BuiltInWordsFiles[];
extern const std::size_t BuiltInWordsFileCount;

}  // namespace corvella
