#pragma once

#include <vector>

#include "ui/layout_table.h"

namespace corvella {

inline constexpr const char* MainWindowCaption = "Corvella III";
inline constexpr const char* MainWindowBackground = "#00C0C0";
inline constexpr int MainWindowClientWidth = 6345;  // twips
inline constexpr int MainWindowClientHeight = 6750;

// Every control of the conversion window, in the order they are stacked (later rows lie on top).
const std::vector<ControlRow>& MainWindowControls();

}  // namespace corvella
