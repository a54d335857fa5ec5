// A reader that reads in blocks must not lose or invent a line where a line end falls across
// two blocks. The first line's length moves every later line end across the sizes a block may
// plausibly have, so a CR at the end of one block and its LF at the start of the next are met.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/formats/quiz_reader.h"

namespace corvella {
namespace {

class LineEndAcrossBlocks : public testing::TestWithParam<std::size_t> {};

TEST_P(LineEndAcrossBlocks, ReadsEveryLineOnce) {
    const std::size_t length = GetParam();
    const std::string question(length, 'q');
    for (const char* end : {"\r\n", "\r"}) {
        std::istringstream in(question + end + "2 2" + end + "yes" + end + "no" + end + end +
                              "Unread question" + end + "1 1" + end + "unread answer" + end);
        auto doc = std::make_unique<QuizDocument>();
        const QuizReadResult result = ReadQuiz(in, *doc);
        SCOPED_TRACE(std::string(end) == "\r" ? "lone CR" : "CR LF");
        ASSERT_EQ(result.status, ReadStatus::Complete) << result.problem.reason;
        ASSERT_EQ(doc->QuestionCount, 1);
        EXPECT_EQ(doc->QuestionText[1].size(), length);
        EXPECT_EQ(doc->QuestionText[1].find_first_not_of('q'), std::string::npos);
        EXPECT_EQ(doc->AnswerCount[1], 2);
        EXPECT_EQ(doc->CorrectIndex[1], 1);
        EXPECT_EQ(doc->AnswerText[1][1], "yes");
        EXPECT_EQ(doc->AnswerText[1][2], "no");
    }
}

// One byte either side of every power of two from 512 bytes to 4 MB.
std::vector<std::size_t> LengthsAroundPowersOfTwo() {
    std::vector<std::size_t> lengths;
    for (std::size_t power = 512; power <= (4u << 20); power *= 2) {
        for (std::size_t offset : {power - 2, power - 1, power, power + 1})
            lengths.push_back(offset);
    }
    return lengths;
}

INSTANTIATE_TEST_SUITE_P(FirstLineLengths, LineEndAcrossBlocks,
                         testing::ValuesIn(LengthsAroundPowersOfTwo()),
                         [](const auto& info) { return "Length" + std::to_string(info.param); });

}  // namespace
}  // namespace corvella
