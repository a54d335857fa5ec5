// The exports that refuse an empty answer agree on which answers are empty.
#include <gtest/gtest.h>

#include <string>

#include "quiz/formats/aiken_writer.h"
#include "quiz/formats/gift_writer.h"
#include "quiz/formats/moodle_xml_writer.h"
#include "quiz/model/quiz_view.h"
#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

// Whether `problems` call answer 2 of question 1 empty.
bool CallsSecondAnswerEmpty(const std::vector<Finding>& problems) {
    for (const Finding& problem : problems) {
        if (problem.question == 1 && problem.answer == 2 &&
            problem.reason.find(" is empty, ") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(EmptyAnswer, EveryExportJudgesItAlike) {
    const std::string answers[] = {
        "", " ", "\t", " \t ", "\r", "\v", "\f", fixtures::Bytes("\0"), "a", " a", "\ta\t", "-",
    };
    for (const std::string& answer : answers) {
        auto doc = fixtures::MakeDocument({{"Q", 0, {"right", answer}}});
        const bool empty = IsEmptyAnswer(answer);
        EXPECT_EQ(CallsSecondAnswerEmpty(FindGiftProblems(*doc)), empty) << "GIFT: " << answer;
        EXPECT_EQ(CallsSecondAnswerEmpty(FindAikenProblems(*doc)), empty) << "Aiken: " << answer;
        EXPECT_EQ(CallsSecondAnswerEmpty(FindMoodleXmlProblems(*doc, "")), empty)
            << "Moodle XML: " << answer;
    }
}

}  // namespace
}  // namespace corvella
