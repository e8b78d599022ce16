/*
 * Builds the sheet that edits the data-block access. The page reads the setting from the block
 * when it is made and writes it back in Store; at both points it also sets the library's
 * remembered access.
 */
#include "S7ProfibusPages.h"

#include "CLdConfigSheet.h"
#include "CLdRadioPair.h"
#include "CLdVersionsDlg.h"
#include "S7ProfibusConfig.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// "Data format": single or multi data-block access.
class CS7DataFormatPage : public CLdPropertyPage {
public:
    explicit CS7DataFormatPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Data format"), 0x20001),
          m_access(this, QStringLiteral("&Single DB access"), 1011, QStringLiteral("&Multi DB access"), 1012,
                   config.U8(kS7MultiDataBlockOffset) != 0)
    {
        // The radio pair has already taken its state from the block, so this touches the shared
        // value only. After Cancel it stays 0 while the block keeps its setting, and later
        // defaults then start with single access.
        S7RememberMultiDataBlock(0);
        auto* note = new QGroupBox(QStringLiteral("NOTE!!"), this);
        auto* noteLayout = new QVBoxLayout(note);
        noteLayout->addWidget(
            new QLabel(QStringLiteral("Multi DB Access requires KDP V5.0 or higher if S7 English is selected."), note));
        noteLayout->addWidget(new QLabel(QStringLiteral("S7 German works with KDP V4.0 or higher."), note));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_access.First());
        layout->addWidget(m_access.Second());
        layout->addWidget(note);
        layout->addStretch();
    }

    void Store(LdConfigBlock& config) const override
    {
        config.SetU8(kS7MultiDataBlockOffset, m_access.Value() ? 1 : 0);
        // Replaces the constructor's 0, so that the block and the remembered access agree after
        // Store.
        S7RememberMultiDataBlock(m_access.Value() ? 1 : 0);
    }

private:
    CLdRadioPair m_access;
};

} // namespace

short S7ProfibusConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    // Widgets need a Qt application, so the pages are made inside the callback and not before Run.
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CS7DataFormatPage(config));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
