#pragma once

#include <string>
#include <string_view>

namespace corvella {

// Whether HTML's parser reads `text` as one run of characters exactly as typed, so that reading
// it can be skipped: well-formed UTF-8 holding no tag and no reference ("<", "&"), and nothing
// the parser or XML changes: no carriage return (a line end is read as LF), no NUL, no control
// character but the tab and the line feed, no C1 control, no noncharacter.
bool IsPlainHtmlText(std::string_view text);

// A plain text (IsPlainHtmlText) as both QTI versions write it after reading it: with each ">"
// written "&gt;", the only markup character it can hold. Changes nothing of a text without ">".
void EscapePlainHtmlText(std::string& text);

}  // namespace corvella
