#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quiz/formats/report_words.h"

namespace corvella {

// The problems a reader finds, in line order, of which the first ProblemsShownPerFile are kept
// and the rest only counted: a file of millions of broken lines would otherwise fill the memory.
class LineProblemList {
public:
    // Kept after those of the same line added before it.
    void add(int line, std::string reason);

    bool empty() const { return count_ == 0; }
    std::size_t count() const { return count_; }
    std::size_t leftOut() const { return count_ - kept_.size(); }
    std::vector<Finding> take() { return std::move(kept_); }

private:
    std::vector<Finding> kept_;
    std::size_t count_ = 0;
};

}  // namespace corvella
