/*
 * Keeps one pointer to the active document for the whole program; whoever installed a document
 * must replace it or install null before destroying it.
 */
#include "core/ActiveDocumentSeam.h"

namespace td {

namespace {
ActiveDocument* g_activeDocument = nullptr;
} // namespace

ActiveDocument* SetActiveDocument(ActiveDocument* document)
{
    ActiveDocument* previous = g_activeDocument;
    g_activeDocument = document;
    return previous;
}

void SetActiveDocModified(bool modified)
{
    if (g_activeDocument)
        g_activeDocument->SetModified(modified);
}

bool IsActiveDocModified()
{
    return g_activeDocument && g_activeDocument->IsModified();
}

} // namespace td
