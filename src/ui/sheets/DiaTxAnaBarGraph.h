#pragma once
// The property sheet of the bar graph in a text: "General" alone. The page's range, offset
// and gain edits belong to the signal's scaling group.

#include "objects/text/DTxAnaBar.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaTxAnaBarGraph : public AnalogObjectSheet<DTxAnaBar> {
public:
    static constexpr uint32_t kTitle = 21193;

    explicit DiaTxAnaBarGraph(DTxAnaBar& object);
};

} // namespace td
