#include "quiz/io/unzip/zip_reader.h"

#include <unzip.h>

#include <algorithm>

namespace corvella {

namespace {

// Entry names compare byte for byte, as the paths inside an Office document are written.
constexpr int CaseSensitive = 1;

constexpr std::size_t ChunkBytes = 64 * 1024;

}  // namespace

bool StartsLikeZip(std::string_view start) {
    return start.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
           start.substr(0, 4) == std::string_view("PK\x05\x06", 4);
}

ZipReader::ZipReader(const std::string& path, std::uint64_t budget)
    : archive_(unzOpen64(path.c_str())), budgetLeft_(budget) {}

ZipReader::~ZipReader() {
    if (archive_ != nullptr) unzClose(static_cast<unzFile>(archive_));
}

bool ZipReader::has(const std::string& name) {
    return archive_ != nullptr &&
           unzLocateFile(static_cast<unzFile>(archive_), name.c_str(), CaseSensitive) == UNZ_OK;
}

ZipEntryRead ZipReader::read(const std::string& name, std::uint64_t limit) {
    ZipEntryRead entry;
    const auto archive = static_cast<unzFile>(archive_);
    if (!has(name)) {
        entry.status = ZipEntryRead::Status::Missing;
        return entry;
    }
    const std::uint64_t allowed = std::min(limit, budgetLeft_);
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return entry;
    }
    if (info.uncompressed_size > allowed) {
        entry.status = ZipEntryRead::Status::TooLarge;
        return entry;
    }
    // Bit 0 of the flags marks an encrypted entry, which is read as no document.
    if ((info.flag & 1U) != 0 || unzOpenCurrentFile(archive) != UNZ_OK) return entry;
    entry.bytes.reserve(static_cast<std::size_t>(info.uncompressed_size));
    char chunk[ChunkBytes];
    int got = 0;
    while ((got = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
        if (entry.bytes.size() + static_cast<std::size_t>(got) > allowed) {
            unzCloseCurrentFile(archive);
            entry.bytes.clear();
            entry.status = ZipEntryRead::Status::TooLarge;
            return entry;
        }
        entry.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    // Closing an entry read to its end checks its CRC.
    const bool whole = got == 0 && unzCloseCurrentFile(archive) == UNZ_OK;
    if (got < 0) unzCloseCurrentFile(archive);
    if (!whole) {
        entry.bytes.clear();
        return entry;
    }
    budgetLeft_ -= entry.bytes.size();
    entry.status = ZipEntryRead::Status::Read;
    return entry;
}

}  // namespace corvella
