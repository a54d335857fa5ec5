#include "quiz/formats/color_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvella {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Relative luminance: each sRGB channel taken back to linear light, weighted by how bright the
// eye finds it.
std::optional<double> RelativeLuminance(std::string_view code) {
    if (code.size() != 6) return std::nullopt;
    constexpr double Weights[3] = {0.2126, 0.7152, 0.0722};
    double luminance = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const auto high = HexDigit(code[2 * channel]);
        const auto low = HexDigit(code[2 * channel + 1]);
        if (!high || !low) return std::nullopt;
        const double value = (*high * 16 + *low) / 255.0;
        const double linear =
            value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        luminance += Weights[channel] * linear;
    }
    return luminance;
}

}  // namespace

std::optional<double> ContrastRatio(std::string_view textCode, std::string_view backgroundCode) {
    const auto text = RelativeLuminance(textCode);
    const auto background = RelativeLuminance(backgroundCode);
    if (!text || !background) return std::nullopt;
    return (std::max(*text, *background) + 0.05) / (std::min(*text, *background) + 0.05);
}

std::string ContrastRatioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::floor(ratio * 100) / 100);
    return text;
}

std::optional<std::string> LowContrastWarning(std::string_view textCode,
                                              std::string_view backgroundCode) {
    const auto ratio = ContrastRatio(textCode, backgroundCode);
    if (!ratio || *ratio >= MinimumTextContrast) return std::nullopt;
    return "the text color " + std::string(textCode) + " on the background " +
           std::string(backgroundCode) + " contrasts only " + ContrastRatioText(*ratio) +
           ":1; text needs at least 4.5:1 to be read by everyone";
}

}  // namespace corvella
