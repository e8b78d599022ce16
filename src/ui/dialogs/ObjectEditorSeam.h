#pragma once
// How a property sheet tells the editor that shows an object that the object changed
// after Apply: a graphic object's editor is its block's graphic editor, a text object's its
// block's editing engine; each places a new object and takes the change.

#include "core/GrRect.h"

#include <cstdint>

namespace td {

class DGrObject;
class DTxObject;
class GraphBlockEditor;
class TextBlockCursor;

// Hands the change to the graphic editor (GraphBlockEditor::ApplyFromSheet), which also
// counts its block's size total afresh; oldRect is the object's rectangle when the sheet
// opened or last applied. False when the editor refused a new object (the block memory
// check said no), which then stays new.
bool NotifyGraphicObjectChanged(GraphBlockEditor& editor, const GrRect& oldRect, DGrObject& object);
// Hands the change to the text editor (TextBlockCursor::PlaceObject) with the object's
// length when the sheet opened or last applied: a new object is placed in its block, the
// rest of its row follows the change of its length. Always accepted.
bool NotifyTextObjectChanged(TextBlockCursor& editor, int32_t oldLength, DTxObject& object);

} // namespace td
