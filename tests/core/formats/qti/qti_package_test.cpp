#include "quiz/formats/qti/qti_package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>

#include "quiz/formats/qti/qti12_writer.h"
#include "quiz/formats/qti/qti21_writer.h"
#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;

bool IsNcName(const std::string& name) {
    return xmlValidateNCName(reinterpret_cast<const xmlChar*>(name.c_str()), 0) == 0;
}

bool IsAscii(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

struct NameCase {
    const char* name;
    std::string baseName;
    std::string identifier;
    std::string fileStem;
};

class PackageNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PackageNames, AreTheBaseNameOrItsSafeFormWithItsHash) {
    EXPECT_EQ(PackageIdentifier(GetParam().baseName), GetParam().identifier);
    EXPECT_EQ(PackageFileStem(GetParam().baseName), GetParam().fileStem);
}

INSTANTIATE_TEST_SUITE_P(
    QtiPackage, PackageNames,
    ::testing::Values(NameCase{"AnXmlName", "Week_1", "Week_1", "Week_1"},
                      NameCase{"WithASpace", "Week 1", "Week_1-82390f62", "Week_1-82390f62"},
                      NameCase{"NonLatin", "日本語", "日本語", "__________-805f5ce7"},
                      NameCase{"Empty", "", "quiz-811c9dc5", "quiz-811c9dc5"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

struct NamePair {
    const char* name;
    std::string first;
    std::string second;
};

class DifferentBaseNames : public ::testing::TestWithParam<NamePair> {};

TEST_P(DifferentBaseNames, NeverShareIdentifiersOrFileNames) {
    const std::string first = PackageIdentifier(GetParam().first);
    const std::string second = PackageIdentifier(GetParam().second);
    EXPECT_NE(first, second);
    EXPECT_NE(PackageFileStem(GetParam().first), PackageFileStem(GetParam().second));
    for (const std::string& id : {first, second}) {
        EXPECT_TRUE(IsNcName(id)) << id;
        EXPECT_TRUE(IsNcName(ItemIdentifier(id, 12))) << id;
    }
    for (const std::string& stem :
         {PackageFileStem(GetParam().first), PackageFileStem(GetParam().second)}) {
        EXPECT_TRUE(IsAscii(stem) && IsNcName(stem)) << stem;
    }
}

INSTANTIATE_TEST_SUITE_P(QtiPackage, DifferentBaseNames,
                         ::testing::Values(NamePair{"Japanese", "日本語", "中文字"},
                                           NamePair{"Cyrillic", "Тест", "Урок"},
                                           NamePair{"SpaceAndUnderscore", "Week 1", "Week_1"},
                                           NamePair{"SpaceAndHyphen", "Week 1", "Week-1"},
                                           NamePair{"Case", "Quiz", "quiz"},
                                           NamePair{"CaseOfASafeForm", "Quiz (a)", "Quiz (A)"},
                                           NamePair{"LeadingDigit", "2nd", "_2nd"},
                                           NamePair{"EmptyAndTheDefault", "", "quiz"},
                                           NamePair{"AccentAndNone", "café", "cafe"}),
                         [](const ::testing::TestParamInfo<NamePair>& info) {
                             return std::string(info.param.name);
                         });

// A quiz of HTML that every repair touches.
std::unique_ptr<QuizDocument> RepairedQuiz() {
    return MakeDocument({{"<table><tr><td>&#128;<span><p>x</p></span></table><li>a<b id=i>b</b>",
                          0,
                          {"<math><mi>x</mi></math><b id=i>c</b>", "<script>x()</script>&#1;"}}});
}

template <std::vector<Finding> (*Prepare)(QuizDocument&, QtiSettings&),
          void (*Write)(OutputWriter&, const QuizDocument&, const QtiSettings&)>
std::string PreparedAndWritten() {
    auto doc = RepairedQuiz();
    QtiSettings settings{"T", "日本語"};
    EXPECT_THAT(fixtures::BySeverity(Prepare(*doc, settings)).errors, ::testing::IsEmpty());
    return fixtures::Written([&](OutputWriter& out) { Write(out, *doc, settings); });
}

TEST(QtiPackage, TheSameQuizGivesTheSameBytes) {
    EXPECT_EQ((PreparedAndWritten<PrepareForQti12, WriteQti12Package>()),
              (PreparedAndWritten<PrepareForQti12, WriteQti12Package>()));
    EXPECT_EQ((PreparedAndWritten<PrepareForQti21, WriteQti21Package>()),
              (PreparedAndWritten<PrepareForQti21, WriteQti21Package>()));
}

}  // namespace
}  // namespace corvella
