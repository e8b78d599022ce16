#pragma once
// What the shell asks of the view inside a project window. Every view class implements it
// beside its widget class; a project window whose kind has no view class yet holds a
// plain widget and answers null for its view.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace td {

class CRefIOTable;
class DBase;

class CKDView {
public:
    virtual ~CKDView() = default;

    // Runs once when the view's window has been made and shown, and once before the window
    // goes away (its title and placement still in place).
    virtual void OnInitialUpdate() {}
    virtual void OnDestroy() {}
    // The document changed: hint says what, object is the object concerned or null, and
    // sender is the view that made the change (null when it came from elsewhere).
    virtual void OnUpdate(CKDView* sender, int32_t hint, DBase* object)
    {
        (void)sender;
        (void)hint;
        (void)object;
    }
    // True when the window may close; a view with unsaved edits asks the user first.
    virtual bool CanClose() { return true; }
    // The view's part of the window title. Lists answer in the ANSI code page, editors,
    // the block diagram and the symbol their object's own (OEM) text.
    virtual std::string GetViewTitle() const { return {}; }
    // True while the view holds edits it has not stored (the title then ends in " *").
    virtual bool IsViewModified() const { return false; }
    // The key of a keyed view: the block number of a block editor, the table index of a
    // text-library table, the symbol number of a symbol; none when it shows nothing.
    virtual std::optional<int32_t> GetViewKey() const { return std::nullopt; }
    // The commands of the main frame's menus and bars reach the active view first: true
    // when the view handles id, with enabled telling whether it may run now.
    virtual bool HandlesCommand(uint32_t id, bool& enabled) const
    {
        (void)id;
        (void)enabled;
        return false;
    }
    // Runs a command the view handles and has enabled.
    virtual void OnCommand(uint32_t id) { (void)id; }
    // Whether the menu item or button of a command the view handles shows a check mark.
    virtual bool IsCommandChecked(uint32_t id) const
    {
        (void)id;
        return false;
    }
    // Runs when the view's window becomes the active one, and when it stops being it.
    virtual void OnFrameActivate() {}
    virtual void OnFrameDeactivate() {}
    // Runs in the main frame's update pass, when the program has nothing else to do.
    virtual void OnIdleUpdate() {}
    // Hands the IO references of the selected objects to table; false at the first
    // refusal. Views without a selection answer false.
    virtual bool ApplyToSelection(CRefIOTable& table)
    {
        (void)table;
        return false;
    }
    // Whether the align palette may show beside the view: a graphic block editor wants it
    // only while two objects or more are selected and no poly line is being drawn.
    virtual bool WantsAlignPalette() const { return true; }
    // Graphic block editors: appends the selected objects, and empties the undo list.
    virtual void CollectSelection(std::vector<DBase*>& list) { (void)list; }
    virtual void ClearUndo() {}
};

} // namespace td
