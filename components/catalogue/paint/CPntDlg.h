#pragma once
// The base of the paint editor's dialogs: a resizable dialog laid out in code in dialog
// units that remembers where the user left it, in the profile section "PaintDlg:" and its
// template number, and comes up there when that place lies wholly on one screen.

#include "CNSFlexDialog.h"

#include "widgets/DialogItem.h"

#include <cstdint>
#include <string>

namespace td::catalogue {

class CPntDlg : public CNSFlexDialog {
    Q_OBJECT
public:
    CPntDlg(uint32_t templateId, QWidget* parent);

    uint32_t GetTemplateId() const { return templateId; }
    static std::string ProfileSection(uint32_t templateId);

    virtual bool SaveWindowPosition();
    virtual bool RestoreWindowPosition();

protected:
    bool OnInitDialog() override;
    // Where the dialog comes up without a stored place: centred on its owner.
    virtual void PlaceWithoutStoredPosition();
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The dialog's size in dialog units.
    void SetDialogSize(int width, int height);
    // Places a control of the dialog at a rectangle in dialog units, as item id.
    template <typename Widget>
    Widget* AddControl(Widget* widget, int32_t id, const QRect& units)
    {
        placeControl(widget, units);
        return id == -1 ? widget : DialogItem(widget, id);
    }

private:
    void placeControl(QWidget* widget, const QRect& units);

    uint32_t templateId;
    bool placed = false;
};

} // namespace td::catalogue
