#pragma once

#include "ui/layout_table.h"

namespace corvella {

// The example window and both of its controls.
const WindowLayout& ExampleWindowLayout();

}  // namespace corvella
