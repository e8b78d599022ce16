#include "ui/dialogs/ObjectEditorSeam.h"

#include "ui/text/TextBlockCursor.h"

namespace td {

namespace {

ObjectEditorNotifier* g_notifier = nullptr;

} // namespace

ObjectEditorNotifier* SetObjectEditorNotifier(ObjectEditorNotifier* notifier)
{
    ObjectEditorNotifier* previous = g_notifier;
    g_notifier = notifier;
    return previous;
}

bool NotifyGraphicObjectChanged(GraphBlockEditor& editor, const GrRect& oldRect, DGrObject& object)
{
    return !g_notifier || g_notifier->OnGraphicObjectChanged(editor, oldRect, object);
}

bool NotifyTextObjectChanged(TextBlockCursor& editor, int32_t oldLength, DTxObject& object)
{
    editor.PlaceObject(oldLength, object);
    return true;
}

} // namespace td
