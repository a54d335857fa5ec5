#include "quiz/model/page_names.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "quiz/model/text_trim.h"

namespace corvella {

namespace {

// Maps each valid UTF-8 sequence of `text` through `map`; any other byte is copied unchanged.
std::string MapCodePoints(const std::string& text, UChar32 (*map)(UChar32)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::string mapped;
    mapped.reserve(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            mapped.append(text, static_cast<std::size_t>(start),
                          static_cast<std::size_t>(i - start));
            continue;
        }
        std::uint8_t encoded[U8_MAX_LENGTH];
        std::int32_t size = 0;
        U8_APPEND_UNSAFE(encoded, size, static_cast<std::uint32_t>(map(c)));
        mapped.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
    }
    return mapped;
}

}  // namespace

PageNames DerivePageNames(const std::string& folder, const std::string& listedName) {
    const std::string name = TrimSpaces(listedName);
    PageNames names;
    names.baseName = name.substr(0, name.find('.'));
    names.title = MapCodePoints(names.baseName, u_toupper);
    names.targetPath = PathInFolder(folder, MapCodePoints(names.baseName, u_tolower) + ".html");
    return names;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + '/' + name;
}

}  // namespace corvella
