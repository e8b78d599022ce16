/*
 * Shows the serial driver's sheet with a setup page for the panel node id and the node entries.
 * The page takes its values from the record when built, checks them in OnKillActive and writes
 * them back in Store. Store uses m_panel and not the edit, so a typed id counts only after
 * TestPanel has accepted it.
 */
#include "PicSerialPages.h"

#include "CLdConfigSheet.h"
#include "CLdSpinButton.h"
#include "CLdVersionsDlg.h"
#include "CPicEntryStepper.h"
#include "PicSerialConfig.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr PicEntryControls kEntryControls = {1014, 1007, 1012, 1013};

// The panel node id and the node entries.
class CPicSerialSetupPage : public CLdPropertyPage {
public:
    // m_panel is declared before m_panelEdit, which starts from its value. The stored id is read
    // as signed, so 0xFFFF shows as -1 and is judged only when TestPanel runs.
    explicit CPicSerialSetupPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Setup"), 0x20001),
          m_panel(static_cast<std::int16_t>(config.U16(kPicSerialPanelOffset))),
          m_panelEdit(NewNumberEdit(1004, m_panel)),
          m_entries(new CPicEntryStepper(this, kEntryControls, PicLoadEntries(config, kPicSerialEntries),
                                         [this] { return TestPanel(); }))
    {
        auto* panelSpin = new CLdSpinButton(m_panelEdit, this);
        panelSpin->setObjectName(QStringLiteral("1005"));
        // Keep these limits equal to those in TestPanel, which checks what is typed into the edit
        // directly.
        panelSpin->SetRange(1, 255);

        auto* grid = new QGridLayout;
        PicAddEditRow(grid, 0, QStringLiteral("P&anel Node ID:"), m_panelEdit, panelSpin);
        m_entries->AddRows(grid, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addStretch();
    }

    // The shown entry is taken only after the panel id has passed.
    bool OnKillActive() override { return TestPanel() && m_entries->TakeShown(); }

    void Store(LdConfigBlock& config) const override
    {
        config.SetU16(kPicSerialPanelOffset, static_cast<std::uint16_t>(m_panel));
        PicStoreEntries(config, kPicSerialEntries, m_entries->Entries());
    }

private:
    bool TestPanel() { return ReadRangedValue(m_panelEdit, 1, 255, m_panel); }

    int m_panel;
    QLineEdit* m_panelEdit;
    CPicEntryStepper* m_entries;
};

} // namespace

short PicSerialConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(
        config, ports,
        [&config](CLdConfigSheet& sheet) {
            sheet.AddPage(new CPicSerialSetupPage(config));
            // Help on this driver's about page opens the contents.
            sheet.AddPage(new CLdVersionsDlg(LdVersionsForm::Short, 0));
        },
        QStringLiteral("Driver Configuration"));
}

} // namespace td
