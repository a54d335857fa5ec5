// Writes the pages that grading.test.mjs and accessible.test.mjs open in a browser. Every classic
// page is made the way the main window makes it, by ConvertQuiz from a quiz text file; every
// accessible page of the same files by corvella-convert --style accessible, as a teacher would.
// pages.json beside them records, for each page, its quiz, its style, each question's answer count
// and correct position, and what FindGradingProblems says about the quiz, so the browser tests can
// hold the check to what the browser really does and pair the two styles of one quiz.
//
// Usage: corvella_test_pages <folder>   (the folder is created when missing)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "quiz/convert.h"
#include "quiz/formats/page_words.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/model/answer_labels.h"
#include "quiz/model/grading_check.h"
#include "quiz/model/quiz_document.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;

struct TestQuiz {
    std::string name;  // base name of the quiz text and of its page
    std::string text;  // the quiz text, lines ended by CR LF
};

std::string QuizText(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string RepeatedLine(const std::string& line, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += line + "\r\n";
    return text;
}

// Twelve questions, so that marks and radio groups reach two-digit numbers. The answer counts
// run through 2 to 9 and the correct answer sits first, last and in between; the correct
// answer's text is "Right", every other one "Wrong", so the test can choose by what it reads.
std::string TwelveQuestionQuiz() {
    const int answerCounts[12] = {3, 2, 4, 9, 5, 2, 6, 3, 7, 8, 4, 2};
    const int correctAnswers[12] = {1, 2, 3, 9, 2, 1, 6, 2, 4, 8, 1, 2};
    std::string text;
    for (int q = 0; q < 12; ++q) {
        text += "Question " + std::to_string(q + 1) + ": which answer is right?\r\n";
        text += std::to_string(answerCounts[q]) + " " + std::to_string(correctAnswers[q]) + "\r\n";
        text += RepeatedLine("Wrong", correctAnswers[q] - 1) + "Right\r\n" +
                RepeatedLine("Wrong", answerCounts[q] - correctAnswers[q]);
    }
    return text;
}

// The sample's two questions over and over, up to the capacity of 1000: the quiz the page's size
// and grading time are measured on.
std::string ThousandQuestionQuiz(const std::string& sample) {
    std::string text;
    for (int copy = 0; copy < 500; ++copy) text += sample;
    return text;
}

// HTML in questions and answers, accents and other scripts, nine answers for every label, and a
// word and an address too long for a phone's line.
std::string AccentedQuiz() {
    return QuizText({
        "Which drink is a <em>caf\u00e9 cr\u00e8me</em>?", "3 2",
        "A tea with milk", "A coffee with <b>cream</b>", "Neither &mdash; both are desserts",
        "\u00bfQu\u00e9 n\u00famero es m\u00e1s grande: 2 &lt; 3 &amp;&amp; 3 &gt; 2?", "2 1",
        "S\u00ed, el tres", "No, el dos",
        "What is H<sub>2</sub>O called in Greek (\u03bd\u03b5\u03c1\u03cc) and Russian "
        "(\u0432\u043e\u0434\u0430)?",
        "9 9", "Fire", "Earth", "Air", "Wood", "Metal", "Stone", "Ice", "Steam", "Water",
        "Read https://example.org/a/very/long/path/that/never/breaks/Donaudampfschifffahrts"
        "gesellschaftskapit\u00e4nswitwe", "2 2", "\u00dcberhaupt nicht", "Ja, ganz genau",
    });
}

// Questions and answers that hold block HTML: a table, lists and paragraphs, which neither a
// legend nor a label may hold, beside answers of plain text and inline HTML.
std::string BlockQuiz() {
    return QuizText({
        "<p>Look at the table.</p><table><tr><th>Fruit</th><th>Price</th></tr>"
        "<tr><td>Apple</td><td>2</td></tr></table><p>Which fruit costs 2?</p>",
        "3 1",
        "<p>The apple</p>",
        "<ul><li>Nothing</li><li>at all</li></ul>",
        "A <em>pear</em>",
        "Which list is in order?",
        "2 2",
        "<ol><li>three</li><li>one</li></ol>",
        "<div>one, two, <b>three</b></div>",
    });
}

// One small quiz without a word of any language, for the page in each of its languages: what
// is left of English on such a page is the page's own.
std::string WordlessQuiz() {
    return QuizText({"2 + 2 = ?", "3 2", "3", "4", "5", "3 + 3 = ?", "3 2", "5", "6", "7"});
}

// Random gradable quizzes: 2 to 9 answers each, the correct one anywhere among them. The
// generator's own numbers, not a distribution's, so every library gives the same quizzes.
std::string RandomQuiz(std::mt19937& random, int number) {
    const int questions = 1 + static_cast<int>(random() % 15);
    std::string text;
    for (int q = 1; q <= questions; ++q) {
        const int answers = 2 + static_cast<int>(random() % 8);
        const int correct = 1 + static_cast<int>(random() % answers);
        text += "Quiz " + std::to_string(number) + ", question " + std::to_string(q) + "\r\n";
        text += std::to_string(answers) + " " + std::to_string(correct) + "\r\n";
        for (int a = 1; a <= answers; ++a) text += "Answer " + std::to_string(a) + "\r\n";
    }
    return text;
}

std::vector<TestQuiz> TestQuizzes() {
    return {
        {"twelve", TwelveQuestionQuiz()},
        // Each flagged kind comes first, followed by a sound question that the page then cannot
        // grade either.
        {"no-answers", QuizText({"Nothing to choose", "0 1", "Sound", "2 1", "Right", "Wrong"})},
        {"one-answer",
         QuizText({"Only one choice", "1 1", "Right", "Sound", "2 1", "Right", "Wrong"})},
        {"no-correct-answer", QuizText({"None is right", "3 0", "Wrong", "Wrong", "Wrong", "Sound",
                                        "2 1", "Right", "Wrong"})},
        {"correct-beyond-answers", QuizText({"The fourth of three", "3 4", "Wrong", "Wrong",
                                             "Wrong", "Sound", "2 1", "Right", "Wrong"})},
        // A flagged question after a sound one: the sound one is marked before the script stops.
        {"flagged-second", QuizText({"Sound", "2 1", "Right", "Wrong", "Past the end", "2 3",
                                     "Wrong", "Wrong", "Sound", "2 2", "Wrong", "Right"})},
        // The correct answer on the edges of its group: last of two, last of nine, first of three.
        {"clean-edges",
         QuizText({"Last of two", "2 2", "Wrong", "Right"}) + QuizText({"Last of nine", "9 9"}) +
             RepeatedLine("Wrong", 8) +
             QuizText({"Right", "First of three", "3 1", "Right", "Wrong", "Wrong"})},
        // Not empty, so a page is written, but its first line ends the quiz at once.
        {"no-question", QuizText({"   "})},
    };
}

std::string Uppercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// One page of pages.json: its name and file, the quiz it shows, its style and label style,
// [answer count, correct position] of each question, and the grading check's findings.
struct PageEntry {
    std::string name;
    std::string quiz;
    std::string style;   // "classic" or "accessible"
    std::string labels;  // "letters", "numbers" or "dashes"
};

std::string JsonEntry(const PageEntry& entry, const QuizDocument& doc) {
    std::string json = "    {\"name\": " + JsonString(entry.name) +
                       ", \"page\": " + JsonString(entry.name + ".html") +
                       ", \"quiz\": " + JsonString(entry.quiz) +
                       ", \"style\": " + JsonString(entry.style) +
                       ", \"labels\": " + JsonString(entry.labels) + ", \"questions\": [";
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (q > 1) json += ", ";
        json += "[" + std::to_string(doc.AnswerCount[q]) + ", " +
                std::to_string(doc.CorrectIndex[q]) + "]";
    }
    json += "], \"problems\": [";
    const std::vector<Finding> problems = FindGradingProblems(doc);
    for (std::size_t k = 0; k < problems.size(); ++k) {
        if (k > 0) json += ", ";
        json += "{\"question\": " + std::to_string(problems[k].question) +
                ", \"reason\": " + JsonString(problems[k].reason) + "}";
    }
    return json + "]}";
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.close();
    return static_cast<bool>(file);
}

// Converts <folder>/<name>.txt into <folder>/<name>.html with the main window's defaults: the
// upper-cased base name as title, white background, black text, letter labels. Pages the
// browser cannot grade are written all the same: grading them is the point.
bool ConvertWithDefaults(const fs::path& folder, const std::string& name, QuizDocument& doc) {
    const ConversionRequest request{(folder / (name + ".txt")).string(),
                                    (folder / (name + ".html")).string(),
                                    Uppercase(name),
                                    "FFFFFF",
                                    "000000",
                                    AnswerLabelsFor(AnswerLabelStyle::Letters)};
    const ConversionOutcome outcome =
        ConvertQuiz(request, doc, [](const std::vector<Finding>&) { return true; });
    if (outcome.kind != ConversionOutcome::Kind::Converted) {
        std::cerr << "corvella_test_pages: " << name << " was not converted: " << outcome.reason
                  << "\n";
        return false;
    }
    return true;
}

// Reads <folder>/<quiz>.txt into `doc`, for the questions pages.json lists.
bool Read(const fs::path& folder, const std::string& quiz, QuizDocument& doc) {
    const QuizReadResult read = ReadQuizFile((folder / (quiz + ".txt")).string(), doc);
    if (read.status != ReadStatus::Complete) {
        std::cerr << "corvella_test_pages: " << quiz << " was not read: " << read.problem.reason
                  << "\n";
        return false;
    }
    return true;
}

// The choices of an accessible page beside the classic one's defaults.
struct AccessibleChoices {
    std::string suffix;                // added to the quiz's name to name the page
    std::string labels = "letters";    // the label style, as pages.json names it
    std::vector<std::string> options;  // corvella-convert's options besides the style
};

// Writes the accessible page of <folder>/<quiz>.txt as <folder>/<quiz><suffix>.html as a teacher
// does: by running corvella-convert --style accessible. What it says goes to a file beside the
// pages, shown only when it fails.
bool ConvertToAccessible(const fs::path& folder, const std::string& quiz,
                         const AccessibleChoices& choices) {
    const std::string messages = (folder / "corvella-convert.log").string();
    std::vector<std::string> arguments{CORVELLA_CONVERT_PATH, "--style", "accessible"};
    arguments.insert(arguments.end(), choices.options.begin(), choices.options.end());
    arguments.insert(arguments.end(),
                     {"--output", (folder / (quiz + choices.suffix + ".html")).string(),
                      (folder / (quiz + ".txt")).string()});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::ifstream said(messages);
        std::cerr << "corvella_test_pages: corvella-convert did not write the accessible page of "
                  << quiz << ":\n"
                  << said.rdbuf();
        return false;
    }
    return true;
}

int WriteTestPages(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << "corvella_test_pages: cannot create " << folder << ": " << error.message()
                  << "\n";
        return 1;
    }

    auto doc = std::make_unique<QuizDocument>();
    std::vector<std::string> entries;

    // The sample as start-up writes it; a sample left by an earlier run is replaced.
    const fs::path samplePath = folder / SampleQuizFileName;
    fs::remove(samplePath, error);
    const SampleQuizOutcome sample = WriteSampleQuiz(samplePath.string());
    if (sample.kind != SampleQuizOutcome::Kind::Written) {
        std::cerr << "corvella_test_pages: " << sample.reason << "\n";
        return 1;
    }
    std::string sampleText;
    {
        std::ifstream file(samplePath, std::ios::binary);
        sampleText.assign(std::istreambuf_iterator<char>(file), {});
    }

    std::vector<TestQuiz> quizzes = TestQuizzes();
    quizzes.push_back({"thousand", ThousandQuestionQuiz(sampleText)});
    quizzes.push_back({"accented", AccentedQuiz()});
    quizzes.push_back({"blocks", BlockQuiz()});
    quizzes.push_back({"wordless", WordlessQuiz()});
    // The same kind of text in Windows-1252, the code page of older quiz files.
    quizzes.push_back({"accented-1252", QuizText({"Un caf\xE9 cr\xE8me co\xFBte-t-il 2 \x80?",
                                                  "2 1", "Oui, \xAB deux euros \xBB", "Non"})});
    std::mt19937 random(18);
    for (int k = 1; k <= 8; ++k) {
        quizzes.push_back({"random-" + std::to_string(k), RandomQuiz(random, k)});
    }

    // The quizzes every accessible page is written for, and the choices of each.
    std::vector<std::pair<std::string, AccessibleChoices>> accessible = {
        {"accented", {".numbers.accessible", "numbers", {"--labels", "numbers"}}},
        {"accented", {".dashes.accessible", "dashes", {"--labels", "none"}}},
        {"accented",
         {".dark.accessible",
          "letters",
          {"--background", "000033", "--text", "FFFFCC", "--lang", "es"}}},
        {"blocks", {".numbers.accessible", "numbers", {"--labels", "numbers"}}},
        {"blocks", {".dashes.accessible", "dashes", {"--labels", "none"}}},
    };
    // The wordless quiz in every built-in language, as wordless.<tag>.accessible.
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        const std::string tag(language.tag);
        accessible.push_back(
            {"wordless",
             {"." + tag + ".accessible", "letters", {"--lang", tag, "--title", "2 + 3"}}});
    }

    std::vector<std::string> names = {samplePath.stem().string()};
    for (const TestQuiz& quiz : quizzes) {
        if (!WriteFile(folder / (quiz.name + ".txt"), quiz.text)) {
            std::cerr << "corvella_test_pages: cannot write " << quiz.name << ".txt\n";
            return 1;
        }
        names.push_back(quiz.name);
    }
    for (const std::string& name : names) {
        const bool readsAsWindows1252 = name == "accented-1252";
        if (!readsAsWindows1252) {
            if (!ConvertWithDefaults(folder, name, *doc)) return 1;
            entries.push_back(JsonEntry({name, name, "classic", "letters"}, *doc));
        }
        if (!ConvertToAccessible(folder, name, {".accessible", "letters", {}}) ||
            !Read(folder, name, *doc)) {
            return 1;
        }
        entries.push_back(JsonEntry({name + ".accessible", name, "accessible", "letters"}, *doc));
    }
    for (const auto& [quiz, choices] : accessible) {
        if (!ConvertToAccessible(folder, quiz, choices) || !Read(folder, quiz, *doc)) return 1;
        entries.push_back(
            JsonEntry({quiz + choices.suffix, quiz, "accessible", choices.labels}, *doc));
    }

    std::string manifest = "{\n  \"pages\": [\n";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        manifest += entries[k] + (k + 1 < entries.size() ? ",\n" : "\n");
    }
    manifest += "  ]\n}\n";
    if (!WriteFile(folder / "pages.json", manifest)) {
        std::cerr << "corvella_test_pages: cannot write pages.json\n";
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace corvella

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: corvella_test_pages <folder>\n";
        return 2;
    }
    return corvella::WriteTestPages(argv[1]);
}
