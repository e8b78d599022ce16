/*
 * Builds the pages on which the user edits the card's configuration block. Each page copies its
 * values out of the block when it is constructed and writes them back only in Store. On the
 * settings page typed numbers take a detour: OnKillActive checks them and moves them into members,
 * and Store writes those members, so text that has not passed OnKillActive does not reach the
 * block. The format page needs no such step, as its Store reads the radio pair directly.
 */
#include "AnybusPages.h"

#include "AnybusConfig.h"
#include "CLdConfigSheet.h"
#include "CLdRadioPair.h"
#include "CLdSpinButton.h"
#include "CLdVersionsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int kLowestAddress = 0;
constexpr int kHighestAddress = 255;

// "Settings": whether the master may also write to the terminal, and the area it may write.
class CAnybusSettingsPage : public CLdPropertyPage {
public:
    // The numbers given to the edits, spin buttons and check box are their control ids; the check
    // box and the spin buttons carry theirs as object names.
    explicit CAnybusSettingsPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Settings"), 0x20001),
          m_start(config.I32(kAnybusStartAddressOffset)), m_end(config.I32(kAnybusEndAddressOffset)),
          m_bidirectional(new QCheckBox(QStringLiteral("&Bidirectional communication"), this)),
          m_startEdit(NewNumberEdit(1014, m_start)), m_endEdit(NewNumberEdit(1017, m_end)),
          m_startSpin(newSpin(m_startEdit, 1016)), m_endSpin(newSpin(m_endEdit, 1018))
    {
        m_bidirectional->setObjectName(QStringLiteral("1013"));
        m_bidirectional->setChecked(config.I32(kAnybusBidirectionalOffset) != 0);
        connect(m_bidirectional, &QCheckBox::toggled, this, [this] { EnableArea(); });
        auto* grid = new QGridLayout;
        addRow(grid, 0, QStringLiteral("&Start address:"), m_startEdit, m_startSpin);
        addRow(grid, 1, QStringLiteral("&End address:"), m_endEdit, m_endSpin);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_bidirectional);
        layout->addLayout(grid);
        layout->addWidget(new QLabel(QStringLiteral("Bidirectional communication requires programming in the"), this));
        layout->addWidget(new QLabel(QStringLiteral("Profibus DP Master. Please see manual."), this));
        layout->addStretch();
        // The box was set before its signal was connected, so the first enabling has to be done by
        // hand.
        EnableArea();
    }

    // The area is read only while it can be edited; a disabled area keeps its values.
    bool OnKillActive() override
    {
        if (!m_bidirectional->isChecked())
            return true;
        // Both numbers go into locals first: if the end address is refused, the start address just
        // read is dropped too and the members keep their earlier pair.
        int start = 0, end = 0;
        if (!ReadRangedValue(m_startEdit, kLowestAddress, kHighestAddress, start) ||
            !ReadRangedValue(m_endEdit, kLowestAddress, kHighestAddress, end))
            return false;
        m_start = start;
        m_end = end;
        return true;
    }

    // Writes the area even when the box is clear, so switching bidirectional communication off
    // does not lose the addresses last accepted.
    void Store(LdConfigBlock& config) const override
    {
        config.SetI32(kAnybusBidirectionalOffset, m_bidirectional->isChecked() ? 1 : 0);
        config.SetI32(kAnybusStartAddressOffset, m_start);
        config.SetI32(kAnybusEndAddressOffset, m_end);
    }

private:
    CLdSpinButton* newSpin(QLineEdit* edit, int controlId)
    {
        auto* spin = new CLdSpinButton(edit, this);
        spin->setObjectName(QString::number(controlId));
        spin->SetRange(kLowestAddress, kHighestAddress);
        return spin;
    }

    void addRow(QGridLayout* grid, int row, const QString& text, QLineEdit* edit, CLdSpinButton* spin)
    {
        auto* label = new QLabel(text, this);
        // The buddy makes the "&" letter of the label move the focus to the edit.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(spin, row, 2);
    }

    void EnableArea()
    {
        const bool enabled = m_bidirectional->isChecked();
        // The casts give the list one element type; without them the braces would mix QLineEdit
        // and CLdSpinButton pointers and not compile.
        for (QWidget* control : {static_cast<QWidget*>(m_startEdit), static_cast<QWidget*>(m_endEdit),
                                 static_cast<QWidget*>(m_startSpin), static_cast<QWidget*>(m_endSpin)})
            control->setEnabled(enabled);
    }

    // The two numbers must stay declared ahead of the edits, and the edits ahead of the spin
    // buttons: members are initialised in declaration order, and the constructor passes each group
    // on to the next.
    int m_start;
    int m_end;
    QCheckBox* m_bidirectional;
    QLineEdit* m_startEdit;
    QLineEdit* m_endEdit;
    CLdSpinButton* m_startSpin;
    CLdSpinButton* m_endSpin;
};

// "Data format": the byte order of words, with where the most and least significant bytes
// of W0 and W1 lie.
class CAnybusFormatPage : public CLdPropertyPage {
public:
    explicit CAnybusFormatPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Data format"), 0x20002),
          m_order(this, QStringLiteral("&Motorola"), 1011, QStringLiteral("&Intel"), 1012,
                  config.I32(kAnybusDataFormatOffset) != 0),
          m_sketch(new QLabel(this))
    {
        m_sketch->setObjectName(QStringLiteral("sketch"));
        // A change of choice toggles both buttons, so ShowOrder may run twice; it only sets the
        // text from the current value, so the last call leaves the right sketch.
        for (QRadioButton* button : {m_order.First(), m_order.Second()})
            connect(button, &QRadioButton::toggled, this, [this] { ShowOrder(); });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_order.First());
        layout->addWidget(m_order.Second());
        layout->addWidget(m_sketch);
        layout->addStretch();
        ShowOrder();
    }

    void Store(LdConfigBlock& config) const override { config.SetI32(kAnybusDataFormatOffset, m_order.Value()); }

private:
    void ShowOrder()
    {
        // A value other than 0 is Intel, low byte first: 0x1234 in W0 lies as 34 12, and with
        // Motorola as 12 34.
        m_sketch->setText(m_order.Value() ? QStringLiteral("W0: LSB MSB  W1: LSB MSB")
                                          : QStringLiteral("W0: MSB LSB  W1: MSB LSB"));
    }

    CLdRadioPair m_order;
    QLabel* m_sketch;
};

} // namespace

short AnybusConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    // The pages are made inside the callback from the block as it stands then; the result of Run
    // is passed on unchanged.
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CAnybusSettingsPage(config));
        sheet.AddPage(new CAnybusFormatPage(config));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
