#pragma once

#include <optional>
#include <string>

#include "quiz/formats/report_words.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Gives the texts of `doc` in UTF-8, for the formats that must be UTF-8. A quiz whose question
// and answer texts are all well-formed UTF-8 passes through unchanged, but for the byte order
// mark a UTF-8 file may begin with, which is no part of the first question; any other quiz is
// read as Windows-1252, the classic code page of such files, and converted. Returns the texts
// that hold a byte that code page leaves undefined; `doc` is then left as it was.
std::vector<Finding> MakeQuizUtf8(QuizDocument& doc);

// The warning for a quiz written in UTF-8 that holds a stray byte: MakeQuizUtf8 reads all of it
// as Windows-1252, so that its UTF-8 characters show as other characters ("Caf\xC3\xA9" becomes
// "Caf\xC3\x83\xC2\xA9"). Names the first text that is not UTF-8. Nothing for a quiz that is
// all UTF-8, or that holds no UTF-8 character beyond ASCII (a Windows-1252 file, read as it was
// written). Asked before MakeQuizUtf8 changes the texts.
std::optional<Finding> StrayByteWarning(const QuizDocument& doc);

// Whether the text that `strayByte` names is UTF-8 by now: MakeQuizUtf8 has read the quiz as
// Windows-1252.
bool WasReadAsWindows1252(const QuizDocument& doc, const Finding& strayByte);

// The same rule for a text on its own, such as the title; nothing when it is neither UTF-8 nor
// Windows-1252.
std::optional<std::string> TextAsUtf8(const std::string& text);

}  // namespace corvella
