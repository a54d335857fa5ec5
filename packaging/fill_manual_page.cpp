// Writes corvella-convert's manual page from its template, with the formats of --to and --from
// taken from the table of formats, so that the page names every format the program writes or
// reads.
//
// Usage: fill_manual_page TEMPLATE PAGE
// The template's line "@TO_FORMATS@" becomes one entry per format: ".TP", its name in bold,
// then what its row says of it, ended with ";" and the last with "."; "@OPTION_FORMATS@" within
// a line becomes the sentence that says which formats take which of the page's settings.
// "@FROM_NAMES@" within a line becomes the names --from takes besides the quiz text, "gift,
// aiken or numbered", and the line "@FROM_FORMATS@" what each of those rows says of its read,
// after its "--from NAME" in bold.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/format_table.h"

namespace {

using corvella::FormatRow;

// The formats --to names, in the table's order, but the quiz text last: the page first tells
// what a quiz can become, then the form in which it is written back as a quiz.
std::vector<const FormatRow*> ToFormats() {
    std::vector<const FormatRow*> formats;
    for (const FormatRow& row : corvella::FormatTable()) {
        if (row.write && !row.name.empty() && &row != &corvella::DefaultSource()) {
            formats.push_back(&row);
        }
    }
    const FormatRow& quizText = corvella::DefaultSource();
    if (quizText.write && !quizText.name.empty()) formats.push_back(&quizText);
    return formats;
}

std::string ToFormatEntries() {
    const std::vector<const FormatRow*> formats = ToFormats();
    std::string entries;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        entries += ".TP\n.B " + std::string(formats[i]->name) + "\n" +
                   std::string(formats[i]->manualEntry) + (i + 1 < formats.size() ? ";\n" : ".\n");
    }
    return entries;
}

// "the page, moodle-xml, qti and qti21": the formats that take a setting, as the manual names
// them: "the page" when every style of the page takes it, else the styles that do, then the
// names --to gives the other formats, in the table's order.
std::string TakersOf(bool corvella::UsedSettings::*setting) {
    std::vector<std::string> takers;
    std::vector<std::string> styles;
    bool everyStyle = true;
    for (const FormatRow& row : corvella::FormatTable()) {
        if (!row.write) continue;
        const bool takes = row.uses.*setting;
        if (!row.style.empty()) {
            everyStyle = everyStyle && takes;
            if (takes) styles.emplace_back(row.sentenceName);
        } else if (takes) {
            takers.emplace_back(row.name);
        }
    }
    if (everyStyle) styles = {std::string(corvella::DefaultOutput().sentenceName)};
    takers.insert(takers.begin(), styles.begin(), styles.end());
    std::string listed;
    for (std::size_t i = 0; i < takers.size(); ++i) {
        listed += (i == 0 ? "" : i + 1 == takers.size() ? " and " : ", ") + takers[i];
    }
    return listed;
}

// The formats --from names besides the quiz text, which is read by default, in the table's
// order.
std::vector<const FormatRow*> FromFormats() {
    std::vector<const FormatRow*> formats;
    for (const FormatRow& row : corvella::FormatTable()) {
        if (row.read && !row.name.empty() && &row != &corvella::DefaultSource()) {
            formats.push_back(&row);
        }
    }
    return formats;
}

std::string FromNames() {
    const std::vector<const FormatRow*> formats = FromFormats();
    std::string names;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        names += (i == 0                    ? ""
                  : i + 1 == formats.size() ? " or "
                                            : ", ") +
                 std::string(formats[i]->name);
    }
    return names;
}

std::string FromFormatEntries() {
    std::string entries;
    for (const FormatRow* row : FromFormats()) {
        entries += "\\fB\\-\\-from " + std::string(row->name) + "\\fR " +
                   std::string(row->readManualEntry) + "\n";
    }
    return entries;
}

constexpr std::string_view OptionFormatsMark = "@OPTION_FORMATS@";
constexpr std::string_view FromNamesMark = "@FROM_NAMES@";

// Which formats take which of the page's settings, as one sentence.
std::string OptionFormats() {
    using corvella::UsedSettings;
    return "\\-\\-title goes with " + TakersOf(&UsedSettings::title) + " only,\n" +
           "\\-\\-labels with " + TakersOf(&UsedSettings::labels) + " only, " +
           "\\-\\-background and \\-\\-text\nwith " + TakersOf(&UsedSettings::colours) +
           " only, \\-\\-style with the page only and \\-\\-lang and \\-\\-words\nwith " +
           TakersOf(&UsedSettings::language) + " only.";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fill_manual_page TEMPLATE PAGE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream page;
    int filled = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == "@TO_FORMATS@") {
            page << ToFormatEntries();
            ++filled;
        } else if (const auto at = line.find(OptionFormatsMark); at != std::string::npos) {
            page << line.replace(at, OptionFormatsMark.size(), OptionFormats()) << '\n';
            ++filled;
        } else if (line == "@FROM_FORMATS@") {
            page << FromFormatEntries();
            ++filled;
        } else if (const auto from = line.find(FromNamesMark); from != std::string::npos) {
            page << line.replace(from, FromNamesMark.size(), FromNames()) << '\n';
            ++filled;
        } else {
            page << line << '\n';
        }
    }
    if (in.bad() || filled != 4) {
        std::fprintf(stderr,
                     "fill_manual_page: %s cannot be read or lacks one of the @TO_FORMATS@, "
                     "@OPTION_FORMATS@, @FROM_NAMES@ and @FROM_FORMATS@ lines\n",
                     argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "fill_manual_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
