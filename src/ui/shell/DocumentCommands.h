#pragma once
// The project commands of the document menu and the standard tool bar, as one table: each
// command runs a settings dialog of the dialog registry, opens or activates a view of the
// active document, or runs an action of its own, and has one rule that enables it for the
// current project's terminal model. Commands act on the active document's project; without
// an active document every one of them is disabled.

#include <cstdint>
#include <vector>

namespace td {

class CMainFrame;
class DProject;

struct DocumentCommand {
    enum class Kind { Dialog, View, Action };

    uint32_t id;
    // Popup and item titles joined by "/" without mnemonics; empty for a command that
    // only a tool bar (or no menu item) carries.
    const char* menuPath;
    Kind kind;
    // Dialog: the registered class and what it is handed (empty for nothing).
    const char* dialogClass = nullptr;
    const char* dialogArgument = "";
    // Dialog: after OK every view of the active document is told with this hint (0: none).
    int32_t okHint = 0;
    // View: opens or activates the view.
    bool (*openView)() = nullptr;
    // Action: runs the command.
    void (*run)() = nullptr;
    // Enabled for the project when set; null: always.
    bool (*enabled)(DProject& project) = nullptr;
    // Check mark for the project when set.
    bool (*checked)(DProject& project) = nullptr;
    // The floating palettes are suspended while the command runs.
    bool palettes = false;
};

const std::vector<DocumentCommand>& GetDocumentCommands();

// Gives every command of the table its handler and update rule in the main frame.
void RegisterDocumentCommands(CMainFrame& frame);
// The update pass's part of the document: the Network popup and the status panes of the
// open project (the Tagbridge pane among them). Without an active document nothing.
void UpdateDocumentCommandStates(CMainFrame& frame);

} // namespace td
