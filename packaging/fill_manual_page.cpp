// Writes corvella-convert's manual page from its template, with the list of --to's formats
// taken from the table of formats, so that the page names every format the program writes.
//
// Usage: fill_manual_page TEMPLATE PAGE
// The template's line "@TO_FORMATS@" becomes one entry per format: ".TP", its name in bold,
// then what its row says of it, ended with ";" and the last with ".".
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fill_manual_page TEMPLATE PAGE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream page;
    bool filled = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "@TO_FORMATS@") {
            page << ToFormatEntries();
            filled = true;
        } else {
            page << line << '\n';
        }
    }
    if (in.bad() || !filled) {
        std::fprintf(stderr, "fill_manual_page: %s holds no @TO_FORMATS@ line or cannot be read\n",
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
