#include "cli/derived_names.h"

#include <algorithm>
#include <cctype>

#include "quiz/text_trim.h"

namespace corvella {

namespace {

// ASCII letters only: the texts are 8-bit, and other bytes keep their value.
std::string WithCase(std::string text, int (*change)(int)) {
    std::transform(text.begin(), text.end(), text.begin(), [change](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 ? static_cast<char>(change(byte)) : c;
    });
    return text;
}

}  // namespace

DerivedNames DeriveNames(const std::string& sourcePath) {
    const auto slash = sourcePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : sourcePath.substr(0, slash + 1);
    const std::string fileName = TrimSpaces(sourcePath.substr(folder.size()));

    DerivedNames names;
    names.baseName = fileName.substr(0, fileName.find('.'));
    names.title = WithCase(names.baseName, std::toupper);
    names.targetPath = folder + WithCase(names.baseName, std::tolower) + ".html";
    return names;
}

}  // namespace corvella
