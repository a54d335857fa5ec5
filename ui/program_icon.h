#pragma once

#include <QIcon>

namespace corvella {

// The program's 32 x 32 face icon, shown in the title bars and taskbar buttons.
inline QIcon ProgramIcon() { return QIcon(QStringLiteral(":/corvella/icon-32.png")); }

}  // namespace corvella
