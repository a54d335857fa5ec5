#pragma once

#include <string>
#include <system_error>

namespace corvella {

// The system's own words for an errno value, "No space left on device", for the end of a
// message that names the file.
inline std::string SystemReason(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

}  // namespace corvella
