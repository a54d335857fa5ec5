// The manual page and --help describe one program: the same command forms and
// the same options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "quiz/formats/format_table.h"
#include "support/files.h"
#include "support/process.h"

namespace corvella::test {
namespace {

std::string ManualPageSource() {
    std::ifstream in(CORVELLA_MANUAL_PAGE);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line of roff source as the reader sees its words: no font request, no font changes, no
// quotes, "\-" as "-".
std::string RoffWords(const std::string& line) {
    std::size_t i = 0;
    if (line.rfind(".B", 0) == 0 || line.rfind(".I", 0) == 0) i = line.find(' ') + 1;
    std::string words;
    for (; i < line.size(); ++i) {
        if (line.compare(i, 2, "\\f") == 0) {
            i += 2;  // the font letter
        } else if (line.compare(i, 2, "\\-") == 0) {
            words += '-';
            ++i;
        } else if (line[i] != '"') {
            words += line[i];
        }
    }
    return words;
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
        if (line.rfind("Usage:", 0) == 0) line.erase(0, 6);
        forms.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return forms;
}

// Every "--name" that starts a word or follows "[".
std::set<std::string> OptionsIn(const std::string& text) {
    std::set<std::string> options;
    for (auto at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n' && text[at - 1] != '[') continue;
        std::size_t end = at + 2;
        while (end < text.size() && std::islower(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at + 2) options.insert(text.substr(at, end - at));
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

// "--to gift", "--from gift", "--style accessible": how the help's list of formats names each.
std::set<std::string> HelpFormats() {
    std::istringstream usage(UsageText());
    std::set<std::string> formats;
    std::string line;
    while (std::getline(usage, line) && line != "Formats:") {
    }
    while (std::getline(usage, line) && !line.empty()) {
        if (line.rfind("  --", 0) != 0) continue;  // a later line of a format's help
        std::istringstream words(line);
        std::string option, name;
        while (words >> option && option.rfind("--", 0) == 0 && words >> name) {
            if (!name.empty() && name.back() == ',') name.pop_back();
            formats.insert(option + " " + name);
        }
    }
    return formats;
}

// The same of the manual page: the list under --to, the styles of --style and every bold
// "--from NAME".
std::set<std::string> ManualFormats() {
    std::istringstream source(ManualPageSource());
    std::set<std::string> formats;
    std::string line;
    bool inToList = false;
    while (std::getline(source, line)) {
        const std::string words = RoffWords(line);
        if (line.rfind(".BI \\-\\-style ", 0) == 0) {
            std::istringstream styles(words.substr(words.find(' ') + 1));
            for (std::string style; std::getline(styles, style, '|');) {
                formats.insert("--style " + style.substr(style.find_first_not_of(' ')));
            }
        }
        if (line.rfind(".BI \\-\\-to ", 0) == 0) inToList = true;
        if (inToList && line == ".RE") inToList = false;
        if (inToList && line.rfind(".B ", 0) == 0) formats.insert("--to " + words);
        for (auto at = line.find("\\fB\\-\\-from "); at != std::string::npos;
             at = line.find("\\fB\\-\\-from ", at + 1)) {
            const std::size_t start = at + 12;
            formats.insert("--from " + line.substr(start, line.find("\\fR", start) - start));
        }
    }
    return formats;
}

// --help lists the table of formats, and the manual page's lists under --to and --from are
// filled in from it; the page's --style is written in its template.
TEST(ManualPage, ListsTheFormatsOfTheHelp) {
    const std::set<std::string> help = HelpFormats();
    EXPECT_TRUE(help.count("--to gift") == 1 && help.count("--from gift") == 1 &&
                help.count("--style accessible") == 1)
        << "the help's list of formats did not parse";
    EXPECT_EQ(ManualFormats(), help);
}

// Each format under --to is described by what its own row says, under its name.
TEST(ManualPage, DescribesEachFormatOfToByItsRow) {
    const std::string page = ManualPageSource();
    for (const FormatRow& row : FormatTable()) {
        if (!row.write || row.name.empty()) continue;
        const std::string entry =
            ".TP\n.B " + std::string(row.name) + "\n" + std::string(row.manualEntry);
        EXPECT_NE(page.find(entry), std::string::npos) << row.name;
    }
}

// Each format --from names besides the quiz text is listed after "instead of the quiz text:" and
// described by what its own row says of its read, under its bold "--from NAME"; a reader whose
// row says nothing fails here.
TEST(ManualPage, DescribesEachFormatOfFromByItsRow) {
    const std::string page = ManualPageSource();
    const std::string lead = "instead of the quiz text: ";
    const std::size_t listAt = page.find(lead);
    ASSERT_NE(listAt, std::string::npos) << "the --from paragraph did not parse";
    std::string list = page.substr(listAt + lead.size());
    list = list.substr(0, list.find(".\n"));
    for (const std::string separator : {", ", " or "}) {
        for (std::size_t at; (at = list.find(separator)) != std::string::npos;) {
            list.replace(at, separator.size(), "|");
        }
    }
    std::set<std::string> listed;
    std::istringstream names(list);
    for (std::string name; std::getline(names, name, '|');) listed.insert("--from " + name);
    std::set<std::string> read;
    for (const FormatRow& row : FormatTable()) {
        if (!row.read || row.name.empty() || &row == &DefaultSource()) continue;
        SCOPED_TRACE(std::string(row.name));
        read.insert("--from " + std::string(row.name));
        EXPECT_FALSE(row.readManualEntry.empty()) << "a reader the manual page does not describe";
        const std::string entry = "\\fB\\-\\-from " + std::string(row.name) + "\\fR " +
                                  std::string(row.readManualEntry) + "\n";
        EXPECT_NE(page.find(entry), std::string::npos);
    }
    EXPECT_EQ(listed, read);
    std::set<std::string> help = HelpFormats();
    help.erase("--from " + std::string(DefaultSource().name));
    for (auto it = help.begin(); it != help.end();) {
        it = it->rfind("--from ", 0) == 0 ? std::next(it) : help.erase(it);
    }
    EXPECT_EQ(listed, help);
}

// The formats the manual page's sentence "--title goes with the page, moodle-xml, ... only" names
// for `option`, as plain words; the sentence goes on "--labels with ..." for the later options.
std::set<std::string> FormatsTheManualGives(const std::string& option) {
    std::string source = ManualPageSource();
    std::replace(source.begin(), source.end(), '\n', ' ');
    std::string words = RoffWords(source);
    for (const std::string separator : {", ", " and "}) {
        for (std::size_t at; (at = words.find(separator)) != std::string::npos;) {
            words.replace(at, separator.size(), "|");
        }
    }
    const std::string lead = words.find(option + " goes with ") != std::string::npos
                                 ? option + " goes with "
                                 : option + " with ";
    const std::size_t start = words.find(lead) + lead.size();
    std::istringstream listed(words.substr(start, words.find(" only", start) - start));
    std::set<std::string> formats;
    for (std::string format; std::getline(listed, format, '|');) formats.insert(format);
    return formats;
}

struct SettingCase {
    const char* option;
    std::string value;
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.option; }

class ManualPageSetting : public testing::TestWithParam<SettingCase> {};

// What the manual page says a format takes is what the program takes: each format --to names
// runs with the option when the page names it, and refuses it as a usage error when not.
TEST_P(ManualPageSetting, NamesTheFormatsThatTakeIt) {
    const SettingCase& c = GetParam();
    const std::set<std::string> named = FormatsTheManualGives(c.option);
    ASSERT_EQ(named.count("the page"), 1u) << "the sentence did not parse";
    for (const FormatRow& row : FormatTable()) {
        if (!row.write || row.name.empty() || !row.style.empty()) continue;
        SCOPED_TRACE(std::string(row.name));
        TemporaryFolder folder;
        WriteBytes(folder / "quiz.txt", SampleQuizText());
        const ProcessResult run = RunConverter(
            {"--to", std::string(row.name), c.option, c.value, "quiz.txt"}, folder.path());
        if (named.count(std::string(row.name)) == 1) {
            EXPECT_EQ(run.exitStatus, 0) << run.err;
        } else {
            EXPECT_EQ(run.exitStatus, 2);
            EXPECT_NE(run.err.find(c.option + std::string(" is not used by --to ")),
                      std::string::npos)
                << run.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, ManualPageSetting,
                         testing::Values(SettingCase{"--title", "T"},
                                         SettingCase{"--labels", "numbers"},
                                         SettingCase{"--text", "000000"}),
                         [](const auto& info) { return std::string(info.param.option + 2); });

}  // namespace
}  // namespace corvella::test
