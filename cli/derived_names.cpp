#include "cli/derived_names.h"

#include "cli/utf8_case.h"
#include "quiz/text_trim.h"

namespace corvella {

DerivedNames DeriveNames(const std::string& sourcePath) {
    const auto slash = sourcePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : sourcePath.substr(0, slash + 1);
    const std::string fileName = TrimSpaces(sourcePath.substr(folder.size()));

    DerivedNames names;
    names.baseName = fileName.substr(0, fileName.find('.'));
    names.title = Utf8Upper(names.baseName);
    names.targetPath = folder + Utf8Lower(names.baseName) + ".html";
    return names;
}

}  // namespace corvella
