#pragma once
// What a symbol editor opens on: whoever opens one sets the symbol and whether its picture
// counts as modified just before the editor's window is made, and the editor takes the
// request when it is made. The shell also counts the living symbol editors and finds an
// open editor by the symbol object it edits.

namespace td {

class DSymbol;

// What the shell asks of a symbol editor's view.
class SymbolEditorView {
public:
    virtual ~SymbolEditorView() = default;
    // The symbol object the editor was opened on.
    virtual const DSymbol* GetEditedSymbol() const = 0;
};

struct SymbolEditorOpenRequest {
    DSymbol* symbol = nullptr;
    bool modified = false;
};

void SetSymbolEditorOpenRequest(DSymbol* symbol, bool modified);
// The request, which is cleared.
SymbolEditorOpenRequest TakeSymbolEditorOpenRequest();

// The number of symbol editors alive; each editor counts itself in and out.
int& SymbolEditorCount();

} // namespace td
