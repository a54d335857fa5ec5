// corvella_output_speed_bench [--runs N] [--dir DIR] [--converter PATH] [--floor PATH]
//                             [--sizes small,large] [--no-scaling]
//
// Every output of corvella-convert against the classic page, and the classic page against the
// streaming floor, as whole processes on full quizzes (1000 questions of 9 answers) of 100-byte
// lines (1 MB) and of 10 kB lines (100 MB). Each round runs the floor, the page and every output
// once, each a fresh process, in an order that turns from round to round; a ratio is taken
// within each round and the median of the rounds is printed, so that a machine that speeds up
// or slows down during the run moves both sides of a ratio alike. Peak memory is the process's
// largest resident set (wait4), against the bound of 1.2 times the input plus 16 MiB; the QTI
// packages' entries are compressed again at zlib's default level to show what the packages'
// own deflating gives up. Then the growth: each output's time as the quiz doubles (250, 500 and
// 1000 questions of 10 kB lines) and as the number of files of one folder grows tenfold (1, 10
// and 100 files of 1 MB), where linear is at most 2 and at most 10.
//
// DIR (default /dev/shm) should be a RAM file system, so that syncs cost nothing and the
// figures are the programs' own work.
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_run.h"

namespace {

namespace fs = std::filesystem;

struct Output {
    const char* name;
    std::vector<std::string> arguments;  // before the quiz's path
    const char* extension;               // of the file written beside the quiz
    double goalSmall;                    // the most its time may be, over the page's
    double goalLarge;
};

const std::vector<Output>& Outputs() {
    static const std::vector<Output> outputs{
        {"classic page", {}, ".html", 1, 1},
        {"accessible page", {"--style", "accessible"}, ".html", 1.5, 2},
        {"gift", {"--to", "gift"}, ".gift.txt", 1.5, 2},
        {"aiken", {"--to", "aiken"}, ".aiken.txt", 1.5, 2},
        {"moodle-xml", {"--to", "moodle-xml"}, ".xml", 1.5, 2},
        {"quiz", {"--to", "quiz"}, ".quiz.txt", 1.5, 2},
        {"qti", {"--to", "qti"}, ".qti.zip", 3, 3},
        {"qti21", {"--to", "qti21"}, ".qti21.zip", 3, 3},
    };
    return outputs;
}

struct Options {
    int runs = 7;
    fs::path dir = "/dev/shm";
    std::string converter = CORVELLA_CONVERT_PATH;
    std::string floor = CORVELLA_FLOOR_PATH;
    bool small = true;
    bool large = true;
    bool scaling = true;
};

struct Run {
    double seconds = 0;
    double peakMiB = 0;
};

[[noreturn]] void Die(const std::string& message) {
    std::fprintf(stderr, "corvella_output_speed_bench: %s\n", message.c_str());
    std::exit(1);
}

// Runs `command` with its output thrown away; its wall time and peak resident set.
Run Execute(const std::vector<std::string>& command) {
    const corvella::bench::ChildRun run = corvella::bench::RunChild(command);
    if (run.status == -1) Die("cannot run " + command[0]);
    if (!run.succeeded) {
        Die(corvella::bench::CommandLine(command) + " failed (status " +
            std::to_string(run.status) + ")");
    }
    return {run.seconds, static_cast<double>(run.peakBytes) / (1024.0 * 1024.0)};
}

std::vector<std::string> ConvertCommand(const Options& options, const Output& output,
                                        const std::vector<fs::path>& quizzes) {
    std::vector<std::string> command{options.converter};
    command.insert(command.end(), output.arguments.begin(), output.arguments.end());
    for (const fs::path& quiz : quizzes) command.push_back(quiz.string());
    return command;
}

// A full quiz: `questions` questions of 9 answers, every question and answer `lineLength`
// bytes, lines ended by CR LF.
void WriteQuiz(const fs::path& path, int questions, std::size_t lineLength) {
    const std::string line(lineLength, 'w');
    std::string text;
    text.reserve(static_cast<std::size_t>(questions) * (10 * (lineLength + 2) + 5));
    for (int q = 0; q < questions; ++q) {
        text.append(line).append("\r\n9 1\r\n");
        for (int a = 0; a < 9; ++a) text.append(line).append("\r\n");
    }
    std::ofstream(path, std::ios::binary) << text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The package's entries, compressed as they are and as zlib's default level compresses them.
struct PackageSizes {
    std::uint64_t stored = 0;
    std::uint64_t defaultLevel = 0;
};

PackageSizes MeasurePackage(const fs::path& package) {
    PackageSizes sizes;
    unzFile zip = unzOpen64(package.c_str());
    if (zip == nullptr) Die("cannot read the package " + package.string());
    std::vector<unsigned char> content;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        sizes.stored += info.compressed_size;
        content.resize(info.uncompressed_size);
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, content.data(), static_cast<unsigned>(content.size()));
        unzCloseCurrentFile(zip);
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        std::vector<unsigned char> deflated(deflateBound(&stream, content.size()));
        stream.next_in = content.data();
        stream.avail_in = static_cast<uInt>(content.size());
        stream.next_out = deflated.data();
        stream.avail_out = static_cast<uInt>(deflated.size());
        deflate(&stream, Z_FINISH);
        sizes.defaultLevel += stream.total_out;
        deflateEnd(&stream);
    }
    unzClose(zip);
    return sizes;
}

void CompareOutputs(const Options& options, const char* label, std::size_t lineLength) {
    const fs::path quiz = options.dir / "capacity.txt";
    WriteQuiz(quiz, 1000, lineLength);
    const double inputMiB = fs::file_size(quiz) / 1048576.0;
    const fs::path page = options.dir / "capacity.html";
    const auto& outputs = Outputs();

    // The floor writes as many bytes as the page has.
    Execute(ConvertCommand(options, outputs[0], {quiz}));
    const std::vector<std::string> floor{options.floor, quiz.string(),
                                         (options.dir / "floor.html").string(),
                                         std::to_string(fs::file_size(page))};

    // Slot 0 is the floor, slot 1 + i the output i. A warm-up round first, not counted.
    const std::size_t slots = outputs.size() + 1;
    std::vector<std::vector<Run>> runs(slots);
    for (int round = -1; round < options.runs; ++round) {
        for (std::size_t turn = 0; turn < slots; ++turn) {
            const std::size_t slot = (turn + static_cast<std::size_t>(round + 1)) % slots;
            const Run run = slot == 0 ? Execute(floor)
                                      : Execute(ConvertCommand(options, outputs[slot - 1], {quiz}));
            if (round >= 0) runs[slot].push_back(run);
        }
    }
    auto ratios = [&](std::size_t slot, std::size_t base) {
        std::vector<double> values;
        for (int r = 0; r < options.runs; ++r) {
            values.push_back(runs[slot][r].seconds / runs[base][r].seconds);
        }
        return Median(values);
    };
    auto medianOf = [&](std::size_t slot, double Run::*field) {
        std::vector<double> values;
        for (const Run& run : runs[slot]) values.push_back(run.*field);
        return Median(values);
    };

    const bool large = lineLength > 1000;
    const double boundMiB = 1.2 * inputMiB + 16;
    std::printf("\n%s: %.1f MB in, %.1f MB page; medians of %d rounds\n", label,
                fs::file_size(quiz) / 1e6, fs::file_size(page) / 1e6, options.runs);
    std::printf("%-16s %9s %10s %6s %9s %9s\n", "output", "time", "/ page", "goal", "peak",
                "of bound");
    std::printf("%-16s %7.1f ms %10s %6s %5.1f MiB\n", "streaming floor",
                medianOf(0, &Run::seconds) * 1e3, "", "", medianOf(0, &Run::peakMiB));
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const double goal = large ? outputs[i].goalLarge : outputs[i].goalSmall;
        std::printf("%-16s %7.1f ms %9.2fx %5.1fx %5.1f MiB %9.2f\n", outputs[i].name,
                    medianOf(i + 1, &Run::seconds) * 1e3, ratios(i + 1, 1), goal,
                    medianOf(i + 1, &Run::peakMiB), medianOf(i + 1, &Run::peakMiB) / boundMiB);
    }
    std::printf("%-16s %9.2fx (goal at most 1.5x)\n", "page / floor", ratios(1, 0));

    for (const Output& output : outputs) {
        if (std::strstr(output.extension, ".zip") == nullptr) continue;
        const PackageSizes sizes =
            MeasurePackage(options.dir / ("capacity" + std::string(output.extension)));
        std::printf("%-16s entries %.0f kB, %.2f times zlib's default level (goal at most 1.25)\n",
                    output.name, sizes.stored / 1e3,
                    static_cast<double>(sizes.stored) / sizes.defaultLevel);
    }
    for (const char* left : {"capacity.txt", "capacity.html", "floor.html"}) {
        fs::remove(options.dir / left);
    }
    for (const Output& output : outputs) {
        fs::remove(options.dir / ("capacity" + std::string(output.extension)));
    }
}

// Each output's median time over `sets` of inputs, one process per set, the sets taking turns.
std::vector<std::vector<double>> TimeSets(const Options& options,
                                          const std::vector<std::vector<fs::path>>& sets) {
    const auto& outputs = Outputs();
    std::vector<std::vector<double>> medians(outputs.size());
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        std::vector<std::vector<double>> times(sets.size());
        for (int round = -1; round < options.runs; ++round) {
            for (std::size_t s = 0; s < sets.size(); ++s) {
                const Run run = Execute(ConvertCommand(options, outputs[o], sets[s]));
                if (round >= 0) times[s].push_back(run.seconds);
            }
        }
        for (const auto& set : times) medians[o].push_back(Median(set));
    }
    return medians;
}

void PrintGrowth(const char* what, const char* steps, double most,
                 const std::vector<std::vector<double>>& medians) {
    std::printf("\n%s (%s; linear is at most %.0fx a step)\n", what, steps, most);
    for (std::size_t o = 0; o < medians.size(); ++o) {
        std::printf("%-16s", Outputs()[o].name);
        for (std::size_t s = 0; s < medians[o].size(); ++s) {
            std::printf(" %8.1f ms", medians[o][s] * 1e3);
            if (s > 0) std::printf(" (%.2fx)", medians[o][s] / medians[o][s - 1]);
        }
        std::printf("\n");
    }
}

void CompareGrowth(const Options& options) {
    std::vector<std::vector<fs::path>> byQuestions;
    for (int questions : {250, 500, 1000}) {
        const fs::path quiz = options.dir / ("grow" + std::to_string(questions) + ".txt");
        WriteQuiz(quiz, questions, 10000);
        byQuestions.push_back({quiz});
    }
    PrintGrowth("Time as the questions double", "250, 500, 1000 questions of 10 kB lines", 2,
                TimeSets(options, byQuestions));
    for (const auto& set : byQuestions) fs::remove(set[0]);

    const fs::path folder = options.dir / "corvella-files";
    fs::create_directories(folder);
    std::vector<fs::path> files;
    for (int i = 1; i <= 100; ++i) {
        files.push_back(folder / ("quiz" + std::to_string(i) + ".txt"));
        WriteQuiz(files.back(), 1000, 100);
    }
    const std::vector<std::vector<fs::path>> byFiles{
        {files.begin(), files.begin() + 1}, {files.begin(), files.begin() + 10}, files};
    PrintGrowth("Time as the files of one folder grow tenfold", "1, 10, 100 quizzes of 1 MB", 10,
                TimeSets(options, byFiles));
    fs::remove_all(folder);
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Die(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--runs") {
            options.runs = std::atoi(value().c_str());
            if (options.runs < 1) Die("--runs needs a number of at least 1");
        } else if (flag == "--dir") {
            options.dir = value();
        } else if (flag == "--converter") {
            options.converter = value();
        } else if (flag == "--floor") {
            options.floor = value();
        } else if (flag == "--sizes") {
            const std::string sizes = value();
            options.small = sizes.find("small") != std::string::npos;
            options.large = sizes.find("large") != std::string::npos;
        } else if (flag == "--no-scaling") {
            options.scaling = false;
        } else {
            Die("usage: corvella_output_speed_bench [--runs N] [--dir DIR] [--converter PATH] "
                "[--floor PATH] [--sizes small,large] [--no-scaling]");
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    options.dir /= "corvella-speed-" + std::to_string(::getpid());
    fs::create_directories(options.dir);
    std::printf("converter: %s\n", options.converter.c_str());
    if (options.small) CompareOutputs(options, "1 MB quiz (1000 x 9, 100-byte lines)", 100);
    if (options.large) CompareOutputs(options, "100 MB quiz (1000 x 9, 10 kB lines)", 10000);
    if (options.scaling) CompareGrowth(options);
    fs::remove_all(options.dir);
    return 0;
}
