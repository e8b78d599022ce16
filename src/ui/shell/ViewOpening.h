#pragma once
// Finding, activating, opening and telling the views of the active document by view kind.
// A list is never open twice and an editor is open once per block: the open functions
// activate the open view of the kind (and key) before they make a new window. Without an
// active document every function answers false or null and makes nothing.

#include <cstdint>
#include <optional>
#include <vector>

namespace td {

class ActiveViewRouter;
class CKDView;
class DBase;
class DBlock;
class DSymbol;

// The first view of the active document whose window has the kind and, when key is given,
// whose view has that key (a view that shows nothing never matches a key); null when there
// is none. Views of other documents are never considered.
CKDView* FindViewOfKind(int32_t kind, std::optional<int32_t> key = std::nullopt);
// The same search over the windows of the active document; when one is found and activate
// is set, it becomes the active window, restored when it was minimised. False when none is
// found.
bool ActivateViewOfKind(int32_t kind, std::optional<int32_t> key, bool activate);

bool OpenBlockListView();
// Nothing opens when the project's terminal has no function keys.
bool OpenFunctionKeyView();
bool OpenLedView();
bool OpenAlarmView();
bool OpenTimeChannelView();
bool OpenSymbolManagerView();
bool OpenTextBlockEditor(int32_t blockNo);
bool OpenGraphicBlockEditor(int32_t blockNo);
bool OpenTestView();
bool OpenAlarmGroupView();
bool OpenTextLibraryView();
bool OpenTextLibraryTableView(int32_t tableIndex);
bool OpenLanguageLibraryView();
bool OpenBlockDiagramView();
bool OpenIOXReferenceView();
// Activates the symbol editor of that symbol object when one is open, else opens one on it,
// its picture marked modified as asked.
bool OpenSymbolEditor(DSymbol& symbol, bool modified);
bool OpenNameListView();
bool OpenLangXrefView();
bool OpenLoggersView();

// Tells every view of the active document but the sender about a change.
void UpdateAllViewsOfActiveDoc(CKDView* sender, int32_t hint, DBase* object);
// The block the active window stands for: the function-key, LED, alarm or time-channel
// system block of the project's terminal, or the block of a text or graphic block editor;
// null for other kinds and when the project has no such block.
DBlock* GetActiveFrameBlock();

// Over every graphic block editor of the active document: shows them without activating
// them, or hides them; appends their selected objects to list; empties their undo lists.
void ShowGraphicEditors(bool show);
void CollectGraphicEditorSelection(std::vector<DBase*>& list);
void ClearGraphicEditorUndo();

// The router through which the project reaches the active view; the application installs
// it.
ActiveViewRouter& GetShellViewRouter();

} // namespace td
