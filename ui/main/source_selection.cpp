#include "ui/main/source_selection.h"

#include <QDir>

#include "quiz/text_trim.h"
#include "ui/controls/file_name_bytes.h"

namespace corvella {

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
    const char separator = QDir::separator().toLatin1();
    return !folder.empty() && folder.back() == separator ? folder + name
                                                         : folder + separator + name;
}

// Bytes that are not UTF-8 come in an encoding the program cannot know, so only their ASCII
// letters are known to be letters.
std::string AsciiCase(std::string bytes, bool upper) {
    for (char& byte : bytes) {
        if (upper && byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
        if (!upper && byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
    }
    return bytes;
}

}  // namespace

SourceSelection DeriveSourceSelection(const std::string& folder, const std::string& listedName) {
    const std::string name = TrimSpaces(listedName);
    // A name without a dot is its own base name: README gives README.HTML and readme.html.
    const std::string base = name.substr(0, name.find('.'));
    const QString shownBase = ShownName(base);
    const bool exact = ShowsExactly(base);
    const QString upperBase = exact ? shownBase.toUpper() : ShownName(AsciiCase(base, true));
    const std::string pageName = exact ? NameBytes((shownBase + QStringLiteral(".html")).toLower())
                                       : AsciiCase(base, false) + ".html";

    SourceSelection selection;
    selection.transformedFileName = shownBase;
    selection.doitCaption =
        QStringLiteral("Click here to create: ") + upperBase + QStringLiteral(".HTML");
    selection.title = upperBase;
    // The folder is not trimmed: a folder whose name ends in a space is still that folder.
    selection.sourcePath = InFolder(folder, listedName);
    selection.targetPath = InFolder(folder, pageName);
    return selection;
}

}  // namespace corvella
