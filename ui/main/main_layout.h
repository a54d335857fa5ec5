#pragma once

#include "ui/layout_table.h"

namespace corvella {

inline constexpr const char* MainWindowCaption = "Corvella III";

// The conversion window and every one of its controls.
const WindowLayout& MainWindowLayout();

}  // namespace corvella
