#pragma once

namespace corvella {

// What the instructions window's explanation box shows when the window is created.
inline constexpr const char* GeneralNote =
    "The  text  file  should be  formatted so that every line has ONLY one thing (i.e., a "
    "question, an answer, or a scoring code). See example below:";

// What the explanation box shows after the line button of line N, at index N - 1.
inline constexpr const char* LineExplanations[10] = {
    "LINE 1: Here you should type (with no line breaks) your first question.",
    "LINE 2: Only two numbers on this line. The first tells the program how many answer choices "
    "to expect. The second tells which answer choice is the correct one.",
    "LINE 3: This is the first answer choice for this question. The program will number the "
    "answer choices. Default is A), B), C), etc. (you have two other options).",
    "LINE 4: Here's the second answer choice...",
    "LINE 5: Here's the third (and supposedly 'CORRECT') answer choice!",
    "LINE 6: Here's the last (4th) answer choice. Note that the program limits you to no more "
    "than 9 answer choices per question.",
    "LINE 7: Now comes the next question. The limit as to how many of these you can 'stack' in "
    "your text (quiz) file is 1000 questions with (up to) nine answers each.",
    "LINE 8: According to these numbers, we should expect to see two answer choices with the "
    "first one being the correct choice.",
    "LINE 9: Note that answer choices will be stacked in the ouput (not side-by-side), so it "
    "will waste a bit of paper if printed out.",
    "LINE 10: The last answer choice for this question. The next line would be for a next "
    "question, etc. if you wanted more than two.",
};

}  // namespace corvella
