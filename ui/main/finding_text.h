#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "quiz/formats/finding.h"

namespace corvella {

// A finding as the window's message boxes show it: as the command line words it,
// "NAME:LINE: warning: ...", with the file named by its name alone, as the window's lists
// show it.
QString FindingText(const Finding& finding);

QStringList FindingTexts(const std::vector<Finding>& findings);

}  // namespace corvella
