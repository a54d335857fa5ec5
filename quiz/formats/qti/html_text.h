#pragma once

#include <string>

#include "quiz/formats/qti/html_tree.h"

namespace corvella {

// `nodes` (read by HtmlReader, cleaned by RemoveWhatRuns) written back as HTML, as a QTI 1.2
// package carries its texts, for the platform to show as it reads them: each element and
// attribute as read, the text with & < > as references, every element closed. MathML, which
// the platforms that import QTI 1.2 strip, is written as the text a browser without MathML
// shows, and listed in `review`.
std::string AsQti12Html(const HtmlNodes& nodes, HtmlReview& review);

}  // namespace corvella
