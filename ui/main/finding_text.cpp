#include "ui/main/finding_text.h"

#include <filesystem>

#include "ui/main/text_bytes.h"

namespace corvella {

QString FindingText(const Finding& finding) {
    return FromBytes(FindingLine(std::filesystem::path(finding.file).filename().native(), finding));
}

QStringList FindingTexts(const std::vector<Finding>& findings) {
    QStringList texts;
    for (const Finding& finding : findings) texts << FindingText(finding);
    return texts;
}

}  // namespace corvella
