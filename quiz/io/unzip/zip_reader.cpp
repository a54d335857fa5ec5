#include "quiz/io/unzip/zip_reader.h"

#include <minizip/unzip.h>

#include <algorithm>

namespace corvella {

namespace {

// Entry names compare byte for byte, as the paths inside an Office document are written.
constexpr int CaseSensitive = 1;

}  // namespace

bool StartsLikeZip(std::string_view start) {
    return start.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
           start.substr(0, 4) == std::string_view("PK\x05\x06", 4);
}

ZipReader::ZipReader(const std::string& path, std::uint64_t budget)
    : archive_(unzOpen64(path.c_str())), budgetLeft_(budget) {}

ZipReader::~ZipReader() {
    if (archive_ == nullptr) return;
    close();
    unzClose(static_cast<unzFile>(archive_));
}

ZipEntryStatus ZipReader::open(const std::string& name, std::uint64_t limit) {
    close();
    const auto archive = static_cast<unzFile>(archive_);
    if (archive == nullptr) return ZipEntryStatus::Unreadable;
    if (unzLocateFile(archive, name.c_str(), CaseSensitive) != UNZ_OK) {
        return ZipEntryStatus::Missing;
    }
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return ZipEntryStatus::Unreadable;
    }
    const std::uint64_t allowed = std::min(limit, budgetLeft_);
    if (info.uncompressed_size > allowed) return ZipEntryStatus::TooLarge;
    // Bit 0 of the flags marks an encrypted entry.
    if ((info.flag & 1U) != 0 || unzOpenCurrentFile(archive) != UNZ_OK) {
        return ZipEntryStatus::Unreadable;
    }
    entryOpen_ = true;
    entryEnded_ = false;
    entryLeft_ = allowed;
    entryStatus_ = ZipEntryStatus::Read;
    return ZipEntryStatus::Read;
}

int ZipReader::readSome(char* buffer, int size) {
    if (!entryOpen_ || entryStatus_ != ZipEntryStatus::Read) return -1;
    if (entryEnded_) return 0;
    const int got = unzReadCurrentFile(static_cast<unzFile>(archive_), buffer,
                                       static_cast<unsigned>(std::max(size, 0)));
    if (got < 0) {
        entryStatus_ = ZipEntryStatus::Unreadable;
        return -1;
    }
    if (static_cast<std::uint64_t>(got) > entryLeft_) {
        entryStatus_ = ZipEntryStatus::TooLarge;
        return -1;
    }
    entryLeft_ -= static_cast<std::uint64_t>(got);
    budgetLeft_ -= static_cast<std::uint64_t>(got);
    entryEnded_ = got == 0 && size > 0;
    return got;
}

ZipEntryStatus ZipReader::close() {
    if (!entryOpen_) return entryStatus_;
    entryOpen_ = false;
    // Closing an entry read to its end checks its CRC.
    const int closed = unzCloseCurrentFile(static_cast<unzFile>(archive_));
    if (entryStatus_ == ZipEntryStatus::Read && (!entryEnded_ || closed != UNZ_OK)) {
        entryStatus_ = ZipEntryStatus::Unreadable;
    }
    return entryStatus_;
}

}  // namespace corvella
