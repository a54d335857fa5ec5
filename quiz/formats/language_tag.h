#pragma once

#include <string_view>

namespace corvella {

// Whether `tag` is a well-formed language tag ("en", "pt-BR", "zh-Hant-TW", "de-CH-1996"), as a
// page's lang attribute takes it. Only letters, digits and hyphens can be one, so a tag that
// passes never needs escaping.
bool IsLanguageTag(std::string_view tag);

}  // namespace corvella
