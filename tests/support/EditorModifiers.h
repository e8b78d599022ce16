#pragma once
// The modifier keys a mouse action in the graphic block editor is made with.

#include "ui/graphic/GraphBlockEditor.h"

#include <cstdint>

namespace td::test {

inline constexpr uint32_t kNone = GraphBlockEditor::kNoModifier;
inline constexpr uint32_t kShift = GraphBlockEditor::kShift;
inline constexpr uint32_t kControl = GraphBlockEditor::kControl;

} // namespace td::test
