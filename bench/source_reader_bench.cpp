// The readers of the quizzes teachers already have, each next to the Aiken reader on the same
// quiz of 1000 questions of four answers, measured in the same run:
// - time, in one process, the readers taking turns: "over_aiken" is a reader's time over the
//   Aiken reader's; for the Word document also "per_byte_over_aiken", its time per byte of its
//   uncompressed word/document.xml over the Aiken reader's per byte of its file;
// - peak memory of the built corvella-convert --check --from FORMAT on each file, the child's
//   peak resident size from wait4's rusage: "over_aiken" is its peak over the Aiken file's, and
//   for the Word document "per_byte_over_aiken" that ratio per byte of text as above.
// The argument is the length of every question's and answer's text in bytes.

#include <benchmark/benchmark.h>
#include <zip.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "quiz/formats/format_table.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Questions = 1000;
constexpr int Answers = 4;

// The text of question `q`'s answer `a` (0 for the question itself), `length` bytes of words.
std::string Text(int q, int a, std::size_t length) {
    std::string text = "Text " + std::to_string(q) + "." + std::to_string(a);
    while (text.size() < length) text += " lorem";
    text.resize(length);
    return text;
}

// One source file of the quiz, and how many bytes of text its reader parses.
struct Source {
    std::string label;
    std::string_view format;  // its name after --from
    fs::path path;
    std::size_t parsedBytes = 0;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

Source AikenFile(const fs::path& folder, std::size_t length) {
    std::string text;
    for (int q = 1; q <= Questions; ++q) {
        text += Text(q, 0, length) + "\r\n";
        for (int a = 1; a <= Answers; ++a) {
            text +=
                std::string(1, static_cast<char>('A' + a - 1)) + ". " + Text(q, a, length) + "\r\n";
        }
        text += "ANSWER: B\r\n\r\n";
    }
    WriteFile(folder / "quiz.aiken.txt", text);
    return {"aiken", "aiken", folder / "quiz.aiken.txt", text.size()};
}

Source NumberedFile(const fs::path& folder, std::size_t length) {
    std::string text;
    for (int q = 1; q <= Questions; ++q) {
        text += std::to_string(q) + ". " + Text(q, 0, length) + "\r\n";
        for (int a = 1; a <= Answers; ++a) {
            text += std::string(a == 2 ? "*" : "") + static_cast<char>('a' + a - 1) + ") " +
                    Text(q, a, length) + "\r\n";
        }
        text += "\r\n";
    }
    WriteFile(folder / "quiz.numbered.txt", text);
    return {"numbered", "numbered", folder / "quiz.numbered.txt", text.size()};
}

Source GiftFile(const fs::path& folder, std::size_t length) {
    std::string text;
    for (int q = 1; q <= Questions; ++q) {
        text += "::Q" + std::to_string(q) + "::" + Text(q, 0, length) + "{\r\n";
        for (int a = 1; a <= Answers; ++a) {
            text += std::string(a == 2 ? "=" : "~") + Text(q, a, length) + "\r\n";
        }
        text += "}\r\n\r\n";
    }
    WriteFile(folder / "quiz.gift.txt", text);
    return {"gift", "gift", folder / "quiz.gift.txt", text.size()};
}

// A Word document of the quiz in Word's own numbered lists, every run of text in a run of its
// own as Word writes them.
Source WordFile(const fs::path& folder, std::size_t length) {
    auto paragraph = [](int level, const std::string& text) {
        return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(level) +
               "\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t xml:space=\"preserve\">" +
               text + "</w:t></w:r></w:p>";
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (int q = 1; q <= Questions; ++q) {
        xml += paragraph(0, Text(q, 0, length));
        for (int a = 1; a <= Answers; ++a) {
            xml += paragraph(1, (a == 2 ? "*" : "") + Text(q, a, length));
        }
    }
    xml += "</w:body></w:document>";
    const fs::path path = folder / "quiz.docx";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, "word/document.xml", &info, nullptr, 0, nullptr, 0, nullptr,
                          Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zip, xml.data(), static_cast<unsigned>(xml.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
    return {"word", "numbered", path, xml.size()};
}

std::vector<Source> WriteSources(std::size_t length) {
    const fs::path folder =
        fs::temp_directory_path() / ("corvella-bench-readers-" + std::to_string(length));
    fs::create_directories(folder);
    return {AikenFile(folder, length), NumberedFile(folder, length), GiftFile(folder, length),
            WordFile(folder, length)};
}

double ReadSeconds(const Source& source, QuizDocument& doc) {
    const Clock::time_point start = Clock::now();
    const SourceRead read =
        RowNamed(source.format)->read(source.path.string(), doc, LineEnds::CrLfOrCr);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return read.read && doc.QuestionCount == Questions ? seconds : -1;
}

// Each iteration reads every file once, the readers taking turns at going first; the time
// reported is the whole turn's.
void BM_ReadersOverAiken(benchmark::State& state) {
    const std::vector<Source> sources = WriteSources(static_cast<std::size_t>(state.range(0)));
    auto doc = std::make_unique<QuizDocument>();
    std::vector<double> seconds(sources.size());
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t turn = 0; turn < sources.size(); ++turn) {
            const std::size_t i = (first + turn) % sources.size();
            const double took = ReadSeconds(sources[i], *doc);
            if (took < 0) {
                state.SkipWithError(("the " + sources[i].label + " file did not read").c_str());
                return;
            }
            seconds[i] += took;
        }
        first = (first + 1) % sources.size();
    }
    const Source& aiken = sources[0];
    for (std::size_t i = 1; i < sources.size(); ++i) {
        state.counters[sources[i].label + "_over_aiken"] = seconds[i] / seconds[0];
    }
    const Source& word = sources.back();
    state.counters["word_per_byte_over_aiken"] =
        (seconds.back() / static_cast<double>(word.parsedBytes)) /
        (seconds[0] / static_cast<double>(aiken.parsedBytes));
}

// The peak resident size of corvella-convert --check --from FORMAT FILE, or -1.
long PeakBytes(const Source& source) {
    const bench::ChildRun run = bench::RunChild(
        {CORVELLA_CONVERT, "--check", "--from", std::string(source.format), source.path.string()});
    return run.succeeded ? run.peakBytes : -1;
}

void BM_PeakMemoryOverAiken(benchmark::State& state) {
    const std::vector<Source> sources = WriteSources(static_cast<std::size_t>(state.range(0)));
    std::vector<long> peaks(sources.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            peaks[i] = PeakBytes(sources[i]);
            if (peaks[i] < 0) {
                state.SkipWithError(("the " + sources[i].label + " check failed").c_str());
                return;
            }
        }
    }
    const double aiken = static_cast<double>(peaks[0]);
    state.counters["aiken_peak_mib"] = aiken / (1 << 20);
    for (std::size_t i = 1; i < sources.size(); ++i) {
        state.counters[sources[i].label + "_over_aiken"] = static_cast<double>(peaks[i]) / aiken;
    }
    state.counters["word_per_byte_over_aiken"] =
        (static_cast<double>(peaks.back()) / static_cast<double>(sources.back().parsedBytes)) /
        (aiken / static_cast<double>(sources[0].parsedBytes));
}

}  // namespace

// Texts of 100 bytes (a quiz of half a megabyte) and of 10 kB (50 MB).
BENCHMARK(BM_ReadersOverAiken)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryOverAiken)
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace corvella

BENCHMARK_MAIN();
