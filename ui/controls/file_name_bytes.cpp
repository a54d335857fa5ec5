#include "ui/controls/file_name_bytes.h"

#include <QByteArrayView>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace corvella {

// As QFile::decodeName, without copying the bytes first.
QString ShownName(const std::string& bytes) {
    return QString::fromLocal8Bit(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string NameBytes(const QString& shown) { return QFile::encodeName(shown).toStdString(); }

bool ShowsExactly(const std::string& bytes) { return NameBytes(ShownName(bytes)) == bytes; }

std::string CleanAbsolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    std::string cleaned = absolute.lexically_normal().generic_string();
    const std::string root = absolute.root_path().generic_string();
    while (cleaned.size() > root.size() && cleaned.back() == '/') cleaned.pop_back();
    return cleaned;
}

}  // namespace corvella
