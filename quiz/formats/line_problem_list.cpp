#include "quiz/formats/line_problem_list.h"

#include <algorithm>

namespace corvella {

void LineProblemList::add(int line, std::string reason) {
    ++count_;
    if (kept_.size() == ProblemsShownPerFile && line >= kept_.back().line) return;
    const auto place =
        std::upper_bound(kept_.begin(), kept_.end(), line,
                         [](int line, const Finding& problem) { return line < problem.line; });
    kept_.insert(place, {line, std::move(reason)});
    if (kept_.size() > ProblemsShownPerFile) kept_.pop_back();
}

}  // namespace corvella
