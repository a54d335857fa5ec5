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
    constexpr std::string_view PageExtension = ".html";
    std::string path = pagePath;
    if (path.size() >= PageExtension.size() &&
        path.compare(path.size() - PageExtension.size(), PageExtension.size(), PageExtension) ==
            0) {
        path.resize(path.size() - PageExtension.size());
    }
    return path + std::string(Extension(format));
}

}  // namespace corvella
