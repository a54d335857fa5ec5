// Hostile quiz files of up to 100 MB: each converts or fails with a clear reason, and its cost
// grows linearly. Every case is run at full size and at a tenth of it in the same test; the full
// size may cost at most AllowedCostRatio times the tenth (linear is 10, quadratic 100).

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "quiz/convert.h"
#include "quiz/format_check.h"
#include "quiz/formats/page_writer.h"
#include "quiz/model/answer_labels.h"
#include "tests/robustness/large_files.h"
#include "tests/support/files.h"
#include "tests/support/page_line_count.h"
#include "tests/support/sample_quiz.h"

namespace corvella::robustness {
namespace {

namespace fs = std::filesystem;
using Kind = ConversionOutcome::Kind;

constexpr std::size_t BaselineDivisor = 10;
constexpr double AllowedCostRatio = 25;
// Below this the clock's grain, not the input, decides a ratio.
constexpr double ClockGrainSeconds = 1e-3;

// Runs `cpuSecondsOf` at a tenth of `fullUnits` (the cheapest of three runs, the one least
// disturbed by the rest of the machine) and then at full size, once more if that looks too
// slow, and expects the full size to cost at most AllowedCostRatio times the tenth. The full
// size runs last, so its results are what the caller finds afterwards.
void ExpectLinearCost(const std::function<double(std::size_t)>& cpuSecondsOf,
                      std::size_t fullUnits) {
    double baseline = cpuSecondsOf(fullUnits / BaselineDivisor);
    for (int i = 0; i < 2; ++i) {
        baseline = std::min(baseline, cpuSecondsOf(fullUnits / BaselineDivisor));
    }
    const double allowed = AllowedCostRatio * std::max(baseline, ClockGrainSeconds);
    double cost = cpuSecondsOf(fullUnits);
    if (cost > allowed) cost = std::min(cost, cpuSecondsOf(fullUnits));
    EXPECT_LE(cost, allowed) << "full size took " << cost << " s of CPU, a tenth of it " << baseline
                             << " s";
}

// Printable text of `length` bytes that starts and ends with a letter, so trimming keeps it.
std::string TextLine(std::size_t length, char first) {
    std::string line(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
        line[i] = (i % 7 == 6 && i + 1 < length) ? ' ' : static_cast<char>('a' + (first + i) % 26);
    }
    return line;
}

// Arbitrary bytes of `length`, NUL and bytes above 127 among them, but no CR (which would end the
// line). Starts and ends with NUL, so trimming keeps it whole.
std::string BinaryLine(std::size_t length, unsigned seed) {
    std::minstd_rand random(seed);
    std::string line(length, '\0');
    for (std::size_t i = 1; i + 1 < length; ++i) {
        const char byte = static_cast<char>(random() & 0xFF);
        line[i] = byte == '\r' ? '\0' : byte;
    }
    return line;
}

void WriteQuestionBlocks(std::ostream& out, int questions, int answers, std::size_t lineLength,
                         std::string (*line)(std::size_t, unsigned)) {
    const std::string code = std::to_string(answers) + " 1\r\n";
    for (int q = 1; q <= questions; ++q) {
        out << line(lineLength, static_cast<unsigned>(q)) << "\r\n" << code;
        for (int a = 1; a <= answers; ++a) {
            out << line(lineLength, static_cast<unsigned>(q * 10 + a)) << "\r\n";
        }
    }
}

std::string PlainLine(std::size_t length, unsigned seed) {
    return TextLine(length, static_cast<char>(seed % 26));
}

// --- The inputs. Each writes a file of about `units` times some piece. ---

void OneLineWithoutLineEnd(std::ostream& out, std::size_t bytes) {
    WriteRepeated(out, "all on one line ", bytes / 16);
}

void LoneCarriageReturns(std::ostream& out, std::size_t count) { WriteRepeated(out, "\r", count); }

void LineFeedLineEnds(std::ostream& out, std::size_t bytes) {
    WriteRepeated(out, "Is this a Unix file?\n2 1\nYes\nNo\n", bytes / 32);
}

void FewQuestionsWithLongLines(std::ostream& out, std::size_t lineLength) {
    WriteQuestionBlocks(out, 5, 4, lineLength, PlainLine);
}

void CapacityQuizWithLongLines(std::ostream& out, std::size_t lineLength) {
    WriteQuestionBlocks(out, QuizCapacity, MaxAnswersPerQuestion, lineLength, PlainLine);
}

void EmptyLinesAfterLastQuestion(std::ostream& out, std::size_t lines) {
    out << fixtures::SampleQuizBytes;
    WriteRepeated(out, "\r\n", lines);
}

void BinaryWithoutLineEnds(std::ostream& out, std::size_t bytes) { out << BinaryLine(bytes, 1); }

void BinaryQuestionsAndAnswers(std::ostream& out, std::size_t lineLength) {
    WriteQuestionBlocks(out, 100, MaxAnswersPerQuestion, lineLength, BinaryLine);
}

void FarBeyondCapacity(std::ostream& out, std::size_t questions) {
    WriteRepeated(out, "One more question?\r\n0\r\n", questions);
}

// --- What each input must give. ---

struct Pathology {
    const char* name;
    void (*write)(std::ostream&, std::size_t);
    std::size_t fullUnits;  // the baseline run uses a tenth
    Kind expectedKind;
    int expectedQuestions;    // for Converted
    const char* reasonWords;  // for Failed: words the reason must hold
    bool quizEndsNearStart;   // most of the file lies after the quiz's end and is never read
};

void PrintTo(const Pathology& p, std::ostream* os) { *os << p.name; }

const Pathology Pathologies[] = {
    {"OneLine100MB", OneLineWithoutLineEnd, 100'000'000, Kind::Failed, 0, "incomplete", false},
    {"TenMillionLoneCRs", LoneCarriageReturns, 10'000'000, Kind::Converted, 0, "", true},
    {"LineFeedLineEnds100MB", LineFeedLineEnds, 100'000'000, Kind::Failed, 0, "LF alone", false},
    {"FewQuestionsOf1MBLines", FewQuestionsWithLongLines, 1'000'000, Kind::Converted, 5, "", false},
    {"CapacityQuizOf10kBLines", CapacityQuizWithLongLines, 10'000, Kind::Converted, QuizCapacity,
     "", false},
    {"MillionEmptyLinesAfterQuiz", EmptyLinesAfterLastQuestion, 1'000'000, Kind::Converted, 2, "",
     true},
    {"Binary100MBWithNul", BinaryWithoutLineEnds, 100'000'000, Kind::Failed, 0, "incomplete",
     false},
    {"BinaryQuizWithNul", BinaryQuestionsAndAnswers, 10'000, Kind::Converted, 100, "", false},
    {"TwoMillionQuestions", FarBeyondCapacity, 2'000'000, Kind::Failed, 0, "more than 1000", true},
};

struct ConversionRun {
    ConversionOutcome outcome;
    double cpuSeconds = 0;
    long long bytesRead = 0;
    std::uintmax_t sourceBytes = 0;
};

class PathologicalInput : public testing::TestWithParam<Pathology> {
protected:
    fs::path Source() const { return folder_.path() / "hostile.txt"; }
    fs::path Target() const { return folder_.path() / "hostile.html"; }

    ConversionRun Convert(std::size_t units) {
        fs::remove(Target());
        WriteFile(Source(), [&](std::ostream& out) { GetParam().write(out, units); });
        ConversionRequest request{Source().string(), Target().string(),
                                  "HOSTILE",         "FFFFFF",
                                  "000000",          AnswerLabelsFor(AnswerLabelStyle::Letters)};
        ConversionRun run;
        run.sourceBytes = fs::file_size(Source());
        // Freed memory goes back to the system first, so that small and large runs alike pay
        // for fresh pages, and the ratio measures the work rather than the memory's history.
        malloc_trim(0);
        const long long readBefore = BytesReadByProcess();
        const double start = ThreadCpuSeconds();
        run.outcome = ConvertQuiz(request, *doc_, [](const auto&) { return true; });
        run.cpuSeconds = ThreadCpuSeconds() - start;
        run.bytesRead = BytesReadByProcess() - readBefore;
        return run;
    }

    void ExpectOutcome(const ConversionRun& run) {
        const Pathology& p = GetParam();
        ASSERT_EQ(run.outcome.kind, p.expectedKind) << run.outcome.reason;
        if (p.expectedKind == Kind::Failed) {
            EXPECT_NE(run.outcome.reason.find(Source().string()), std::string::npos)
                << "the reason names the file: " << run.outcome.reason;
            EXPECT_NE(run.outcome.reason.find(p.reasonWords), std::string::npos)
                << run.outcome.reason;
            EXPECT_FALSE(fs::exists(Target())) << "a failed conversion writes no page";
            return;
        }
        EXPECT_EQ(run.outcome.questionCount, p.expectedQuestions);
        EXPECT_EQ(doc_->QuestionCount, p.expectedQuestions);
        const std::string page = fixtures::ReadBytes(Target());
        const LineEnds ends = CountLineEnds(page);
        EXPECT_EQ(ends.crLf, test::ExpectedPageLineCount(*doc_));
        EXPECT_FALSE(ends.loneCr);
        EXPECT_EQ(page.compare(0, 8, "<HTML>\r\n"), 0);
        // Every byte of the quiz's texts reaches the page, NUL included; the scoring codes and
        // line ends do not, and none of them is NUL.
        const auto nulCount = [](const std::string& text) {
            return std::count(text.begin(), text.end(), '\0');
        };
        EXPECT_EQ(nulCount(page), nulCount(fixtures::ReadBytes(Source())));
    }

    fixtures::TemporaryFolder folder_;
    std::unique_ptr<QuizDocument> doc_ = std::make_unique<QuizDocument>();
};

TEST_P(PathologicalInput, ConvertsOrFailsClearlyInLinearTime) {
    const Pathology& p = GetParam();
    ConversionRun last;
    ExpectLinearCost([&](std::size_t units) { return (last = Convert(units)).cpuSeconds; },
                     p.fullUnits);
    ExpectOutcome(last);
    if (p.quizEndsNearStart) {
        EXPECT_LT(last.bytesRead, static_cast<long long>(last.sourceBytes / 4))
            << "the reader stops where the quiz ends, of " << last.sourceBytes << " bytes";
    }
}

// The line-by-line format check reads the same files; it too must finish in linear time, and
// give one note for all the lines after the quiz's end rather than one per line.
TEST_P(PathologicalInput, FormatCheckReportsInLinearTime) {
    const Pathology& p = GetParam();
    FormatReport report;
    ExpectLinearCost(
        [&](std::size_t units) {
            WriteFile(Source(), [&](std::ostream& out) { p.write(out, units); });
            malloc_trim(0);  // fresh pages for every run, as in Convert()
            const double start = ThreadCpuSeconds();
            report = CheckQuizFile(Source().string(), *doc_);
            return ThreadCpuSeconds() - start;
        },
        p.fullUnits);
    EXPECT_EQ(HasErrors(report.findings), p.expectedKind == Kind::Failed);
    const std::size_t mostNotes = QuizCapacity * (2 + MaxAnswersPerQuestion) + 10;
    EXPECT_LE(report.findings.size(), mostNotes);
}

INSTANTIATE_TEST_SUITE_P(HostileFiles, PathologicalInput, testing::ValuesIn(Pathologies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella::robustness
