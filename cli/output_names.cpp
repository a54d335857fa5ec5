#include "cli/output_names.h"

#include <string_view>

namespace corvella {

namespace {

std::string_view Extension(OutputFormat format) {
    switch (format) {
        case OutputFormat::Page:
            return ".html";
        case OutputFormat::Gift:
            return ".gift.txt";
        case OutputFormat::Aiken:
            return ".aiken.txt";
        case OutputFormat::MoodleXml:
            return ".xml";
        case OutputFormat::QuizText:
            return ".quiz.txt";
    }
    return ".html";
}

}  // namespace

std::string OutputPathFor(const std::string& pagePath, OutputFormat format) {
    constexpr std::string_view kPage = ".html";
    std::string path = pagePath;
    if (path.size() >= kPage.size() &&
        path.compare(path.size() - kPage.size(), kPage.size(), kPage) == 0) {
        path.resize(path.size() - kPage.size());
    }
    return path + std::string(Extension(format));
}

}  // namespace corvella
