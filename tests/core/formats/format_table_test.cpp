#include "quiz/formats/format_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

// Two rows of one command-line name would make it pick the wrong format, and two rows of one
// extension would let one output overwrite another; only the styles of the page share the
// page's NAME.html, so that the teacher hands out one page in the chosen style.
TEST(FormatTable, GivesEachFormatOneRowOfItsOwnNameAndExtension) {
    std::set<std::string_view> names;
    std::set<std::string_view> styles;
    std::set<std::string_view> extensions;
    for (const FormatRow& row : FormatTable()) {
        EXPECT_EQ(&RowOf(row.format), &row) << row.name << row.style << " has a row of its own";
        EXPECT_FALSE(row.name.empty() && row.style.empty()) << "a row the command line cannot name";
        if (!row.name.empty()) {
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
        }
        if (!row.style.empty()) {
            EXPECT_TRUE(styles.insert(row.style).second) << row.style;
            EXPECT_EQ(row.extension, RowNamed("page")->extension) << row.style;
        } else if (row.write) {
            EXPECT_TRUE(extensions.insert(row.extension).second) << row.extension;
        }
    }
}

// The window's menu of outputs is made from the labels; two alike would hide one output.
TEST(FormatTable, LabelsEveryOutputTheWindowOffersOnce) {
    std::set<std::string_view> labels;
    for (const FormatRow& row : FormatTable()) {
        if (row.menuLabel.empty()) continue;
        EXPECT_TRUE(row.write) << row.menuLabel << " is offered but never written";
        EXPECT_TRUE(labels.insert(row.menuLabel).second) << row.menuLabel;
    }
    EXPECT_EQ(RowNamed("page")->menuLabel, "Convert to the classic page");
    EXPECT_EQ(RowNamed("accessible")->menuLabel,
              "Convert to an accessible page (phones, screen readers)");
}

TEST(FormatTable, NamesTheFilesOfEveryFormatItReadsOrWrites) {
    for (const FormatRow& row : FormatTable()) {
        EXPECT_TRUE(row.read || row.write) << row.name << " is neither read nor written";
        if (row.read) {
            EXPECT_FALSE(row.sourceKind.empty()) << row.name;
        }
        if (row.write) {
            EXPECT_FALSE(row.fileKind.empty()) << row.name;
            EXPECT_FALSE(row.sentenceName.empty()) << row.name;
            EXPECT_EQ(row.extension.substr(0, 1), ".") << row.name;
        }
    }
}

// What each kind of row needs so that the command line's help, --check, the manual page and the
// window can offer it without knowing it: a help line for every row, a manual entry for every
// format --to names, a window entry for every read format, a style's place in the page's files,
// and at least one row for each default.
TEST(FormatTable, GivesEachRowWhatItsKindNeeds) {
    for (const FormatRow& row : FormatTable()) {
        SCOPED_TRACE(std::string(row.name) + std::string(row.style));
        EXPECT_FALSE(row.helpLine.empty()) << "a row without its line in --help";
        EXPECT_EQ(row.manualEntry.empty(), !row.write || row.name.empty())
            << "the manual page describes every format --to names, and only those";
        EXPECT_EQ(row.readManualEntry.empty(),
                  !row.read || row.name.empty() || &row == &DefaultSource())
            << "the manual page describes the read of every format --from names but the default";
        EXPECT_EQ(row.readLabel.empty(), row.read == nullptr)
            << "the window's Read as entries offer every format read, and only those";
        EXPECT_FALSE(!row.style.empty() && !row.write) << "a style of the page that is not written";
        EXPECT_FALSE(row.checksEveryLine && !row.read)
            << "a line-by-line check of what is not read";
        EXPECT_FALSE(row.warn && !row.write) << "a warning of settings for what is not written";
    }
    EXPECT_NE(DefaultSource().read, nullptr);
    EXPECT_NE(DefaultOutput().write, nullptr);
    EXPECT_FALSE(DefaultOutput().menuLabel.empty()) << "the window's click writes the default";
}

using fixtures::MakeDocument;
using fixtures::QuestionFixture;

// What PrepareToWrite finds, as (question, reason) pairs.
std::vector<std::pair<int, std::string>> Prepared(const FormatRow& row,
                                                  const std::vector<QuestionFixture>& quiz) {
    OutputSettings settings;
    std::vector<Finding> warnings;
    std::vector<std::pair<int, std::string>> found;
    for (const Finding& problem : PrepareToWrite(row, *MakeDocument(quiz), settings, warnings)) {
        found.emplace_back(problem.question, problem.reason);
    }
    return found;
}

// Every format but the page refuses a quiz without questions, whose file would read back as no
// quiz at all; the page writes it and warns.
TEST(FormatTable, RefusesAQuizWithoutQuestionsForEveryFormatButThePage) {
    for (const FormatRow& row : FormatTable()) {
        if (!row.write) continue;
        const auto found = Prepared(row, {});
        if (row.needs == QuizNeeds::Anything) {
            EXPECT_TRUE(found.empty()) << row.name;
        } else {
            EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{
                                 {0, "the quiz has no questions; " + std::string(row.sentenceName) +
                                         " holds at least one"}}))
                << row.name;
        }
    }
}

struct ShapeCase {
    const char* name;
    QuestionFixture question;
    std::string reason;  // with "FORMAT" for the name of the format
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class ChoiceQuestionRefusals : public ::testing::TestWithParam<ShapeCase> {};

// A format of multiple-choice questions only must not turn a question into another type or
// write one without its correct answer; the quiz text holds every question as it stands.
TEST_P(ChoiceQuestionRefusals, NameTheQuestionForEveryFormatOfMultipleChoiceQuestions) {
    const ShapeCase& c = GetParam();
    for (const FormatRow& row : FormatTable()) {
        if (!row.write) continue;
        // A question each format holds comes first, so the problem must name question 2.
        const auto found = Prepared(row, {{"Fine?", 0, {"a", "b"}}, c.question});
        if (row.needs != QuizNeeds::ChoiceQuestions) {
            EXPECT_TRUE(found.empty()) << row.name;
            continue;
        }
        std::string reason = c.reason;
        reason.replace(reason.find("FORMAT"), 6, row.sentenceName);
        EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{{2, reason}})) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ChoiceQuestionRefusals,
    ::testing::Values(
        ShapeCase{"no_answers",
                  {"Q?", -1, {}},
                  "question 2 has no answers; a multiple-choice question in FORMAT has at least "
                  "two"},
        ShapeCase{"one_answer",
                  {"Q?", 0, {"only"}},
                  "question 2 has 1 answer; a multiple-choice question in FORMAT has at least "
                  "two"},
        // "1 5": too few answers is the one problem named, not also the correct answer.
        ShapeCase{"one_answer_and_the_fifth_correct",
                  {"Q?", 4, {"only"}},
                  "question 2 has 1 answer; a multiple-choice question in FORMAT has at least "
                  "two"},
        ShapeCase{"no_correct_answer",
                  {"Q?", -1, {"a", "b"}},
                  "question 2 names no answer as correct; a multiple-choice question in FORMAT "
                  "has one correct answer"},
        ShapeCase{"correct_answer_past_the_last",
                  {"Q?", 4, {"a", "b"}},
                  "question 2 names answer 5 as correct but has 2 answers; a multiple-choice "
                  "question in FORMAT has one correct answer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
