#pragma once

#include "quiz/formats/qti/html_tree.h"

namespace corvella {

// Leaves out of `nodes` what would run or load something in a learning platform's page, which
// the platforms strip from what they import: the elements that run a script or load a style, a
// page or a plug-in, with their content; event attributes; URLs with a script; and data: URLs,
// which can hold a page, except a raster image as an img's src. Each is listed in `review`.
void RemoveWhatRuns(HtmlNodes& nodes, HtmlReview& review);

}  // namespace corvella
