#pragma once

#include <string>

#include "tests/support/files.h"

namespace corvella::test {

using fixtures::FileSizeLimit;
using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::SplitLfLines;
using fixtures::TemporaryFolder;
using fixtures::WriteBytes;

// The sample quiz: two questions with four and two answers, CR LF line ends, as the program's
// own start-up writes it.
std::string SampleQuizText();

}  // namespace corvella::test
