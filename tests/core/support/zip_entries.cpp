#include "support/zip_entries.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <memory>

namespace corvella::fixtures {

std::vector<ZipEntry> ReadZip(const std::string& bytes, ZipReading reading) {
    std::unique_ptr<archive, int (*)(archive*)> reader(archive_read_new(), archive_read_free);
    if (reading == ZipReading::ByDirectory) {
        archive_read_support_format_zip_seekable(reader.get());
    } else {
        archive_read_support_format_zip_streamable(reader.get());
    }
    std::vector<ZipEntry> entries;
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        ADD_FAILURE() << "not a zip archive: " << archive_error_string(reader.get());
        return entries;
    }
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        ZipEntry file{archive_entry_pathname(entry), {}};
        char block[1 << 14];
        la_ssize_t read = 0;
        while ((read = archive_read_data(reader.get(), block, sizeof block)) > 0) {
            file.content.append(block, static_cast<std::size_t>(read));
        }
        if (read < 0) {
            ADD_FAILURE() << file.name << ": " << archive_error_string(reader.get());
            break;
        }
        entries.push_back(std::move(file));
    }
    if (status != ARCHIVE_EOF && status != ARCHIVE_OK) {
        ADD_FAILURE() << "damaged zip archive: " << archive_error_string(reader.get());
    }
    return entries;
}

std::string ZipContent(const std::vector<ZipEntry>& entries, const std::string& name) {
    for (const ZipEntry& entry : entries) {
        if (entry.name == name) return entry.content;
    }
    ADD_FAILURE() << "the archive holds no file " << name;
    return {};
}

}  // namespace corvella::fixtures
