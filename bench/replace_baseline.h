#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// The least any conversion must do, as the yardstick for one: reads every byte of `input` in
// blocks, writes `outputBytes` bytes to a new file beside `output`, syncs it, renames it over
// `output` and syncs the folder. Returns false, with `reason` set, on any failure.
bool ReplaceBaseline(const std::string& input, const std::string& output, std::uint64_t outputBytes,
                     std::string& reason);

}  // namespace corvella
