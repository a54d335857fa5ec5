// The exports' cost, each next to its yardstick measured in the same run:
// - The conversion to GIFT of an answer of arrows ("->", each written as "-&gt;") over that of
//   a plain answer of the same size ("-x"), in one process: "ratio" is the first's time over
//   the second's.
// - The peak memory of the built corvella-convert writing each format of the table on a quiz of
//   one 100 MB answer, as the child's peak resident size from wait4's rusage: "of_bound" is the
//   peak over 1.2 times the input plus 16 MiB, the bound every format keeps.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "quiz/convert.h"
#include "quiz/formats/format_table.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// A quiz file of one question whose first answer is `pair` repeated `count` times.
void WriteLongAnswerQuiz(const fs::path& path, std::string_view pair, std::size_t count) {
    std::string answer;
    answer.reserve(pair.size() * count);
    for (std::size_t i = 0; i < count; ++i) answer.append(pair);
    std::ofstream(path, std::ios::binary) << "Which?\r\n2 2\r\n" << answer << "\r\nno\r\n";
}

// The whole conversion, file to GIFT file, as corvella-convert --to gift makes it.
double ConvertSeconds(const ConversionRequest& request, QuizDocument& doc) {
    const Clock::time_point start = Clock::now();
    const ConversionOutcome outcome = ConvertQuiz(request, doc, {});
    const double seconds = Seconds(Clock::now() - start);
    return outcome.kind == ConversionOutcome::Kind::Converted ? seconds : -1;
}

ConversionRequest GiftRequest(const fs::path& source) {
    ConversionRequest request;
    request.sourcePath = source.string();
    request.targetPath = source.string() + ".gift.txt";
    request.output = RowNamed("gift");
    return request;
}

// The argument is the number of pairs: 1.6 million make an answer of 3.2 MB, written as 8 MB
// of "-&gt;" against 3.2 MB of "-x". Each iteration converts both, taking turns at going
// first; the time reported is the arrows', "ratio" the arrows' over the plain answer's.
void BM_GiftArrowsOverPlainAnswer(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / "corvella-bench-gift-arrows";
    fs::create_directories(folder);
    WriteLongAnswerQuiz(folder / "arrows.txt", "->", count);
    WriteLongAnswerQuiz(folder / "plain.txt", "-x", count);
    const ConversionRequest arrows = GiftRequest(folder / "arrows.txt");
    const ConversionRequest plain = GiftRequest(folder / "plain.txt");
    auto doc = std::make_unique<QuizDocument>();
    double arrowSeconds = 0;
    double plainSeconds = 0;
    bool arrowsFirst = true;
    for (auto _ : state) {
        double arrow = 0;
        double other = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == arrowsFirst) {
                arrow = ConvertSeconds(arrows, *doc);
            } else {
                other = ConvertSeconds(plain, *doc);
            }
        }
        arrowsFirst = !arrowsFirst;
        if (arrow < 0 || other < 0) {
            state.SkipWithError("a quiz did not convert");
            break;
        }
        state.SetIterationTime(arrow);
        arrowSeconds += arrow;
        plainSeconds += other;
    }
    fs::remove_all(folder);
    if (plainSeconds > 0) {
        state.counters["plain_ms"] =
            benchmark::Counter(plainSeconds * 1000 / static_cast<double>(state.iterations()));
        state.counters["ratio"] = arrowSeconds / plainSeconds;
    }
}
BENCHMARK(BM_GiftArrowsOverPlainAnswer)
    ->Arg(1'600'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

constexpr std::size_t LongAnswerBytes = 100'000'000;

// Runs corvella-convert with `arguments` and returns its peak resident size in bytes, or -1.
long PeakBytesOf(const std::vector<std::string>& arguments) {
    const bench::ChildRun run = bench::RunChild(arguments);
    return run.succeeded ? run.peakBytes : -1;
}

void BM_PeakMemoryOnA100MbAnswer(benchmark::State& state, const FormatRow* row) {
    const fs::path folder = fs::temp_directory_path() / "corvella-bench-export-memory";
    fs::create_directories(folder);
    const fs::path quiz = folder / "long.txt";
    {
        std::ofstream file(quiz, std::ios::binary);
        file << "Which?\r\n2 1\r\n";
        const std::string block(1 << 20, 'x');
        for (std::size_t left = LongAnswerBytes; left > 0;) {
            const std::size_t piece = std::min(left, block.size());
            file.write(block.data(), static_cast<std::streamsize>(piece));
            left -= piece;
        }
        file << "\r\nno\r\n";
    }
    const double input = static_cast<double>(fs::file_size(quiz));
    // A style of the page has no name after --to and is asked for by --style.
    const bool style = row->name.empty();
    const std::vector<std::string> arguments{
        CORVELLA_CONVERT, style ? "--style" : "--to", std::string(style ? row->style : row->name),
        "--output",       (folder / "out").string(),  quiz.string()};
    long peak = 0;
    for (auto _ : state) {
        peak = PeakBytesOf(arguments);
        if (peak < 0) {
            state.SkipWithError("corvella-convert did not write the quiz");
            break;
        }
    }
    fs::remove_all(folder);
    if (peak < 0) return;
    constexpr double MiB = 1 << 20;
    state.counters["input_MiB"] = input / MiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
    state.counters["of_bound"] = static_cast<double>(peak) / (1.2 * input + 16 * MiB);
}

}  // namespace
}  // namespace corvella

int main(int argc, char** argv) {
    // One measurement per written format of the table, so that a new row is measured too.
    for (const corvella::FormatRow& row : corvella::FormatTable()) {
        if (!row.write) continue;
        benchmark::RegisterBenchmark(
            ("BM_PeakMemoryOnA100MbAnswer/" + std::string(row.name.empty() ? row.style : row.name))
                .c_str(),
            corvella::BM_PeakMemoryOnA100MbAnswer, &row)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
