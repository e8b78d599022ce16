#pragma once
// The base of the dynamic fields of a text (numbers, bars, texts, dates, jumps, choices,
// library texts). The editor shows a field as a placeholder: '#' in its first cell and
// '-' in each following one, running on across rows as the text does.

#include "objects/text/DTxObject.h"

namespace td {

class DTxDynamic : public DTxObject {
public:
    using DTxObject::DTxObject;

    int32_t RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const override;
    // "#" followed by width - 1 '-', at most max characters.
    std::string GetCellText(size_t max) const override;
};

} // namespace td
