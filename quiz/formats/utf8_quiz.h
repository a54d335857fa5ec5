#pragma once

#include <optional>
#include <string>

#include "quiz/formats/export_problem.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Gives the texts of `doc` in UTF-8, for the formats that must be UTF-8. A quiz whose question
// and answer texts are all well-formed UTF-8 passes through unchanged, but for the byte order
// mark a UTF-8 file may begin with, which is no part of the first question; any other quiz is
// read as Windows-1252, the classic code page of such files, and converted. Returns the texts
// that hold a byte that code page leaves undefined; `doc` is then left as it was.
ExportProblems MakeQuizUtf8(QuizDocument& doc);

// The same rule for a text on its own, such as the title; nothing when it is neither UTF-8 nor
// Windows-1252.
std::optional<std::string> TextAsUtf8(const std::string& text);

}  // namespace corvella
