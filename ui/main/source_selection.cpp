#include "ui/main/source_selection.h"

#include "quiz/model/page_names.h"
#include "ui/controls/file_name_bytes.h"

namespace corvella {

SourceSelection DeriveSourceSelection(const std::string& folder, const std::string& listedName) {
    const PageNames names = DerivePageNames(folder, listedName);
    SourceSelection selection;
    selection.transformedFileName = ShownName(names.baseName);
    selection.title = ShownName(names.title);
    selection.titleBytes = names.title;
    selection.doitCaption =
        QStringLiteral("Click here to create: ") + selection.title + QStringLiteral(".HTML");
    // The folder is not trimmed: a folder whose name ends in a space is still that folder.
    selection.sourcePath = PathInFolder(folder, listedName);
    selection.targetPath = names.targetPath;
    return selection;
}

}  // namespace corvella
