// corvella-convert --words and --lang: the accessible page in the teacher's words and in its
// language, and the usage errors of a words file.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/formats/accessible_page_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/answer_labels.h"
#include "support/files.h"
#include "support/process.h"

namespace corvella::test {
namespace {

// The accessible page of the sample quiz, titled QUIZ, that the core writes in `language`
// with `words`.
std::string Reference(const std::string& language, const WordList& words) {
    auto doc = std::make_unique<QuizDocument>();
    std::istringstream in(SampleQuizText());
    ReadQuiz(in, *doc, nullptr);
    AccessiblePageSettings settings{
        {"QUIZ", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)}, language, words};
    EXPECT_TRUE(PrepareAccessiblePage(*doc, settings).empty());
    std::string page;
    OutputWriter out(page);
    WriteAccessiblePage(out, *doc, settings);
    return page;
}

WordList Words(std::initializer_list<std::pair<PageWord, std::string>> given) {
    WordList words;
    for (const auto& [word, text] : given) words[static_cast<std::size_t>(word)] = text;
    return words;
}

struct WordsCase {
    const char* name;
    std::vector<std::string> options;  // besides --style accessible; words.txt is written
    std::string wordsFile;
    std::string language;  // the page's, as the core is given it
    WordList words;
    std::string err;  // all of standard error
};

void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.name; }

class WordsOption : public testing::TestWithParam<WordsCase> {};

TEST_P(WordsOption, WritesThePageInTheWordsAndLanguageGiven) {
    const WordsCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    WriteBytes(folder / "words.txt", c.wordsFile);
    std::vector<std::string> arguments{"--style", "accessible"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("quiz.txt");

    const ProcessResult run = RunConverter(arguments, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "quiz.txt -> quiz.html: 2 questions\n");
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), Reference(c.language, c.words));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, WordsOption,
    testing::Values(
        WordsCase{"some_words_over_french",
                  {"--lang", "fr", "--words", "words.txt"},
                  "\xEF\xBB\xBF# Ma classe\r\ngrade = Je rends ma copie\r\n\r\nyes = D'accord\r\n",
                  "fr",
                  Words({{PageWord::Grade, "Je rends ma copie"}, {PageWord::Yes, "D'accord"}}),
                  ""},
        WordsCase{"words_without_a_language_over_english",
                  {"--words=words.txt"},
                  "result = {score} % ({right}/{total})\n",
                  "en",
                  Words({{PageWord::Result, "{score} % ({right}/{total})"}}),
                  ""},
        WordsCase{"a_language_without_words_of_its_own",
                  {"--lang", "sw"},
                  "",
                  "sw",
                  {},
                  "quiz.txt: warning: the accessible page has no words of its own for the "
                  "language \"sw\", so its words are English\n"},
        WordsCase{"a_language_without_words_and_an_empty_words_file",
                  {"--lang", "sw", "--words", "words.txt"},
                  "# nothing yet\n",
                  "sw",
                  {},
                  "quiz.txt: warning: the accessible page has no words of its own for the "
                  "language \"sw\", so its words are English\n"},
        WordsCase{"a_language_by_its_start", {"--lang", "pt-BR"}, "", "pt-BR", {}, ""}),
    [](const testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

TEST(WordsOption, GivesEveryQuizOfABatchTheSameWords) {
    TemporaryFolder folder;
    WriteBytes(folder / "a.txt", SampleQuizText());
    WriteBytes(folder / "b.txt", SampleQuizText());
    WriteBytes(folder / "words.txt", "end = Fertig!\n");

    const ProcessResult run = RunConverter(
        {"--style", "accessible", "--lang", "de", "--words", "words.txt", "a.txt", "b.txt"},
        folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    for (const char* page : {"a.html", "b.html"}) {
        const std::string html = ReadBytes(folder / page);
        EXPECT_NE(html.find("<h2>Fertig!</h2>"), std::string::npos) << page;
        EXPECT_NE(html.find(">Quiz auswerten</button>"), std::string::npos) << page;
    }
}

struct WordsUsageCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string wordsFile;  // written as words.txt
    std::string reason;
};

void PrintTo(const WordsUsageCase& c, std::ostream* out) { *out << c.name; }

class WordsUsageError : public testing::TestWithParam<WordsUsageCase> {};

TEST_P(WordsUsageError, NamesTheFileAndTheLineExitsWithTwoAndConvertsNothing) {
    const WordsUsageCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "a.txt", SampleQuizText());
    WriteBytes(folder / "words.txt", c.wordsFile);

    const ProcessResult run = RunConverter(c.arguments, folder.path());

    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "corvella-convert: " + c.reason);
    EXPECT_NE(run.err.find("\nUsage: corvella-convert"), std::string::npos);
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"a.txt", "words.txt"}));
}

const std::vector<std::string> Accessible{"--style", "accessible"};

std::vector<std::string> With(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), Accessible.begin(), Accessible.end());
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, WordsUsageError,
    testing::Values(
        WordsUsageCase{"unknown_key", With({"--words", "words.txt", "a.txt"}),
                       "grade = Noter\r\nbutton = Noter\r\n",
                       "--words: \"words.txt\" line 2: \"button\" is not a key of the page's "
                       "words"},
        WordsUsageCase{"line_that_is_not_key_value", With({"--words", "words.txt", "a.txt"}),
                       "# notes\n\nGrade my quiz\n",
                       "--words: \"words.txt\" line 3: the line is not key = value"},
        WordsUsageCase{"line_that_is_not_utf8", With({"--words", "words.txt", "a.txt"}),
                       "end = Fin du quiz \xA1\n",
                       "--words: \"words.txt\" line 1: the line is not UTF-8"},
        WordsUsageCase{"file_that_is_not_there", With({"--words", "missing.txt", "a.txt"}), "",
                       "--words: \"missing.txt\" cannot be read: No such file or directory"},
        WordsUsageCase{"folder", With({"--words", ".", "a.txt"}), "",
                       "--words: \".\" cannot be read: Is a directory"},
        WordsUsageCase{"empty_name", With({"--words=", "a.txt"}), "", "--words needs a file name"},
        WordsUsageCase{"given_twice",
                       With({"--words", "words.txt", "--words", "words.txt", "a.txt"}), "",
                       "--words is given more than once"},
        WordsUsageCase{"for_the_classic_page",
                       {"--words", "words.txt", "a.txt"},
                       "",
                       "--words is not used by --style classic"},
        WordsUsageCase{"for_an_export",
                       {"--to", "gift", "--words", "words.txt", "a.txt"},
                       "",
                       "--words is not used by --to gift"},
        WordsUsageCase{"with_check",
                       {"--check", "--words", "words.txt", "a.txt"},
                       "",
                       "--check converts nothing and takes no conversion options"},
        // The combination is refused before the file is read, whatever it holds.
        WordsUsageCase{"broken_file_for_the_classic_page",
                       {"--words", "words.txt", "a.txt"},
                       "nonsense\n",
                       "--words is not used by --style classic"}),
    [](const testing::TestParamInfo<WordsUsageCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace corvella::test
