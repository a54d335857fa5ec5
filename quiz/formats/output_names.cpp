#include "quiz/formats/output_names.h"

#include <string_view>

namespace corvella {

std::string OutputPathFor(const std::string& pagePath, Format format) {
    const std::string_view page = DefaultOutput().extension;
    std::string path = pagePath;
    if (path.size() >= page.size() &&
        path.compare(path.size() - page.size(), page.size(), page) == 0) {
        path.resize(path.size() - page.size());
    }
    return path + std::string(FormatExtension(format));
}

}  // namespace corvella
