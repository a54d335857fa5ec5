#include "quiz/formats/page_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace corvella {
namespace {

using ::testing::ElementsAre;

std::string TestName(std::string name) {
    for (char& c : name) {
        if (c == ' ' || c == '-') c = '_';
    }
    return name;
}

std::optional<std::string> WordIn(const WordList& words, PageWord word) {
    return words[static_cast<std::size_t>(word)];
}

TEST(ReadWordList, ReadsKeysAndValuesTrimmedPastNotesBlankLinesAndAByteOrderMark) {
    const WordListReading reading = ReadWordList(
        "\xEF\xBB\xBF# Words for my class\r\n"
        "\r\n"
        "grade =  Mark it!  \r\n"
        "   # an indented note\n"
        "\tresult={right}/{total} = {score} %\n"
        "no = Not yet");

    ASSERT_TRUE(reading.ok()) << reading.problem.line << ": " << reading.problem.reason;
    EXPECT_EQ(WordIn(reading.words, PageWord::Grade), "Mark it!");
    // Only the first "=" ends the key.
    EXPECT_EQ(WordIn(reading.words, PageWord::Result), "{right}/{total} = {score} %");
    EXPECT_EQ(WordIn(reading.words, PageWord::No), "Not yet");
    EXPECT_EQ(WordIn(reading.words, PageWord::Yes), std::nullopt);
}

// Lines ended by CR alone, as older editors write them, are lines too; a value never takes in
// the next line.
TEST(ReadWordList, EndsALineAtCrAloneToo) {
    const WordListReading reading = ReadWordList("yes = Oui\rno = Non\r\rgrade = Noter");
    ASSERT_TRUE(reading.ok()) << reading.problem.line << ": " << reading.problem.reason;
    EXPECT_EQ(WordIn(reading.words, PageWord::Yes), "Oui");
    EXPECT_EQ(WordIn(reading.words, PageWord::No), "Non");
    EXPECT_EQ(WordIn(reading.words, PageWord::Grade), "Noter");
    EXPECT_EQ(ReadWordList("yes = Oui\r\rbad\r").problem.line, 3);
}

TEST(ReadWordList, ReadsAnEmptyFileAsNoWords) {
    const WordListReading reading = ReadWordList("");
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(reading.words, WordList{});
}

struct RefusedWordsCase {
    const char* name;
    std::string text;
    int line;
    std::string reason;
};

void PrintTo(const RefusedWordsCase& c, std::ostream* out) { *out << c.name; }

class ReadWordListRefusal : public ::testing::TestWithParam<RefusedWordsCase> {};

TEST_P(ReadWordListRefusal, NamesTheFirstLineAndWhy) {
    const RefusedWordsCase& c = GetParam();
    const WordListReading reading = ReadWordList(c.text);
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(reading.problem.line, c.line);
    EXPECT_EQ(reading.problem.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadWordListRefusal,
    ::testing::Values(
        RefusedWordsCase{"unknown key", "yes = Oui\nGrade = Noter\n", 2,
                         "\"Grade\" is not a key of the page's words"},
        RefusedWordsCase{"no equals sign", "# note\r\n\r\ngrade Noter\r\n", 3,
                         "the line is not key = value"},
        RefusedWordsCase{"no key", "= Noter\n", 1, "\"\" is not a key of the page's words"},
        RefusedWordsCase{"no words", "yes = Oui\nno =   \n", 2, "\"no\" has no words"},
        RefusedWordsCase{"a key twice", "yes = Oui\nno = Non\nyes = Si\n", 3,
                         "\"yes\" is given a second time"},
        RefusedWordsCase{"not UTF-8", "yes = Oui\nno = Non \xE9t\xE9\n", 2,
                         "the line is not UTF-8"},
        RefusedWordsCase{"a place the result does not have", "result = {right} of {all}\n", 1,
                         "the result names \"{all}\", which is none of {right}, {total} and "
                         "{score}"},
        RefusedWordsCase{"a place left open", "result = {score}% {right\n", 1,
                         "the result names \"{right\", which is none of {right}, {total} and "
                         "{score}"},
        // A key as typed may hold anything; the reason shows it on one line.
        RefusedWordsCase{"a control character quoted", "gr\tade = x\n", 1,
                         "\"gr\\tade\" is not a key of the page's words"}),
    [](const auto& info) { return TestName(info.param.name); });

// Braces mean places only in the result.
TEST(ReadWordList, TakesBracesAsTextOutsideTheResult) {
    const WordListReading reading = ReadWordList("grade = {Grade}\n");
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(WordIn(reading.words, PageWord::Grade), "{Grade}");
}

TEST(ReadWordsFile, ReadsAFileAndNamesWhyAFileCannotBeRead) {
    fixtures::TemporaryFolder folder;
    fixtures::WriteBytes(folder / "words.txt", "yes = Ja\n");
    const WordListReading read = ReadWordsFile(folder / "words.txt");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(WordIn(read.words, PageWord::Yes), "Ja");

    const WordListReading missing = ReadWordsFile(folder / "none.txt");
    EXPECT_EQ(missing.problem.line, 0);
    EXPECT_EQ(missing.problem.reason, "No such file or directory");

    const WordListReading folderRead = ReadWordsFile(folder.path().string());
    EXPECT_EQ(folderRead.problem.line, 0);
    EXPECT_EQ(folderRead.problem.reason, "Is a directory");
}

// Every words file the program carries is read without a fault and gives every word, and its
// result names each number once: a missing or broken translation fails here.
TEST(BuiltInWords, EveryLanguageGivesEveryWordAndEachNumberOfTheResultOnce) {
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        const WordList words = BuiltInWords(language.tag);
        for (std::size_t k = 0; k < PageWordCount; ++k) {
            EXPECT_TRUE(words[k].has_value())
                << language.tag << " lacks " << PageWordKey(static_cast<PageWord>(k));
        }
        const std::string result = WordIn(words, PageWord::Result).value_or("");
        for (std::string_view place : ResultPlaces) {
            const std::size_t at = result.find(place);
            EXPECT_NE(at, std::string::npos) << language.tag << " " << place;
            EXPECT_EQ(result.find(place, at + 1), std::string::npos)
                << language.tag << " " << place;
        }
    }
}

TEST(BuiltInWords, CarriesTheLanguagesTeachersAskForEnglishFirst) {
    std::set<std::string> tags;
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        EXPECT_TRUE(tags.insert(std::string(language.tag)).second) << language.tag;
        EXPECT_FALSE(language.name.empty()) << language.tag;
    }
    EXPECT_EQ(BuiltInLanguages().front().tag, "en");
    for (const char* tag :
         {"en", "fr", "es", "de", "pt", "pt-PT", "it",      "nl",      "pl", "tr",
          "ru", "uk", "ar", "he", "fa", "hi",    "zh-Hans", "zh-Hant", "ja", "ko"}) {
        EXPECT_EQ(tags.count(tag), 1u) << tag;
    }
    EXPECT_EQ(BuiltInWords("sw"), WordList{});
}

struct FallbackCase {
    const char* tag;
    std::optional<std::string> language;
};

void PrintTo(const FallbackCase& c, std::ostream* out) { *out << c.tag; }

class WordsLanguage : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(WordsLanguage, IsTheTagThenItsStartThenItsLikelyScript) {
    const auto found = WordsLanguageOf(GetParam().tag);
    EXPECT_EQ(found ? std::optional<std::string>(std::string(*found)) : std::nullopt,
              GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, WordsLanguage,
    ::testing::Values(FallbackCase{"fr", "fr"}, FallbackCase{"FR-ca", "fr"},
                      FallbackCase{"pt-BR", "pt"}, FallbackCase{"pt-PT", "pt-PT"},
                      FallbackCase{"pt-pt", "pt-PT"}, FallbackCase{"zh-Hant-TW", "zh-Hant"},
                      FallbackCase{"zh-TW", "zh-Hant"}, FallbackCase{"zh-HK", "zh-Hant"},
                      FallbackCase{"zh", "zh-Hans"}, FallbackCase{"zh-CN", "zh-Hans"},
                      FallbackCase{"zh-hans-SG", "zh-Hans"}, FallbackCase{"en-GB", "en"},
                      FallbackCase{"de-CH-1996", "de"}, FallbackCase{"ar-EG", "ar"},
                      FallbackCase{"sw", std::nullopt}, FallbackCase{"x-private", std::nullopt},
                      FallbackCase{"frr", std::nullopt}, FallbackCase{"eng", std::nullopt}),
    [](const auto& info) { return TestName(info.param.tag); });

TEST(ResolvePageWords, TakesTheTeachersWordsThenTheLanguagesThenEnglish) {
    WordList teacher;
    teacher[static_cast<std::size_t>(PageWord::Grade)] = "Noter !";
    const WordList french = BuiltInWords("fr");
    const WordList english = BuiltInWords("en");

    const PageWords canadian = ResolvePageWords("fr-CA", teacher);
    EXPECT_EQ(WordOf(canadian, PageWord::Grade), "Noter !");
    EXPECT_EQ(WordOf(canadian, PageWord::Yes), *WordIn(french, PageWord::Yes));

    const PageWords swahili = ResolvePageWords("sw", teacher);
    EXPECT_EQ(WordOf(swahili, PageWord::Grade), "Noter !");
    EXPECT_EQ(WordOf(swahili, PageWord::Yes), "Yes");
    EXPECT_EQ(WordOf(swahili, PageWord::Result), "{right} of {total} right: {score}%");
    EXPECT_EQ(WordOf(ResolvePageWords("en", {}), PageWord::Confirm),
              *WordIn(english, PageWord::Confirm));
}

}  // namespace
}  // namespace corvella
