#include "support/files.h"

#include <stdexcept>

#include "app/startup.h"

namespace corvella::test {

std::string SampleQuizText() {
    TemporaryFolder folder;
    const std::string path = folder / "sample.txt";
    if (WriteSampleQuiz(path).kind != SampleQuizOutcome::Kind::Written) {
        throw std::runtime_error("cannot write the sample quiz");
    }
    return ReadBytes(path);
}

}  // namespace corvella::test
