#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace corvella {

// The hidden name of a temporary file that process `pid` of this host makes while it replaces a
// file: ".cv-HOST-PID-SERIAL", where HOST is the host's name (only letters, digits, "." and "-",
// at most 32 of them; any other name is cut short and ends in "~" and eight hexadecimal digits
// of its hash), PID is decimal and SERIAL eight small hexadecimal digits. Short, so that it fits
// beside a file whose own name is as long as the file system allows.
std::string TemporaryFileName(pid_t pid, std::uint32_t serial);

// HOST of those names for the host named `hostName`.
std::string HostTag(std::string_view hostName);

// The process whose temporary file `name` is, when `name` is exactly of that form and of this
// host; 0 for every other name.
pid_t TemporaryFileOwner(std::string_view name);

}  // namespace corvella
