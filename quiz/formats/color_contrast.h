#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// The contrast that text of normal size needs against its background to be read by people with
// moderately low vision, as the accessibility guidelines measure it.
inline constexpr double MinimumTextContrast = 4.5;

// The contrast ratio of two colours given as six hexadecimal digits ("FFFFFF"), from 1 (the same
// brightness) to 21 (black on white); the order of the two does not matter. Nothing when either
// is not six hexadecimal digits.
std::optional<double> ContrastRatio(std::string_view textCode, std::string_view backgroundCode);

// The ratio as the warning shows it: cut, not rounded, to two decimals, so that a ratio just
// below the minimum never reads as the minimum itself ("4.49" for 4.4999).
std::string ContrastRatioText(double ratio);

// "the text color 999999 on the background FFFFFF contrasts only 2.84:1; text needs at least
// 4.5:1 to be read by everyone": why a page in these colours is hard to read, or nothing when
// they contrast enough (or are no colours, which is not this check's to say).
std::optional<std::string> LowContrastWarning(std::string_view textCode,
                                              std::string_view backgroundCode);

}  // namespace corvella
