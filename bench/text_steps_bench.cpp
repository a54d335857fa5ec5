// The steps every export takes through each text, one at a time, in bytes per second: the
// UTF-8 check (beside the C library's decoder, the yardstick it replaced), the whole quiz made
// UTF-8, XML's character check, the check that lets a plain text skip HTML's reading (beside
// reading it, as every text of the packages once was), the escapes, and the zip stream of the QTI packages, on many
// small files as QTI 2.1 writes them and on one large file as QTI 1.2 does, inline and on threads.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "quiz/formats/qti/html_text.h"
#include "quiz/formats/qti/plain_html.h"
#include "quiz/formats/text_escaping.h"
#include "quiz/formats/utf8_quiz.h"
#include "quiz/formats/xml_text.h"
#include "quiz/io/output_writer.h"
#include "quiz/io/utf8_text.h"
#include "quiz/io/zip/zip_stream.h"
#include "quiz/model/quiz_document.h"

namespace corvella {
namespace {

constexpr std::size_t TextBytes = 10'000'000;

// 10 MB of plain ASCII (argument 0), or of French with an accented letter every few words (1).
std::string SampleText(bool accented) {
    const std::string piece = accented ? "Le caf\xC3\xA9 est d\xC3\xA9j\xC3\xA0 servi, "
                                       : "The coffee is already served, ";
    std::string text;
    text.reserve(TextBytes + piece.size());
    while (text.size() < TextBytes) text += piece;
    return text;
}

void BM_Utf8Check(benchmark::State& state) {
    const std::string text = SampleText(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(Utf8WellFormedLength(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8Check)->Arg(0)->Arg(1);

// The yardstick: decoding to UTF-32 through iconv, as the check once did.
void BM_Utf8CheckThroughIconv(benchmark::State& state) {
    const std::string text = SampleText(state.range(0) != 0);
    std::string decoded(4096, '\0');
    for (auto _ : state) {
        iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
        char* in = const_cast<char*>(text.data());
        std::size_t left = text.size();
        while (left > 0) {
            char* out = decoded.data();
            std::size_t room = decoded.size();
            if (iconv(decoder, &in, &left, &out, &room) == static_cast<std::size_t>(-1) &&
                errno != E2BIG) {
                break;
            }
        }
        iconv_close(decoder);
        benchmark::DoNotOptimize(left);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8CheckThroughIconv)->Arg(0)->Arg(1);

// A full quiz (1000 questions of 9 answers) whose every text is `lineLength` bytes of UTF-8.
std::unique_ptr<QuizDocument> CapacityDocument(std::size_t lineLength) {
    auto doc = std::make_unique<QuizDocument>();
    const std::string text(lineLength, 'w');
    doc->QuestionCount = QuizCapacity;
    for (int q = 1; q <= QuizCapacity; ++q) {
        doc->QuestionText[q] = text;
        doc->AnswerCount[q] = MaxAnswersPerQuestion;
        doc->CorrectIndex[q] = 0;
        for (int a = 1; a <= MaxAnswersPerQuestion; ++a) doc->AnswerText[q][a] = text;
    }
    return doc;
}

// The check every export of UTF-8 makes of a whole quiz that is UTF-8 already.
void BM_MakeQuizUtf8(benchmark::State& state) {
    const auto lineLength = static_cast<std::size_t>(state.range(0));
    auto doc = CapacityDocument(lineLength);
    for (auto _ : state) benchmark::DoNotOptimize(MakeQuizUtf8(*doc));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lineLength *
                                                      QuizCapacity * (MaxAnswersPerQuestion + 1)));
}
BENCHMARK(BM_MakeQuizUtf8)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_XmlCharacterCheck(benchmark::State& state) {
    const std::string text = SampleText(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(XmlCharacterProblem(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_XmlCharacterCheck)->Arg(0)->Arg(1);

void BM_PlainHtmlCheck(benchmark::State& state) {
    const std::string text = SampleText(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(IsPlainHtmlText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainHtmlCheck)->Arg(0)->Arg(1);

// The yardstick: a plain text of 10 kB read by HTML's parser and written back as QTI 1.2 does.
void BM_PlainTextReadAsHtml(benchmark::State& state) {
    const std::string text = SampleText(state.range(0) != 0).substr(0, 10'000);
    HtmlReader reader;
    for (auto _ : state) {
        HtmlReview review;
        const HtmlNodes nodes = reader.read(text, review);
        benchmark::DoNotOptimize(AsQti12Html(nodes, review));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainTextReadAsHtml)->Arg(0)->Arg(1);

// The escapes, into a writer whose blocks go to /dev/null.
template <typename Escape>
void RunEscape(benchmark::State& state, Escape escape) {
    const std::string text = SampleText(state.range(0) != 0) + "<b>&amp;</b> -> {x}";
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (auto _ : state) {
        OutputWriter out(nowhere);
        escape(out, text);
        out.flush();
    }
    ::close(nowhere);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_GiftEscape(benchmark::State& state) {
    RunEscape(state, [](OutputWriter& out, std::string_view text) {
        WriteGiftEscaped(out, text, GiftArrows::Broken);
    });
}
BENCHMARK(BM_GiftEscape)->Arg(0)->Arg(1);

void BM_XmlEscape(benchmark::State& state) {
    RunEscape(state, [](OutputWriter& out, std::string_view text) { WriteXmlEscaped(out, text); });
}
BENCHMARK(BM_XmlEscape)->Arg(0)->Arg(1);

// A package of `files` files that share `totalBytes` of XML-like text, deflated into a writer
// whose blocks go to /dev/null: files of 2 kB as QTI 2.1 writes them, or one as QTI 1.2 does;
// deflated inline (threads 0) or on the threads a conversion takes on this machine.
void BM_ZipStream(benchmark::State& state) {
    const auto files = static_cast<std::size_t>(state.range(0));
    const auto threads = static_cast<unsigned>(state.range(1));
    constexpr std::size_t TotalBytes = 20'000'000;
    const std::string piece =
        "<p>Question text with <b>some</b> markup, &amp; an entity.</p>\r\n<choice id=\"c1\">";
    std::string content;
    while (content.size() < TotalBytes / files) content += piece;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (auto _ : state) {
        OutputWriter out(nowhere);
        ZipStream zip(out, threads);
        for (std::size_t f = 0; f < files; ++f) {
            zip.startFile("item" + std::to_string(f) + ".xml");
            zip << content;
        }
        zip.finish();
        out.flush();
        if (out.failed()) state.SkipWithError("the package could not be written");
    }
    ::close(nowhere);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size() * files));
}
BENCHMARK(BM_ZipStream)
    ->ArgNames({"files", "threads"})
    ->ArgsProduct({{1, 10'000}, {0, DefaultDeflateThreads()}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvella

BENCHMARK_MAIN();
