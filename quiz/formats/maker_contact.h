#pragma once

namespace corvella {

// The maker's contact address, shown on the welcome window and written into the first credit
// comment line of every page.
inline constexpr const char* MakerContactAddress = "corvella@ombrant.example";

}  // namespace corvella
