#pragma once

#include <string>

#include "quiz/finding/finding.h"

namespace corvella {

// "NAME:LINE: warning: reason", the form that editors and terminals turn into a link to the
// line: the file as `name` (escaped as EscapedText does), the line when there is one, then the
// severity of a warning or an error and the reason. Both the terminal and the window's
// messages show findings in this form.
std::string FindingLine(const std::string& name, const Finding& finding);

// The same with the finding's own file.
inline std::string FindingLine(const Finding& finding) { return FindingLine(finding.file, finding); }

}  // namespace corvella
