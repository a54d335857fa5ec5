#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvella {

// True when `start`, the first bytes of a file, begin as a zip archive does: a local file
// header, or the end record of an empty archive.
bool StartsLikeZip(std::string_view start);

// One entry read out of an archive, or why it was not.
struct ZipEntryRead {
    enum class Status {
        Read,       // `bytes` holds the whole entry, its checksum verified
        Missing,    // the archive has no entry of that name
        TooLarge,   // the entry, or all entries read so far with it, pass their limit
        Unreadable  // damaged, encrypted or compressed in a way the library does not read
    };
    Status status = Status::Unreadable;
    std::string bytes;
};

// Reads entries of the zip archive at a path, each held whole in memory. An archive is outside
// input: every entry is read against a limit of its own and against one budget for all the
// entries read from the archive, counted in uncompressed bytes as they come out, so that an
// entry whose header claims less than it holds is stopped all the same.
class ZipReader {
public:
    ZipReader(const std::string& path, std::uint64_t budget);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False when the file could not be opened or holds no zip directory.
    bool isOpen() const { return archive_ != nullptr; }

    // Whether the archive holds an entry of exactly `name`.
    bool has(const std::string& name);

    // The entry `name`, of at most `limit` uncompressed bytes.
    ZipEntryRead read(const std::string& name, std::uint64_t limit);

private:
    void* archive_ = nullptr;  // minizip's unzFile
    std::uint64_t budgetLeft_;
};

}  // namespace corvella
