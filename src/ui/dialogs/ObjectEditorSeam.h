#pragma once
// How a property sheet tells the editor that shows an object that the object changed
// after Apply. The block editors install their notifier; with none installed every change
// is accepted as it is.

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
    // The same for a text object; oldLength is its length in cells before the change.
    virtual bool OnTextObjectChanged(TextBlockCursor& editor, int32_t oldLength, DTxObject& object) = 0;
};

// Installs the notifier (not owned); null removes it. Returns the previous one.
ObjectEditorNotifier* SetObjectEditorNotifier(ObjectEditorNotifier* notifier);

bool NotifyGraphicObjectChanged(GraphBlockEditor& editor, const GrRect& oldRect, DGrObject& object);
bool NotifyTextObjectChanged(TextBlockCursor& editor, int32_t oldLength, DTxObject& object);

} // namespace td
