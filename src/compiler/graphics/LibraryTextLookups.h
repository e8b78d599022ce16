#pragma once
// Look-ups in the current project's text library for the converters that show library
// texts and for the previews.

#include <cstdint>
#include <string>

namespace td {

// Copies text number textNo of library table tableNo into text and returns text's
// characters; empties text and returns null when the table or the text does not exist.
const char* GetLibraryText(std::string& text, uint32_t tableNo, uint32_t textNo);
// The length of the longest text of table tableNo; 0 when the table does not exist.
int32_t GetLibraryTableTextLength(uint32_t tableNo);

} // namespace td
