#pragma once

#include "ui/layout_table.h"

namespace corvella {

// The number of sample lines, each with its button "Command1" to "Command10".
inline constexpr int InstructionsLineCount = 10;

// The instructions window and every one of its controls.
const WindowLayout& InstructionsWindowLayout();

}  // namespace corvella
