#pragma once
// The dialog of the system monitor, "System Monitor": its background and text colours. It
// edits a working copy of the object and writes it back in one step on OK; a colour the
// terminal refuses keeps the dialog open on that colour's button with the terminal's
// message. Cancel leaves the object alone.

#include "core/fields/DFColor.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "ui/dialogs/CDiaGeneral.h"

namespace td {

class CColorSelectButton;

class DiaGrSysMonitor : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr int32_t kBgColorId = 570;
    static constexpr int32_t kTextColorId = 572;

    explicit DiaGrSysMonitor(DGrSysMonitor& object, QWidget* parent = nullptr);

    bool DescribeItem(int n, FieldBinding& record) override;
    bool Validate() override;
    void StoreToProject() override;

    CColorSelectButton* BgColorButton() const { return m_bgButton; }
    CColorSelectButton* TextColorButton() const { return m_textButton; }

protected:
    void PreInitDialog() override { LoadItems(); }

private:
    DGrSysMonitor& m_object;
    DGrSysMonitor m_copy;
    DFColor m_bgColor;
    DFColor m_textColor;
    CColorSelectButton* m_bgButton;
    CColorSelectButton* m_textButton;
};

// The launcher of the system monitor's dialog: modal, no parent window; the growth of an
// object that was not being created is added to its container. True exactly for OK.
bool RunSysMonitorDialog(DBase& object, bool creating);

} // namespace td
