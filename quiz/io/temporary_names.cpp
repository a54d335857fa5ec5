#include "quiz/io/temporary_names.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace corvella {

namespace {

constexpr std::size_t LongestHostTag = 32;
constexpr std::size_t SerialDigits = 8;

bool IsKeptInTag(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '-';
}

// ".cv-HOST-": the part of every temporary name of this host before its process.
const std::string& OwnPrefix() {
    static const std::string prefix = [] {
        char host[HOST_NAME_MAX + 1] = {};
        if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
        return ".cv-" + HostTag(host) + "-";
    }();
    return prefix;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSmallHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

}  // namespace

// A name that cannot stand in a temporary name as it is gets a hash of the whole, so that two
// hosts that share a folder do not share a tag.
std::string HostTag(std::string_view name) {
    std::string tag;
    bool changed = false;
    for (const char c : name) {
        tag += IsKeptInTag(c) ? c : '_';
        changed = changed || !IsKeptInTag(c);
    }
    if (!changed && !tag.empty() && tag.size() <= LongestHostTag) return tag;

    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "~%08x", static_cast<unsigned>(hash));
    tag.resize(std::min(tag.size(), LongestHostTag - 9));
    return tag + suffix;
}

std::string TemporaryFileName(pid_t pid, std::uint32_t serial) {
    char rest[40];
    std::snprintf(rest, sizeof rest, "%ld-%08x", static_cast<long>(pid),
                  static_cast<unsigned>(serial));
    return OwnPrefix() + rest;
}

pid_t TemporaryFileOwner(std::string_view name) {
    const std::string& prefix = OwnPrefix();
    if (name.substr(0, prefix.size()) != prefix) return 0;
    name.remove_prefix(prefix.size());

    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || name[0] == '0') return 0;
    const std::string_view serial = name.substr(dash + 1);
    if (serial.size() != SerialDigits) return 0;
    for (const char c : serial) {
        if (!IsSmallHexDigit(c)) return 0;
    }
    long pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (!IsDigit(c)) return 0;
        pid = pid * 10 + (c - '0');
    }
    return static_cast<pid_t>(pid);
}

}  // namespace corvella
