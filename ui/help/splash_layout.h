#pragma once

#include "ui/layout_table.h"

namespace corvella {

// The welcome window and every one of its controls.
const WindowLayout& SplashWindowLayout();

}  // namespace corvella
