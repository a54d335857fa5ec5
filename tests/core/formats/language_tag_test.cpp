#include "quiz/formats/language_tag.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

TEST(IsLanguageTag, TakesWellFormedTags) {
    for (const char* tag : {"en", "EN", "pt-BR", "zh-Hant-TW", "de-CH-1996", "sr-Latn", "es-419",
                            "x-private", "en-US-x-twain"}) {
        EXPECT_TRUE(IsLanguageTag(tag)) << tag;
    }
}

// What could break the attribute it goes into, or is no tag at all.
TEST(IsLanguageTag, RefusesEverythingElse) {
    for (const char* tag : {"", "en_US", "en US", "en-", "-en", "en--US", "\"en\"", "en\">",
                            "toolongforalanguage", "caf\xC3\xA9", "e"}) {
        EXPECT_FALSE(IsLanguageTag(tag)) << tag;
    }
}

}  // namespace
}  // namespace corvella
