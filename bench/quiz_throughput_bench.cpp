// The quiz core's speed: reading a quiz text, writing its page, and the whole conversion from
// file to file next to its baseline, measured in the same run and the same process. The quizzes
// are full (1000 questions of 9 answers); the argument is the length of every question and
// answer line in bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <streambuf>
#include <string>

#include "bench/replace_baseline.h"
#include "quiz/convert.h"
#include "quiz/formats/page_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/model/answer_labels.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string CapacityQuiz(std::size_t lineLength) {
    const std::string line(lineLength, 'w');
    std::string text;
    text.reserve(QuizCapacity * (MaxAnswersPerQuestion + 1) * (lineLength + 2) + QuizCapacity * 5);
    for (int q = 0; q < QuizCapacity; ++q) {
        text.append(line).append("\r\n9 1\r\n");
        for (int a = 0; a < MaxAnswersPerQuestion; ++a) text.append(line).append("\r\n");
    }
    return text;
}

// Reads the bytes of a string where they are, so the input is not copied for every read.
class StringViewBuffer : public std::streambuf {
public:
    explicit StringViewBuffer(const std::string& text) {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

PageSettings DefaultSettings() {
    return {"QUIZ", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)};
}

void BM_ReadQuiz(benchmark::State& state) {
    const std::string text = CapacityQuiz(static_cast<std::size_t>(state.range(0)));
    auto doc = std::make_unique<QuizDocument>();
    for (auto _ : state) {
        StringViewBuffer buffer(text);
        std::istream in(&buffer);
        benchmark::DoNotOptimize(ReadQuiz(in, *doc));
    }
    if (doc->QuestionCount != QuizCapacity) state.SkipWithError("the quiz did not read in full");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadQuiz)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_WriteQuizPage(benchmark::State& state) {
    const std::string text = CapacityQuiz(static_cast<std::size_t>(state.range(0)));
    StringViewBuffer buffer(text);
    std::istream in(&buffer);
    auto doc = std::make_unique<QuizDocument>();
    ReadQuiz(in, *doc);
    const PageSettings settings = DefaultSettings();
    // The writer's own cost: its blocks go to a descriptor that takes them without copying.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::uint64_t pageBytes = 0;
    for (auto _ : state) {
        OutputWriter out(nowhere);
        WriteQuizPage(out, *doc, settings);
        out.flush();
        pageBytes = out.size();
    }
    ::close(nowhere);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pageBytes));
}
BENCHMARK(BM_WriteQuizPage)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Reads the quiz file and replaces the page beside it, as the convert button does, and next to
// it, in the same iteration, the baseline: the same input bytes read, as many bytes as the page
// written to a new file, synced and renamed. The time reported is the conversion's; "ratio" is
// the conversion's time over the baseline's, the figure docs/performance.md quotes.
void BM_ConvertQuizFile(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "corvella-bench-convert";
    fs::create_directories(folder);
    const fs::path source = folder / "capacity.txt";
    const fs::path page = folder / "capacity.html";
    const std::string text = CapacityQuiz(static_cast<std::size_t>(state.range(0)));
    std::ofstream(source, std::ios::binary) << text;
    const PageSettings settings = DefaultSettings();
    const ConversionRequest request{source.string(),   page.string(),
                                    settings.title,    settings.backgroundCode,
                                    settings.textCode, settings.answerLabels};
    auto doc = std::make_unique<QuizDocument>();
    if (ConvertQuiz(request, *doc, {}).kind != ConversionOutcome::Kind::Converted) {
        state.SkipWithError("the quiz did not convert");
        return;
    }
    const std::uint64_t pageBytes = fs::file_size(page);
    const std::string baselineOutput = (folder / "baseline.html").string();

    double conversionSeconds = 0;
    double baselineSeconds = 0;
    bool conversionFirst = true;
    for (auto _ : state) {
        ConversionOutcome outcome;
        std::string reason;
        bool baselineDone = false;
        double conversion = 0;
        double baseline = 0;
        // The two take turns at going first, so that neither always finds the disk busy with
        // what the other left to write back.
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == conversionFirst) {
                outcome = ConvertQuiz(request, *doc, {});
                conversion = Seconds(Clock::now() - start);
            } else {
                baselineDone = ReplaceBaseline(source.string(), baselineOutput, pageBytes, reason);
                baseline = Seconds(Clock::now() - start);
            }
        }
        conversionFirst = !conversionFirst;
        if (outcome.kind != ConversionOutcome::Kind::Converted || !baselineDone) {
            state.SkipWithError((outcome.reason + reason).c_str());
            break;
        }
        state.SetIterationTime(conversion);
        conversionSeconds += conversion;
        baselineSeconds += baseline;
    }
    if (baselineSeconds > 0) {
        state.counters["baseline_ms"] =
            benchmark::Counter(baselineSeconds * 1000 / static_cast<double>(state.iterations()));
        state.counters["ratio"] = conversionSeconds / baselineSeconds;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    fs::remove_all(folder);
}
BENCHMARK(BM_ConvertQuizFile)
    ->Arg(100)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvella

BENCHMARK_MAIN();
