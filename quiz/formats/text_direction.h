#pragma once

#include <string_view>

namespace corvella {

// Whether a page in the language `tag` runs right to left: by its script subtag when it has one
// ("Arab", "Hebr", ...), by its language otherwise ("ar", "he", "fa", ...). Case does not count.
bool IsRightToLeft(std::string_view tag);

}  // namespace corvella
