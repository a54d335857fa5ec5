// Throughput of the quiz core: reading a quiz text, writing its page, and the whole conversion
// from file to file. The quizzes are full (1000 questions of 9 answers); the argument is the
// length of every question and answer line in bytes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/answer_labels.h"
#include "quiz/convert.h"
#include "quiz/page_writer.h"
#include "quiz/quiz_reader.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;

std::string CapacityQuiz(std::size_t lineLength) {
    const std::string line(lineLength, 'w');
    std::string text;
    text.reserve(QuizCapacity * (MaxAnswersPerQuestion + 1) * (lineLength + 2) + QuizCapacity * 5);
    for (int q = 0; q < QuizCapacity; ++q) {
        text += line + "\r\n9 1\r\n";
        for (int a = 0; a < MaxAnswersPerQuestion; ++a) text += line + "\r\n";
    }
    return text;
}

PageSettings DefaultSettings() {
    return {"QUIZ", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)};
}

void BM_ReadQuiz(benchmark::State& state) {
    const std::string text = CapacityQuiz(static_cast<std::size_t>(state.range(0)));
    auto doc = std::make_unique<QuizDocument>();
    for (auto _ : state) {
        std::istringstream in(text);
        benchmark::DoNotOptimize(ReadQuiz(in, *doc));
    }
    if (doc->QuestionCount != QuizCapacity) state.SkipWithError("the quiz did not read in full");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadQuiz)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_WriteQuizPage(benchmark::State& state) {
    std::istringstream in(CapacityQuiz(static_cast<std::size_t>(state.range(0))));
    auto doc = std::make_unique<QuizDocument>();
    ReadQuiz(in, *doc);
    const PageSettings settings = DefaultSettings();
    std::size_t pageBytes = 0;
    std::string page;
    for (auto _ : state) {
        page.clear();
        OutputWriter out(page);
        WriteQuizPage(out, *doc, settings);
        pageBytes = page.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pageBytes));
}
BENCHMARK(BM_WriteQuizPage)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Reads the quiz file and replaces the page beside it, as the convert button does.
void BM_ConvertQuizFile(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "corvella-bench-convert";
    fs::create_directories(folder);
    const fs::path source = folder / "capacity.txt";
    const std::string text = CapacityQuiz(static_cast<std::size_t>(state.range(0)));
    std::ofstream(source, std::ios::binary) << text;
    const PageSettings settings = DefaultSettings();
    const ConversionRequest request{source.string(),   (folder / "capacity.html").string(),
                                    settings.title,    settings.backgroundCode,
                                    settings.textCode, settings.answerLabels};
    auto doc = std::make_unique<QuizDocument>();
    for (auto _ : state) {
        const ConversionOutcome outcome = ConvertQuiz(request, *doc, {});
        if (outcome.kind != ConversionOutcome::Kind::Converted) {
            state.SkipWithError(outcome.reason.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    fs::remove_all(folder);
}
BENCHMARK(BM_ConvertQuizFile)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvella

BENCHMARK_MAIN();
