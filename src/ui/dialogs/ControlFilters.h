#pragma once
// Input filters of edit boxes and editable combo boxes: a typed character the filter's
// predicate refuses is dropped with a beep, and after a paste every refused character is
// removed. The filters are the drivers' own Qt input filters; an installer knows the
// predicates that have one and leaves other controls unfiltered.

#include "core/CharFilters.h"

class QComboBox;
class QLineEdit;

namespace td {

// False (the edit left alone) for a predicate without a filter.
bool SubclassEditFilter(QLineEdit* edit, CharFilter filter);
// Only editable combo boxes take a filter, and only for the text predicates.
bool SubclassComboFilter(QComboBox* combo, CharFilter filter);

} // namespace td
