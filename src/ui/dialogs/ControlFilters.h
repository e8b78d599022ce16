#pragma once
// The character filters of the program's edit boxes and editable combo boxes: a typed
// character that the filter refuses is dropped with a beep, and after a paste every
// refused character is removed. The filter sees each character in the terminal's code
// page.

#include "core/CharFilters.h"

class QComboBox;
class QLineEdit;

namespace td {

// Installs the filter on the edit box when it is one of the filters of CharFilters.h;
// any other function installs nothing. IsUpperNameChar upper-cases what is typed. True
// when a filter was installed.
bool SubclassEditFilter(QLineEdit* edit, CharFilter filter);
// The same for the edit part of an editable combo box, for the four filters of combo
// boxes: IsPrintableChar, IsDigitOrSpace, IsSymbolNameChar and IsUpperNameChar.
bool SubclassComboFilter(QComboBox* combo, CharFilter filter);

} // namespace td
