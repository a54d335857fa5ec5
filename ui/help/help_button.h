#pragma once

#include "ui/layout_table.h"

namespace corvella {

// The help windows' push buttons: the classic 3-D edge, and Enter presses the focused one.
inline constexpr unsigned HelpButton = EnterClicks | InnerLightEdge;

}  // namespace corvella
