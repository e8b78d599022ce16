#pragma once
// The language cross reference (view kind 17): for each text number of the current
// language, the project objects whose language texts use it, and the editor of an object
// opened from there. The tree is built anew each time the view is activated; it does not
// follow the other views' changes while it is active.

#include "ui/dialogs/CFormViewGeneral.h"

#include <cstdint>

namespace td {

class CLangXrefTreeCtrl;

class CLangXref : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 660;
    static constexpr int32_t kTreeId = 987;

    CLangXref();

    // Makes this view the view of every new window of the cross reference's kind.
    static void Register();

    CLangXrefTreeCtrl& GetTree() const { return *m_tree; }

    std::string GetViewTitle() const override;
    // Enter: edits the selected object and leaves the view open.
    void OnOKCommand() override;
    void OnFrameActivate() override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;

protected:
    void SetupResizeLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CLangXrefTreeCtrl* m_tree;
};

} // namespace td
