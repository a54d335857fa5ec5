#include "cli/command_line.h"

#include <cctype>

#include "quiz/io/quoted_text.h"

namespace corvella {

namespace {

using Mode = CommandLine::Mode;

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

// The names an option such as --to accepts, each with what it stands for.
template <typename Value>
struct Choice {
    const char* name;
    Value value;
};

constexpr Choice<OutputFormat> OutputFormats[] = {
    {"page", OutputFormat::Page},     {"gift", OutputFormat::Gift},
    {"aiken", OutputFormat::Aiken},   {"moodle-xml", OutputFormat::MoodleXml},
    {"quiz", OutputFormat::QuizText},
};
constexpr Choice<SourceFormat> SourceFormats[] = {
    {"quiz", SourceFormat::QuizText},
    {"aiken", SourceFormat::Aiken},
};

template <typename Value, std::size_t N>
std::optional<Value> Chosen(const Choice<Value> (&choices)[N], const std::string& name) {
    for (const Choice<Value>& choice : choices) {
        if (name == choice.name) return choice.value;
    }
    return std::nullopt;
}

template <typename Value, std::size_t N>
std::string NameOf(const Choice<Value> (&choices)[N], Value value) {
    for (const Choice<Value>& choice : choices) {
        if (choice.value == value) return choice.name;
    }
    return {};
}

// "page, gift, aiken, moodle-xml or quiz"
template <typename Value, std::size_t N>
std::string ChoiceNames(const Choice<Value> (&choices)[N]) {
    std::string names;
    for (std::size_t i = 0; i < N; ++i) {
        names += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(choices[i].name);
    }
    return names;
}

bool TakesValue(const std::string& name) {
    return name == "--title" || name == "--background" || name == "--text" || name == "--labels" ||
           name == "--output" || name == "--to" || name == "--from";
}

// Stores one option's value; returns a usage error, or the empty text when it fits.
std::string Apply(CommandLine& line, const std::string& name, const std::string& value) {
    auto once = [&name](auto& slot, auto parsed) -> std::string {
        if (slot) return name + " is given more than once";
        slot = std::move(parsed);
        return {};
    };
    if (name == "--title") return once(line.title, value);
    if (name == "--output") {
        if (value.empty()) return "--output needs a file name";
        return once(line.outputPath, value);
    }
    auto choose = [&](const auto& choices, auto& slot) -> std::string {
        const auto chosen = Chosen(choices, value);
        if (!chosen) return name + " needs " + ChoiceNames(choices) + ", not " + QuotedText(value);
        return once(slot, *chosen);
    };
    if (name == "--to") return choose(OutputFormats, line.outputFormat);
    if (name == "--from") return choose(SourceFormats, line.sourceFormat);
    if (name == "--background" || name == "--text") {
        const auto code = ColorCode(value);
        if (!code) {
            return name + " needs six hexadecimal digits such as FFFFFF, not \"" + value + "\"";
        }
        return once(name == "--background" ? line.backgroundCode : line.textCode, *code);
    }
    const auto style = LabelStyle(value);
    if (!style) return "--labels needs letters, numbers or none, not \"" + value + "\"";
    return once(line.labelStyle, *style);
}

std::string CheckCombination(const CommandLine& line) {
    if (line.mode == Mode::Help || line.mode == Mode::Version) return {};
    if (line.files.empty()) return "no quiz file given";
    const bool convertOptions = line.title || line.outputPath || line.backgroundCode ||
                                line.textCode || line.labelStyle || line.outputFormat;
    if (line.mode == Mode::Check && convertOptions) {
        return "--check converts nothing and takes no conversion options";
    }
    if (line.mode == Mode::Check && line.sourceFormat == SourceFormat::Aiken) {
        return "--check reads quiz text only; --from aiken reports every problem of an Aiken "
               "file as it converts";
    }
    // Options that the chosen output would not use are refused rather than dropped unseen.
    const OutputFormat output = line.outputFormat.value_or(OutputFormat::Page);
    const bool page = output == OutputFormat::Page;
    const bool titled = page || output == OutputFormat::MoodleXml;
    const char* unused = (line.backgroundCode && !page) ? "--background"
                         : (line.textCode && !page)     ? "--text"
                         : (line.title && !titled)      ? "--title"
                         : (line.labelStyle && !titled) ? "--labels"
                                                        : nullptr;
    if (unused != nullptr) {
        return std::string(unused) + " is not used by --to " + NameOf(OutputFormats, output);
    }
    if (line.files.size() > 1 && line.title) return "--title is for one file only";
    if (line.files.size() > 1 && line.outputPath) return "--output is for one file only";
    return {};
}

}  // namespace

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    CommandLine& line = parse.commandLine;
    bool onlyFiles = false;
    bool help = false;
    bool version = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            if (!onlyFiles && argument.size() > 1 && argument[0] == '-') {
                parse.usageError = "unknown option " + argument;
                return parse;
            }
            line.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }

        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (name == "--help" || name == "--version" || name == "--check" || name == "--lf") {
            if (equals != std::string::npos) {
                parse.usageError = name + " takes no value";
                return parse;
            }
            if (name == "--help") help = true;
            if (name == "--version") version = true;
            if (name == "--check") line.mode = Mode::Check;
            if (name == "--lf") line.lineEnds = LineEnds::CrLfCrOrLf;
            continue;
        }
        if (!TakesValue(name)) {
            parse.usageError = "unknown option " + name;
            return parse;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parse.usageError = name + " needs a value";
            return parse;
        }
        parse.usageError = Apply(line, name, value);
        if (!parse.usageError.empty()) return parse;
    }

    if (help) {
        line.mode = Mode::Help;
    } else if (version) {
        line.mode = Mode::Version;
    }
    parse.usageError = CheckCombination(line);
    return parse;
}

std::string ShortUsageText() {
    return "Usage: corvella-convert [OPTION]... FILE...\n"
           "       corvella-convert --to FORMAT [--from aiken] [OPTION]... FILE...\n"
           "       corvella-convert --check [--lf] FILE...\n";
}

std::string LfOptionHint() {
    return " To read lines that end with LF alone as lines, run again with --lf.";
}

std::string UsageText() {
    return ShortUsageText() +
           "Turns each quiz text FILE into a self-grading page beside it: the name before the\n"
           "first \".\" in lower case with \".html\", titled with that name in upper case.\n"
           "\n"
           "  --title TEXT         the page title (one file only)\n"
           "  --background RRGGBB  the background color, six hexadecimal digits (FFFFFF)\n"
           "  --text RRGGBB        the text color, six hexadecimal digits (000000)\n"
           "  --labels STYLE       answer labels: letters (A), numbers (1) or none (--)\n"
           "  --output PATH        where to write the page or the --to output (one file\n"
           "                       only); - for standard output\n"
           "  --to FORMAT          write FORMAT instead of the page: gift, aiken, moodle-xml\n"
           "                       (for Moodle and other learning platforms, in UTF-8) or\n"
           "                       quiz (Corvella's quiz text); named like the page but\n"
           "                       NAME.gift.txt, NAME.aiken.txt, NAME.xml, NAME.quiz.txt\n"
           "  --from aiken         read each FILE as Moodle's Aiken format\n"
           "  --lf                 end lines at LF alone too, as files from Linux or macOS\n"
           "                       editors have them (without it only CR LF and CR do)\n"
           "  --check              convert nothing; report what each line of each FILE reads\n"
           "                       as, and every problem, as FILE:LINE: ...\n"
           "  --help               show this text\n"
           "  --version            show the version\n"
           "\n"
           "Exit status: 0 when every file was converted (or checked without error), 1 when\n"
           "any was not, 2 for a usage error.\n";
}

}  // namespace corvella
