#pragma once

#include <string>

namespace corvella {

// True when both paths lead to one existing file, under whatever names and links: a page that
// would replace the quiz it is made from.
bool IsSameFile(const std::string& first, const std::string& second);

}  // namespace corvella
