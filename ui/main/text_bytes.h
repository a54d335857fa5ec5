#pragma once

#include <QString>
#include <string>

#include "quiz/io/quoted_text.h"

namespace corvella {

// The core works on 8-bit text in the system's encoding, as file names are on disk.
inline std::string ToBytes(const QString& text) { return text.toLocal8Bit().toStdString(); }
inline QString FromBytes(const std::string& text) { return QString::fromLocal8Bit(text); }

// `text` in double quotes, its control characters escaped, as the core quotes text in messages.
inline QString QuotedText(const QString& text) { return FromBytes(QuotedText(ToBytes(text))); }

}  // namespace corvella
