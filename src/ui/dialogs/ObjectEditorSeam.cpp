#include "ui/dialogs/ObjectEditorSeam.h"

#include "objects/text/DTxObject.h"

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

bool NotifyTextObjectChanged(TextBlockCursor& editor, int32_t oldPosition, DTxObject& object)
{
    return !g_notifier || g_notifier->OnTextObjectChanged(editor, oldPosition, object);
}

int32_t TextPositionOf(const DTxObject& object)
{
    return static_cast<int32_t>((static_cast<uint32_t>(object.GetRow()) << 16) |
                                (static_cast<uint32_t>(object.GetColumn()) & 0xFFFF));
}

} // namespace td
