// Writes the pages that grading.test.mjs grades in a browser. Every page is made the way the main
// window makes it, by ConvertQuiz from a quiz text file, and pages.json beside them records what
// FindGradingProblems says about each quiz, so the browser test can hold the check to what the
// browser really does.
//
// Usage: corvella_test_pages <folder>   (the folder is created when missing)

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "quiz/convert.h"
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

std::string JsonEntry(const std::string& name, const std::vector<GradingProblem>& problems) {
    std::string json = "    {\"name\": " + JsonString(name) +
                       ", \"page\": " + JsonString(name + ".html") + ", \"problems\": [";
    for (std::size_t k = 0; k < problems.size(); ++k) {
        if (k > 0) json += ", ";
        json += "{\"question\": " + std::to_string(problems[k].questionNumber) +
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
        ConvertQuiz(request, doc, [](const std::vector<GradingProblem>&) { return true; });
    if (outcome.kind != ConversionOutcome::Kind::Converted) {
        std::cerr << "corvella_test_pages: " << name << " was not converted: " << outcome.reason
                  << "\n";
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
    const std::string sampleName = samplePath.stem().string();
    if (!ConvertWithDefaults(folder, sampleName, *doc)) return 1;
    entries.push_back(JsonEntry(sampleName, FindGradingProblems(*doc)));

    for (const TestQuiz& quiz : TestQuizzes()) {
        if (!WriteFile(folder / (quiz.name + ".txt"), quiz.text)) {
            std::cerr << "corvella_test_pages: cannot write " << quiz.name << ".txt\n";
            return 1;
        }
        if (!ConvertWithDefaults(folder, quiz.name, *doc)) return 1;
        entries.push_back(JsonEntry(quiz.name, FindGradingProblems(*doc)));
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
