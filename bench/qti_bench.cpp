// corvella_qti_bench [REPETITIONS] [CONVERTER]: the QTI packages against the page, as whole
// runs of corvella-convert on one large quiz of HTML. The formats take turns, each run a fresh
// process, and the figures are each format's median wall time and peak memory (the process's
// largest resident set, from wait4) over the page's, measured in the same run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int Questions = 1000;
constexpr int Answers = 4;

// One line of HTML as teachers type it, about `bytes` long: entities, upper-case tags, escaped
// markup and line breaks, all of them tags that every format keeps, so that no run warns.
std::string HtmlLine(std::size_t bytes, const std::string& start) {
    static const std::string piece =
        "Caf&eacute; <b>bold</b> <I>it</I> &lt;tag&gt; x &amp; y<br>second line, ";
    std::string line = start;
    while (line.size() < bytes) line += piece;
    return line;
}

// About 100 MB: questions of paragraphs (which a QTI 2.1 item holds before its choices) and
// inline answers, 20 kB each.
std::string LargeQuiz() {
    std::string quiz;
    for (int q = 1; q <= Questions; ++q) {
        quiz += HtmlLine(20000, "<P>Question " + std::to_string(q) + ": ") + "\r\n";
        quiz += std::to_string(Answers) + " " + std::to_string(1 + q % Answers) + "\r\n";
        for (int a = 1; a <= Answers; ++a) {
            quiz += HtmlLine(20000, "Answer " + std::to_string(a) + ": ") + "\r\n";
        }
    }
    return quiz;
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

// Runs `converter --to FORMAT quiz.txt` in `folder`, its output thrown away.
Run Convert(const std::string& converter, const std::string& format, const fs::path& folder) {
    const std::vector<std::string> command{converter, "--to", format, "quiz.txt"};
    const corvella::bench::ChildRun run = corvella::bench::RunChild(command, folder.string());
    if (!run.succeeded) {
        std::fprintf(stderr, "corvella_qti_bench: %s failed (status %d)\n",
                     corvella::bench::CommandLine(command).c_str(), run.status);
        std::exit(1);
    }
    return {run.seconds, run.peakBytes / 1024};
}

template <typename Value>
Value Median(std::vector<Value> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string converter = argc > 2 ? argv[2] : CORVELLA_CONVERT_PATH;
    if (repetitions < 1 || argc > 3) {
        std::fprintf(stderr, "usage: corvella_qti_bench [REPETITIONS] [CONVERTER]\n");
        return 2;
    }

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/corvella-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("corvella_qti_bench: mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    const std::string quiz = LargeQuiz();
    std::ofstream(folder / "quiz.txt", std::ios::binary) << quiz;

    const std::vector<std::string> formats{"page", "qti", "qti21"};
    std::vector<std::vector<Run>> runs(formats.size());
    for (int r = 0; r < repetitions; ++r) {
        // Each repetition starts with another format, so that none always runs on a warm cache.
        for (std::size_t i = 0; i < formats.size(); ++i) {
            const std::size_t f = (r + i) % formats.size();
            runs[f].push_back(Convert(converter, formats[f], folder));
        }
    }

    std::printf("quiz: %d questions x %d answers of HTML, %.1f MB; median of %d runs each\n",
                Questions, Answers, quiz.size() / 1e6, repetitions);
    std::printf("%-6s %10s %12s %12s %14s\n", "--to", "time", "peak memory", "time / page",
                "memory / page");
    double pageSeconds = 0;
    long pageKiB = 0;
    for (std::size_t f = 0; f < formats.size(); ++f) {
        std::vector<double> seconds;
        std::vector<long> peaks;
        for (const Run& run : runs[f]) {
            seconds.push_back(run.seconds);
            peaks.push_back(run.peakKiB);
        }
        const double time = Median(seconds);
        const long peak = Median(peaks);
        if (f == 0) {
            pageSeconds = time;
            pageKiB = peak;
        }
        std::printf("%-6s %8.2f s %8.0f MiB %12.1f %14.2f\n", formats[f].c_str(), time,
                    peak / 1024.0, time / pageSeconds, static_cast<double>(peak) / pageKiB);
    }
    fs::remove_all(folder);
    return 0;
}
