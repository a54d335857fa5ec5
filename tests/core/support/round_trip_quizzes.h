#pragma once

#include <map>
#include <string>
#include <string_view>

namespace corvella::fixtures {

// The round-trip quizzes of the formats that are both written and read, by --to name: each in
// canonical quiz text, holding what its format's writer must escape or spell out so that its
// reader takes it back as typed. Each format's own test file adds its quiz, so that the test
// that writes and reads every such format needs no list of them.
const std::map<std::string, std::string, std::less<>>& RoundTripQuizzes();

// Adds `quiz` as the round-trip quiz of the format --to calls `format`, when built; a test file
// holds one at namespace scope:
//     const fixtures::RoundTripQuiz GiftRoundTrip("gift", "Is 1 = 1?\r\n...");
class RoundTripQuiz {
public:
    RoundTripQuiz(std::string_view format, std::string quiz);
};

}  // namespace corvella::fixtures
