#pragma once
// What a Tagbridge poll asks of the user interface: refreshing the views of the active
// document, the wait cursor while IO fields follow address changes, the tag server's
// errors dialog, and whether the command line asked for alarm synchronisation.
// The main window installs itself here; with none installed the views are not told, no
// dialog is shown and the synchronisation runs by itself.

#include <cstdint>

namespace td {

class TagbridgeUi {
public:
    virtual ~TagbridgeUi() = default;
    virtual void UpdateAllViews(int32_t hint) = 0;
    virtual void ShowWaitCursor(bool show) = 0;
    // The errors dialog of the tag server of controller 1, 2 or 8, modal.
    virtual void ShowTagbridgeErrors(int32_t controller) = 0;
    // Whether the command line turned alarm synchronisation on ("-syncalarms"), and whether
    // it asked for it to run only when the user asks ("-syncalarmsman").
    virtual bool IsAlarmSyncOn() const = 0;
    virtual bool IsAlarmSyncManual() const = 0;
};

// Installs the user interface (not owned); null removes it. Returns the previous one.
TagbridgeUi* SetTagbridgeUi(TagbridgeUi* ui);
TagbridgeUi* GetTagbridgeUi();

} // namespace td
