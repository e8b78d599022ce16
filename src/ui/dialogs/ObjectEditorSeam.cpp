/*
 * Passes a sheet's applied change on to the graphic or text editor showing the object.
 */
#include "ui/dialogs/ObjectEditorSeam.h"

#include "ui/graphic/GraphBlockEditor.h"
#include "ui/text/TextBlockCursor.h"

namespace td {

bool NotifyGraphicObjectChanged(GraphBlockEditor& editor, const GrRect& oldRect, DGrObject& object)
{
    // The editor gets a local copy, so the caller's rectangle stays as it was.
    GrRect previous = oldRect;
    return editor.ApplyFromSheet(previous, object) != 0;
}

bool NotifyTextObjectChanged(TextBlockCursor& editor, int32_t oldLength, DTxObject& object)
{
    editor.PlaceObject(oldLength, object);
    return true;
}

} // namespace td
