#pragma once

#include <string>

namespace corvella {

// The promises of the readers of other programs' formats on arbitrary bytes: the input read as
// a numbered quiz, as GIFT, and as a Word document's word/document.xml (and, when it starts
// like a zip archive, as a whole Word document). Aborts on the first broken promise.
void CheckSourceFormats(const std::string& input);

}  // namespace corvella
