#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "quiz/formats/language_tag.h"
#include "quiz/io/quoted_text.h"

namespace corvella {

namespace {

using Mode = CommandLine::Mode;

// Every option of corvella-convert. The enumerators index the table below, in its order.
enum class Option {
    Title,
    Background,
    Text,
    Labels,
    Style,
    Lang,
    Words,
    Output,
    To,
    From,
    Lf,
    Check,
    Help,
    Version
};

// One option: the parser, --help and the usage lines all come from these rows, so each name is
// written here once. In a help text "{name}" stands for the option of that name.
struct OptionRow {
    Option option;
    const char* name;
    const char* value;  // what --help calls its value; nullptr for an option without one
    const char* help;   // one line per "\n"
};

constexpr OptionRow Options[] = {
    {Option::Title, "title", "TEXT",
     "the page title (one file only), or the title of an\noutput that takes one"},
    {Option::Background, "background", "RRGGBB",
     "the background color, six hexadecimal digits (FFFFFF)"},
    {Option::Text, "text", "RRGGBB", "the text color, six hexadecimal digits (000000)"},
    {Option::Labels, "labels", "STYLE", "answer labels: letters (A), numbers (1) or none (--)"},
    {Option::Style, "style", "STYLE",
     "the page's style, one of the formats below, written as\nthe same NAME.html"},
    {Option::Lang, "lang", "TAG",
     "the accessible page's language, a tag such as en (the\ndefault), fr or pt-BR"},
    {Option::Words, "words", "FILE",
     "the accessible page's own words, or some of them, from\na UTF-8 file of key = value lines"},
    {Option::Output, "output", "PATH",
     "where to write the page or the {to} output (one file\nonly); - for standard output"},
    {Option::To, "to", "FORMAT",
     "write FORMAT, one of the formats below, instead of the\npage, named like the page with "
     "the format's ending"},
    {Option::From, "from", "FORMAT",
     "read each FILE as FORMAT, one of the formats below,\ninstead of the default"},
    {Option::Lf, "lf", nullptr,
     "end lines at LF alone too, as files from Linux or macOS\neditors have them (without it "
     "only CR LF and CR do)"},
    {Option::Check, "check", nullptr,
     "convert nothing; report what each line of each FILE reads\nas, and every problem, as "
     "FILE:LINE: ...; with {from},\nevery problem of each FILE in that format"},
    {Option::Help, "help", nullptr, "show this text"},
    {Option::Version, "version", nullptr, "show the version"},
};

constexpr int FirstOptionValue = 256;

const OptionRow& RowOf(Option option) { return Options[static_cast<int>(option)]; }

// "--title": how messages and texts name an option.
std::string Dashed(Option option) { return std::string("--") + RowOf(option).name; }
std::string Dashed(const OptionRow& row) { return std::string("--") + row.name; }

// A help text with each "{name}" written as "--name".
std::string Expanded(const char* text) {
    std::string expanded;
    for (const char* c = text; *c != '\0'; ++c) {
        const char* close = *c == '{' ? std::strchr(c, '}') : nullptr;
        if (close == nullptr) {
            expanded += *c;
            continue;
        }
        expanded += "--" + std::string(c + 1, close);
        c = close;
    }
    return expanded;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Six hexadecimal digits, returned in upper case; nothing for anything else.
std::optional<std::string> ColorCode(const std::string& value) {
    if (value.size() != 6) return std::nullopt;
    std::string code;
    for (char c : value) {
        if (!IsHexDigit(c)) return std::nullopt;
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

std::optional<AnswerLabelStyle> LabelStyle(const std::string& value) {
    if (value == "letters") return AnswerLabelStyle::Letters;
    if (value == "numbers") return AnswerLabelStyle::Numbers;
    if (value == "none") return AnswerLabelStyle::Dashes;
    return std::nullopt;
}

// The formats --to or --from may name: those the table of formats writes, or reads. The
// default comes first, then the others in the table's order.
std::vector<const FormatRow*> FormatChoices(const FormatRow& byDefault, bool toRead) {
    std::vector<const FormatRow*> choices{&byDefault};
    for (const FormatRow& row : FormatTable()) {
        // A style of the page that has no name of its own for --to is chosen by --style.
        if (&row != &byDefault && !row.name.empty() &&
            (toRead ? row.read != nullptr : row.write != nullptr)) {
            choices.push_back(&row);
        }
    }
    return choices;
}

// The styles of the page that --style may name: the classic page first, then the others in
// the table's order.
std::vector<const FormatRow*> StyleChoices() {
    std::vector<const FormatRow*> choices{&DefaultOutput()};
    for (const FormatRow& row : FormatTable()) {
        if (&row != &DefaultOutput() && !row.style.empty()) choices.push_back(&row);
    }
    return choices;
}

// "page, gift, aiken, moodle-xml or quiz"; "classic or accessible" for the styles.
std::string ChoiceNames(const std::vector<const FormatRow*>& choices, bool styles = false) {
    std::string names;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        names += (i == 0                    ? ""
                  : i + 1 == choices.size() ? " or "
                                            : ", ") +
                 std::string(styles ? choices[i]->style : choices[i]->name);
    }
    return names;
}

// How the command line asks for a format's output: "--to gift", "--style accessible".
std::string Spelling(const FormatRow& row) {
    return row.style.empty() ? Dashed(Option::To) + " " + std::string(row.name)
                             : Dashed(Option::Style) + " " + std::string(row.style);
}

// Stores `parsed` in `slot`, unless an earlier `name` has filled it: that is a usage error.
template <typename Slot, typename Value>
std::string StoreOnce(const std::string& name, Slot& slot, Value parsed) {
    if (slot) return name + " is given more than once";
    slot = std::move(parsed);
    return {};
}

// Stores the format of `choices` whose name, or whose style's name for `styles`, is `value`.
template <typename Slot>
std::string StoreChoice(const std::string& name, const std::string& value,
                        const std::vector<const FormatRow*>& choices, bool styles, Slot& slot) {
    for (const FormatRow* row : choices) {
        if (value == (styles ? row->style : row->name)) return StoreOnce(name, slot, row->format);
    }
    return name + " needs " + ChoiceNames(choices, styles) + ", not " + QuotedText(value);
}

// Stores a file's name, which may not be empty.
template <typename Slot>
std::string StoreFileName(const std::string& name, const std::string& value, Slot& slot) {
    if (value.empty()) return name + " needs a file name";
    return StoreOnce(name, slot, value);
}

// Stores a colour's six hexadecimal digits in upper case.
template <typename Slot>
std::string StoreColor(const std::string& name, const std::string& value, Slot& slot) {
    const auto code = ColorCode(value);
    if (!code) {
        return name + " needs six hexadecimal digits such as FFFFFF, not " + QuotedText(value);
    }
    return StoreOnce(name, slot, *code);
}

// Stores one option's value; returns a usage error, or the empty text when it fits.
std::string Apply(CommandLine& line, Option option, const std::string& value) {
    const std::string name = Dashed(option);
    switch (option) {
        case Option::Title:
            return StoreOnce(name, line.title, value);
        case Option::Output:
            return StoreFileName(name, value, line.outputPath);
        case Option::To:
            return StoreChoice(name, value, FormatChoices(DefaultOutput(), false), false,
                               line.outputFormat);
        case Option::From:
            return StoreChoice(name, value, FormatChoices(DefaultSource(), true), false,
                               line.sourceFormat);
        case Option::Style:
            return StoreChoice(name, value, StyleChoices(), true, line.pageStyle);
        case Option::Lang:
            if (!IsLanguageTag(value)) {
                return name + " needs a language tag such as en or pt-BR, not " + QuotedText(value);
            }
            return StoreOnce(name, line.language, value);
        case Option::Words:
            return StoreFileName(name, value, line.wordsPath);
        case Option::Background:
            return StoreColor(name, value, line.backgroundCode);
        case Option::Text:
            return StoreColor(name, value, line.textCode);
        case Option::Labels: {
            const auto style = LabelStyle(value);
            if (!style) return name + " needs letters, numbers or none, not " + QuotedText(value);
            return StoreOnce(name, line.labelStyle, *style);
        }
        case Option::Lf:
            line.lineEnds = LineEnds::CrLfCrOrLf;
            return {};
        case Option::Check:
            line.mode = Mode::Check;
            return {};
        case Option::Help:
        case Option::Version:
            return {};  // settled once every option is read
    }
    return {};
}

// The table of options as getopt_long reads it. Each option's val is its row's index past
// FirstOptionValue, clear of getopt_long's own codes (1 for a file, '?', ':') and of the short
// option 'h'.
std::vector<option> LongOptions() {
    std::vector<option> longOptions;
    for (const OptionRow& row : Options) {
        longOptions.push_back({row.name, row.value ? required_argument : no_argument, nullptr,
                               FirstOptionValue + static_cast<int>(row.option)});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
    return longOptions;
}

std::string CheckCombination(const CommandLine& line) {
    if (line.mode == Mode::Help || line.mode == Mode::Version) return {};
    if (line.files.empty()) return "no quiz file given";
    const bool convertOptions = line.title || line.outputPath || line.backgroundCode ||
                                line.textCode || line.labelStyle || line.outputFormat ||
                                line.pageStyle || line.language || line.wordsPath;
    const std::string check = Dashed(Option::Check);
    if (line.mode == Mode::Check && convertOptions) {
        return check + " converts nothing and takes no conversion options";
    }
    // Options that the chosen output would not use are refused rather than dropped unseen.
    const FormatRow& output = corvella::RowOf(OutputFormatOf(line));
    const std::optional<Option> unused =
        (line.backgroundCode && !output.uses.colours) ? Option::Background
        : (line.textCode && !output.uses.colours)     ? Option::Text
        : (line.title && !output.uses.title)          ? Option::Title
        : (line.labelStyle && !output.uses.labels)    ? Option::Labels
        : (line.pageStyle && output.style.empty())    ? Option::Style
        : (line.language && !output.uses.language)    ? std::optional<Option>(Option::Lang)
        : (line.wordsPath && !output.uses.language)   ? std::optional<Option>(Option::Words)
                                                      : std::nullopt;
    if (unused) return Dashed(*unused) + " is not used by " + Spelling(output);
    if (line.files.size() > 1 && line.title) return Dashed(Option::Title) + " is for one file only";
    if (line.files.size() > 1 && line.outputPath) {
        return Dashed(Option::Output) + " is for one file only";
    }
    return {};
}

// Reads the file of --words into `line`; returns a usage error that names the file and the line,
// or the empty text.
std::string ReadWords(CommandLine& line) {
    const WordListReading reading = ReadWordsFile(*line.wordsPath);
    if (reading.ok()) {
        line.words = reading.words;
        return {};
    }
    const std::string file = Dashed(Option::Words) + ": " + QuotedText(*line.wordsPath);
    const Finding& problem = reading.problem;
    if (problem.line == 0) return file + " cannot be read: " + problem.reason;
    return file + " line " + std::to_string(problem.line) + ": " + problem.reason;
}

// The options whose names start with what was typed: one for an abbreviation, more for an
// ambiguous one.
std::vector<const OptionRow*> OptionsStartingWith(const std::string& typed) {
    std::vector<const OptionRow*> matches;
    for (const OptionRow& row : Options) {
        if (std::string_view(row.name).substr(0, typed.size()) == typed) matches.push_back(&row);
    }
    return matches;
}

// The usage error of an argument that getopt_long refused: `argument` as typed, `optopt` as
// getopt_long left it.
std::string Refused(const std::string& argument, int refusedOption, bool valueMissing) {
    const int row = refusedOption - FirstOptionValue;
    if (row >= 0 && row < static_cast<int>(std::size(Options))) {
        const std::string name = Dashed(Options[row]);
        return name + (valueMissing ? " needs a value" : " takes no value");
    }
    // A short option is named as the whole argument it came in, "-hx" as "-hx". What was typed
    // is escaped as file names are, so that no line break or terminal escape reaches the error.
    if (argument.compare(0, 2, "--") != 0) return "unknown option " + EscapedText(argument);
    const std::string name = argument.substr(0, argument.find('='));
    // "--=x" names no option at all, though every name starts with its empty one.
    const std::vector<const OptionRow*> matches =
        name.size() > 2 ? OptionsStartingWith(name.substr(2)) : std::vector<const OptionRow*>();
    if (matches.size() > 1) {
        std::string names;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            names += (i == 0 ? "" : i + 1 == matches.size() ? " or " : ", ") + Dashed(*matches[i]);
        }
        return "ambiguous option " + EscapedText(name) + ", which could be " + names;
    }
    return "unknown option " + EscapedText(name);
}

constexpr std::size_t HelpColumn = 23;  // where every help text starts
constexpr std::size_t HelpWidth = 79;   // where it wraps

// `text` as lines that start at the help column, the first after `left`, or below it when `left`
// reaches the column; words wrap at the help width.
std::string HelpLines(std::string left, const std::string& text) {
    if (left.size() >= HelpColumn - 1) left += "\n" + std::string(HelpColumn, ' ');
    left.resize(std::max(left.size(), HelpColumn), ' ');
    std::string lines = left;
    std::size_t column = HelpColumn;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t length = end - start;
        if (column > HelpColumn && column + 1 + length > HelpWidth) {
            lines += "\n" + std::string(HelpColumn, ' ');
            column = HelpColumn;
        } else if (column > HelpColumn) {
            lines += ' ';
            ++column;
        }
        lines += text.substr(start, length);
        column += length;
        start = end + 1;
    }
    return lines + "\n";
}

// "--to gift, --from gift": every way the command line names a format.
std::string Spellings(const FormatRow& row) {
    std::string spellings;
    auto add = [&spellings](const std::string& spelling) {
        spellings += (spellings.empty() ? "" : ", ") + spelling;
    };
    if (row.write && !row.name.empty()) add(Dashed(Option::To) + " " + std::string(row.name));
    if (row.write && !row.style.empty()) add(Dashed(Option::Style) + " " + std::string(row.style));
    if (row.read) add(Dashed(Option::From) + " " + std::string(row.name));
    return spellings;
}

// What a format is, the ending of what is written in it and the options it takes.
std::string FormatHelp(const FormatRow& row) {
    std::string help(row.helpLine);
    if (row.write) help += ", NAME" + std::string(row.extension);
    std::string options;
    auto take = [&options](bool used, Option option) {
        if (used) options += " " + Dashed(option);
    };
    take(row.uses.title, Option::Title);
    take(row.uses.colours, Option::Background);
    take(row.uses.colours, Option::Text);
    take(row.uses.labels, Option::Labels);
    take(row.uses.language, Option::Lang);
    take(row.uses.language, Option::Words);
    return options.empty() ? help : help + "; takes" + options;
}

// The list of formats, one row of the table of formats each.
std::string FormatsHelp() {
    std::string formats;
    for (const FormatRow& row : FormatTable()) {
        formats += HelpLines("  " + Spellings(row), FormatHelp(row));
    }
    return formats;
}

// Reads the options and files of `copies`, the program's name first, into `line` with
// getopt_long; returns the first usage error, or the empty text.
std::string ReadArguments(std::vector<std::string>& copies, CommandLine& line) {
    std::vector<char*> argv;
    for (std::string& copy : copies) argv.push_back(copy.data());
    argv.push_back(nullptr);
    const std::vector<option> longOptions = LongOptions();

    // "-": files come back in their places among the options, whatever POSIXLY_CORRECT says;
    // ":": a missing value is told apart from an unknown option; the messages are our own.
    opterr = 0;
    optind = 0;
    const int argc = static_cast<int>(copies.size());
    bool help = false;
    bool version = false;
    for (;;) {
        const auto previous = static_cast<std::size_t>(optind == 0 ? 1 : optind);
        const int got = getopt_long(argc, argv.data(), "-:h", longOptions.data(), nullptr);
        if (got == -1) break;
        if (got == 1) {
            line.files.push_back(optarg);
            continue;
        }
        if (got == '?' || got == ':') return Refused(copies[previous], optopt, got == ':');
        const Option option =
            got == 'h' ? Option::Help : static_cast<Option>(got - FirstOptionValue);
        help = help || option == Option::Help;
        version = version || option == Option::Version;
        if (std::string error = Apply(line, option, optarg != nullptr ? optarg : "");
            !error.empty()) {
            return error;
        }
    }
    // After "--" every argument is a file.
    for (auto i = static_cast<std::size_t>(optind); i < copies.size(); ++i) {
        line.files.push_back(copies[i]);
    }
    if (help) {
        line.mode = Mode::Help;
    } else if (version) {
        line.mode = Mode::Version;
    }
    return {};
}

}  // namespace

Format OutputFormatOf(const CommandLine& line) {
    const Format page = DefaultOutput().format;
    const Format output = line.outputFormat.value_or(page);
    return output == page ? line.pageStyle.value_or(page) : output;
}

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    CommandLine& line = parse.commandLine;
    // getopt_long reads a C argument vector, and may reorder it: it gets copies.
    std::vector<std::string> copies{"corvella-convert"};
    copies.insert(copies.end(), arguments.begin(), arguments.end());
    parse.usageError = ReadArguments(copies, line);
    if (!parse.usageError.empty()) return parse;
    parse.usageError = CheckCombination(line);
    if (parse.usageError.empty() && line.mode == Mode::Convert && line.wordsPath) {
        parse.usageError = ReadWords(line);
    }
    return parse;
}

std::string ShortUsageText() {
    return "Usage: corvella-convert [OPTION]... FILE...\n"
           "       corvella-convert " +
           Dashed(Option::To) + " " + RowOf(Option::To).value + " [" + Dashed(Option::From) + " " +
           RowOf(Option::From).value + "] [OPTION]... FILE...\n" + "       corvella-convert " +
           Dashed(Option::Check) + " [" + Dashed(Option::From) + " " + RowOf(Option::From).value +
           "] [" + Dashed(Option::Lf) + "] FILE...\n";
}

std::string UsageErrorText(const std::string& usageError) {
    return "corvella-convert: " + usageError + "\n" + ShortUsageText() + "Run \"corvella-convert " +
           Dashed(Option::Help) + "\" for the options.\n";
}

std::string LfOptionHint() {
    return " To read lines that end with LF alone as lines, run again with " + Dashed(Option::Lf) +
           ".";
}

std::string UsageText() {
    std::string options;
    for (const OptionRow& row : Options) {
        // "  --background RRGGBB  the background ..."; later lines of the help under its first.
        std::string left = "  " + Dashed(row) + (row.value ? std::string(" ") + row.value : "");
        left.resize(23, ' ');
        const std::string help = Expanded(row.help);
        std::size_t start = 0;
        for (std::size_t end; (end = help.find('\n', start)) != std::string::npos;
             start = end + 1) {
            options += left + help.substr(start, end - start) + "\n";
            left.assign(23, ' ');
        }
        options += left + help.substr(start) + "\n";
    }
    return ShortUsageText() +
           "Turns each quiz text FILE into a self-grading page beside it: the name before the\n"
           "first \".\" in lower case with \".html\", titled with that name in upper case.\n"
           "\n" +
           options +
           "\n"
           "Formats:\n" +
           FormatsHelp() +
           "\n"
           "Exit status: 0 when every file was converted (or checked without error), 1 when\n"
           "any was not, 2 for a usage error.\n";
}

}  // namespace corvella
