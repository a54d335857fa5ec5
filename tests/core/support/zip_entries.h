#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvella::fixtures {

// One file of a zip archive as libarchive's reader gives it back.
struct ZipEntry {
    std::string name;
    std::string content;
};

inline bool operator==(const ZipEntry& a, const ZipEntry& b) {
    return a.name == b.name && a.content == b.content;
}

inline void PrintTo(const ZipEntry& entry, std::ostream* out) {
    *out << entry.name << " (" << entry.content.size() << " bytes)";
}

// How the archive is read: through its directory at the end, as most readers do, or from the
// front, file by file, as a reader of a stream must, trusting the sizes after each file.
enum class ZipReading { ByDirectory, FrontToBack };

// The files of the zip archive `bytes`, in the archive's order. A damaged archive fails the
// calling test and gives what was read before the damage.
std::vector<ZipEntry> ReadZip(const std::string& bytes,
                              ZipReading reading = ZipReading::ByDirectory);

// The content of the file `name` of `entries`; fails the calling test when there is none.
std::string ZipContent(const std::vector<ZipEntry>& entries, const std::string& name);

}  // namespace corvella::fixtures
