#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvella {

// True when `start`, the first bytes of a file, begin as a zip archive does: a local file
// header, or the end record of an empty archive.
bool StartsLikeZip(std::string_view start);

// How reading an entry of an archive goes, or went.
enum class ZipEntryStatus {
    Read,       // opened, or read whole with its checksum right
    Missing,    // the archive has no entry of that name
    TooLarge,   // the entry, or all entries read so far with it, pass their limit
    Unreadable  // damaged, encrypted or compressed in a way the library does not read
};

// Reads entries of the zip archive at a path, one at a time and piece by piece, so that an
// entry need never be held whole. An archive is outside input: every entry is read against a
// limit of its own and against one budget for all the entries read from the archive, counted in
// uncompressed bytes as they come out, so that an entry whose header claims less than it holds
// is stopped all the same.
class ZipReader {
public:
    ZipReader(const std::string& path, std::uint64_t budget);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False when the file could not be opened or holds no zip directory.
    bool isOpen() const { return archive_ != nullptr; }

    // Opens the entry `name`, of at most `limit` uncompressed bytes, closing any entry open.
    ZipEntryStatus open(const std::string& name, std::uint64_t limit);

    // Reads up to `size` bytes of the open entry into `buffer`: how many, 0 at its end, -1 when
    // it is damaged or passes its limit (close() then says which).
    int readSome(char* buffer, int size);

    // Closes the open entry: Read when it was read to its end with its checksum right.
    ZipEntryStatus close();

private:
    void* archive_ = nullptr;  // minizip's unzFile
    std::uint64_t budgetLeft_;
    bool entryOpen_ = false;
    std::uint64_t entryLeft_ = 0;  // what the open entry may still give
    ZipEntryStatus entryStatus_ = ZipEntryStatus::Read;
    bool entryEnded_ = false;
};

}  // namespace corvella
