#pragma once
// The base of the dynamic fields of a text (numbers, bars, texts, dates, jumps, choices,
// library texts). The editor shows a field as a placeholder: '#' in its first cell and
// '-' in each following one, running on across rows as the text does.

#include "objects/text/DTxObject.h"

#include <string>

namespace td {

class DIOValue;

class DTxDynamic : public DTxObject {
public:
    using DTxObject::DTxObject;

    int32_t RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const override;
    // "#" followed by width - 1 '-', at most max characters.
    std::string GetCellText(size_t max) const override;

protected:
    // A print-out line of a boolean field, "YES" or "NO"; nothing (true) for a field the
    // model does not have.
    static bool PrintYesNo(PrintContext& page, uint32_t labelId, const DBoolean& field);
    // The signal as the list layout of a print-out shows it.
    static std::string PrintedIO(const PrintContext& page, DIOValue& io);
};

} // namespace td
