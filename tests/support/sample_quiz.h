#pragma once

#include <string>
#include <string_view>

namespace corvella::fixtures {

// The sample quiz as start-up must write it: ten lines, each ended by CR LF, 436 bytes.
inline constexpr std::string_view SampleQuizBytes =
    "How many psychologists does it take to decide where to go to lunch?\r\n"
    "4 3\r\n"
    "Three or more (as if they could ever agree on anything).\r\n"
    "Two (one makes a suggestion, the other complains about it).\r\n"
    "One (they basically starve in groups of two or more).\r\n"
    "Zero (they don't eat lunches).\r\n"
    "Bread lasts longer in the freezer than in the fridge.\r\n"
    "2 1\r\n"
    "True (but it gets stale in there).\r\n"
    "False (it gets moldy the same rate no matter where it is).\r\n";
static_assert(SampleQuizBytes.size() == 436);

// `text` with its CRs left out, as an editor on Linux or macOS saves a file of CR LF lines.
inline std::string WithLfLineEnds(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != '\r') result += c;
    }
    return result;
}

}  // namespace corvella::fixtures
