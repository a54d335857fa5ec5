// A quiz file whose reading breaks off (a removed USB stick, a dropped network share) must be
// reported as unreadable wherever the break falls, never as a quiz that merely ends there.

#include <gtest/gtest.h>

#include <cstring>
#include <ios>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <tuple>

#include "quiz/formats/quiz_reader.h"

namespace corvella {
namespace {

// Serves `text` as a file does, until a read would reach past `breakAt`: that read fails, as
// the read of a device that stops answering does, and so does every read after it.
class BreaksOffAt : public std::streambuf {
public:
    BreaksOffAt(std::string text, std::size_t breakAt)
        : text_(std::move(text)), breakAt_(breakAt) {}

protected:
    std::streamsize xsgetn(char* out, std::streamsize count) override {
        const auto wanted = static_cast<std::size_t>(count);
        if (served_ + wanted > breakAt_) throw std::ios_base::failure("input/output error");
        const std::size_t given = std::min(wanted, text_.size() - served_);
        std::memcpy(out, text_.data() + served_, given);
        served_ += given;
        return static_cast<std::streamsize>(given);
    }
    int_type underflow() override {
        if (served_ + 1 > breakAt_) throw std::ios_base::failure("input/output error");
        return served_ < text_.size() ? traits_type::to_int_type(text_[served_])
                                      : traits_type::eof();
    }
    int_type uflow() override {
        const int_type next = underflow();
        if (next != traits_type::eof()) ++served_;
        return next;
    }

private:
    std::string text_;
    std::size_t breakAt_;
    std::size_t served_ = 0;
};

// Questions of nine answers whose lines are `lineLength` long: about 2 MB, or the quiz's
// capacity of questions if that comes first.
std::string LongQuiz(std::size_t lineLength) {
    const std::string line(lineLength, 'w');
    std::string text;
    for (int q = 0; q < QuizCapacity && text.size() < (2u << 20); ++q) {
        text += line + "\r\n9 1\r\n";
        for (int a = 0; a < MaxAnswersPerQuestion; ++a) text += line + "\r\n";
    }
    return text;
}

class ReadBreaksOff : public testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

TEST_P(ReadBreaksOff, IsReportedAsUnreadable) {
    const auto [lineLength, breakAt] = GetParam();
    BreaksOffAt source(LongQuiz(lineLength), breakAt);
    std::istream in(&source);
    auto doc = std::make_unique<QuizDocument>();
    const QuizReadResult result = ReadQuiz(in, *doc);
    EXPECT_EQ(result.status, ReadStatus::CannotRead) << result.problem.reason;
    EXPECT_NE(result.problem.reason.find("could not be read"), std::string::npos)
        << result.problem.reason;
}

// The break lands wherever the reader's blocks put it: inside a question block or where a
// question is due. Every quiz here is longer than its break, so each read must break off.
INSTANTIATE_TEST_SUITE_P(LineLengthsAndBreaks, ReadBreaksOff,
                         testing::Combine(testing::Values(100, 1000, 5000),
                                          testing::Values(150'000, 400'000, 700'000)),
                         [](const auto& info) {
                             return "Lines" + std::to_string(std::get<0>(info.param)) + "BreakAt" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace corvella
