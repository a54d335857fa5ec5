#pragma once

#include <QFont>
#include <QString>

namespace corvella {

// The designed font families are Windows fonts. Registers, once per run, the closest fonts that
// Debian ships for each of them, so that code keeps the designed family names.
void RegisterFontSubstitutes();

// A font of the designed family, size in points and style. Weight 300 gives a light face.
QFont DesignFont(const QString& family, double points, bool bold = false, bool italic = false,
                 int weight = -1);

// The window's standard dialog font, "MS Sans Serif" 8.25 pt regular.
QFont DialogFont();

}  // namespace corvella
