#pragma once

#include <QString>
#include <string>

namespace corvella {

// The core works on 8-bit text in the system's encoding, as file names are on disk.
inline std::string ToBytes(const QString& text) { return text.toLocal8Bit().toStdString(); }
inline QString FromBytes(const std::string& text) { return QString::fromLocal8Bit(text); }

}  // namespace corvella
