#pragma once
// The key labels of a block drawn on the emulated display: each label in its soft key's
// box along the display's bottom rows, in the current language's font.

#include "compiler/blocks/KeyLabelPainter.h"

namespace td {

class DisplayKeyLabelPainter : public KeyLabelPainter {
public:
    void PaintKeyLabel(int32_t keyIndex, int32_t line, std::string_view text) override;
    void PaintKeyLabelW(int32_t keyIndex, int32_t line, std::u16string_view text) override;
};

} // namespace td
