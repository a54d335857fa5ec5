// The manual page and --help describe one program: the same command forms and the same options.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace corvella::test {
namespace {

std::string ManualPageSource() {
    std::ifstream in(CORVELLA_MANUAL_PAGE);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line of roff source as the reader sees its words: no requests, no font changes.
std::string RoffWords(std::string line) {
    line = std::regex_replace(line, std::regex(R"(^\.(B|BI|BR|IR|I) )"), "");
    line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    return std::regex_replace(line, std::regex("\""), "");
}

// The command forms of the SYNOPSIS section, one per form, as plain words.
std::vector<std::string> ManualSynopsis() {
    std::istringstream source(ManualPageSource());
    std::vector<std::string> forms;
    std::string line;
    bool inSynopsis = false;
    std::string form;
    while (std::getline(source, line)) {
        if (line.rfind(".SH", 0) == 0) {
            if (inSynopsis) break;
            inSynopsis = line == ".SH SYNOPSIS";
        } else if (inSynopsis && line == ".br") {
            forms.push_back(form);
            form.clear();
        } else if (inSynopsis) {
            form += (form.empty() ? "" : " ") + RoffWords(line);
        }
    }
    if (!form.empty()) forms.push_back(form);
    return forms;
}

// The command forms of the short usage, without "Usage:" and the indent.
std::vector<std::string> HelpSynopsis() {
    std::istringstream usage(ShortUsageText());
    std::vector<std::string> forms;
    std::string line;
    while (std::getline(usage, line)) {
        forms.push_back(std::regex_replace(line, std::regex(R"(^(Usage:)?\s+)"), ""));
    }
    return forms;
}

std::set<std::string> OptionsIn(const std::string& text) {
    std::set<std::string> options;
    const std::regex option(R"((^|[\s\[])(--[a-z]+))");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
        options.insert((*it)[2]);
    }
    return options;
}

TEST(ManualPage, ShowsTheCommandFormsOfTheUsage) { EXPECT_EQ(ManualSynopsis(), HelpSynopsis()); }

TEST(ManualPage, DescribesEveryOptionOfTheHelpAndNoOther) {
    std::istringstream source(ManualPageSource());
    std::string manualOptions, line;
    while (std::getline(source, line)) {
        if (line.rfind(".B \\-\\-", 0) == 0 || line.rfind(".BI \\-\\-", 0) == 0) {
            manualOptions += RoffWords(line) + "\n";
        }
    }
    EXPECT_EQ(OptionsIn(manualOptions), OptionsIn(UsageText()));
}

}  // namespace
}  // namespace corvella::test
