#pragma once
// Where a block's key labels are drawn: the front-panel preview of the renderer implements
// it. Each call draws one label line next to a soft key of the model.

#include <cstdint>
#include <string_view>

namespace td {

class KeyLabelPainter {
public:
    virtual ~KeyLabelPainter() = default;
    // keyIndex counts the model's soft keys from 0; line 0 is the lower label line, 1 the
    // upper one.
    virtual void PaintKeyLabel(int32_t keyIndex, int32_t line, std::string_view text) = 0;
    // The same in Unicode text mode.
    virtual void PaintKeyLabelW(int32_t keyIndex, int32_t line, std::u16string_view text) = 0;
};

} // namespace td
