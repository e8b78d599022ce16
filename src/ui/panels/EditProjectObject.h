#pragma once
// Opens the editor of a project object that a view shows without owning its editor (the
// front, cross-reference, test and logger views, the block diagram): finds out what the
// object is and where it lives and opens the block editor with it selected, its property
// dialog, the function key or key field dialog, a list view with it selected, or the
// settings dialog through the main frame's Setup command.

#include <cstdint>

namespace td {

class DBase;

// openEditor 1: show the object in its block editor; 0: edit it in place through its
// property dialog. Answers 0 for a null object; for a logger 1 when its dialog ended with
// OK, else 0; 1 otherwise.
int32_t EditProjectObject(DBase* object, int32_t openEditor);

} // namespace td
