#pragma once
// How a property sheet tells the editor that shows an object that the object changed
// after Apply. The graphic block editors install their notifier; with none installed every
// graphic change is accepted as it is. A text object's editor is its block's editing
// engine, which takes the change itself.

#include "core/GrRect.h"

#include <cstdint>

namespace td {

class DGrObject;
class DTxObject;
class GraphBlockEditor;
class TextBlockCursor;

class ObjectEditorNotifier {
public:
    virtual ~ObjectEditorNotifier() = default;
    // The object was changed by a property sheet; oldRect is its rectangle before the
    // change. True when the editor accepts the change, false when it restored the old state.
    virtual bool OnGraphicObjectChanged(GraphBlockEditor& editor, const GrRect& oldRect, DGrObject& object) = 0;
};

// Installs the notifier (not owned); null removes it. Returns the previous one.
ObjectEditorNotifier* SetObjectEditorNotifier(ObjectEditorNotifier* notifier);

bool NotifyGraphicObjectChanged(GraphBlockEditor& editor, const GrRect& oldRect, DGrObject& object);
// Hands the change to the text editor (TextBlockCursor::PlaceObject) with the object's
// length when the sheet opened or last applied: a new object is placed in its block, the
// rest of its row follows the change of its length. Always accepted.
bool NotifyTextObjectChanged(TextBlockCursor& editor, int32_t oldLength, DTxObject& object);

} // namespace td
