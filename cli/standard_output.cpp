#include "cli/standard_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace corvella {

namespace {

bool IsSourceItself(const std::string& sourcePath) {
    struct stat output {};
    struct stat source {};
    return ::fstat(STDOUT_FILENO, &output) == 0 && ::stat(sourcePath.c_str(), &source) == 0 &&
           output.st_dev == source.st_dev && output.st_ino == source.st_ino;
}

// The packages are the outputs that are no text: their names end in ".zip".
bool IsZipPackage(const FormatRow& row) {
    constexpr std::string_view Zip = ".zip";
    return row.extension.size() >= Zip.size() &&
           row.extension.substr(row.extension.size() - Zip.size()) == Zip;
}

}  // namespace

std::string StandardOutputRefusal(const ConversionRequest& request) {
    const FormatRow& row = *request.output;
    const std::string kind(row.fileKind);
    if (IsSourceItself(request.sourcePath)) {
        return "standard output is the " + std::string(request.source->sourceKind) +
               " itself, which its " + kind + " would overwrite; nothing was written";
    }
    if (IsZipPackage(row) && ::isatty(STDOUT_FILENO) == 1) {
        return "its " + kind +
               " is a zip file, not text for a terminal; nothing was written (send standard "
               "output to a file or a pipe)";
    }
    return {};
}

}  // namespace corvella
