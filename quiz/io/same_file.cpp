#include "quiz/io/same_file.h"

#include <filesystem>
#include <system_error>

namespace corvella {

bool IsSameFile(const std::string& first, const std::string& second) {
    // A path that does not exist, or cannot be looked at, is no file the other could be.
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

}  // namespace corvella
