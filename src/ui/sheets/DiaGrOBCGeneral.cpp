/*
 * Runs a page that edits a signal, a mask, the names of an OFF and an ON symbol and a size, with
 * one preview for both symbols. CreateControls builds and connects the controls; OnPageInit then
 * fills the name combos. Typing, picking and focus changes all go through showPreview, and a pick
 * also renews the natural size. Names and mask are bound to the copy by DescribeItem, the signal
 * goes through its address entry, and the size through DoDataExchange and ApplySizes.
 */
#include "ui/sheets/DiaGrOBCGeneral.h"

#include "compiler/blocks/TOSymbol.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/lists/DSymbol.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

// The symbol name characters; the lower-case Nordic letters not where names are upper case.
CharFilter symbolNameFilter()
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    // Without a converter for the current terminal, IsSymbolNameChar applies.
    return converter && converter->IsNameCaseInsensitive() ? IsUpperNameChar : IsSymbolNameChar;
}

std::string oemText(const QComboBox& combo, const QString& text)
{
    // A combo that needs conversion has its text taken through ANSI to OEM; otherwise the
    // characters are turned into OEM codes directly.
    return ControlNeedsOemConversion(&combo) ? AnsiToOem(ToAnsi(text)) : ToOemCodes(text);
}

} // namespace

DiaGrOBCGeneral::DiaGrOBCGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

DGrOPC* DiaGrOBCGeneral::object() const
{
    return GetSheet() ? dynamic_cast<DGrOPC*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrOBCGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(PanelItem(new QLabel("Signal:", this), kSignalLabelId), 0, 0);
    // The group's own caption is empty because the "Signal:" label already stands in front of it.
    m_signal.Create(this, *grid, 0, kSignalIds, "");
    const auto addRow = [&](int row, const char* text, int32_t labelId, QWidget* control) {
        auto* label = PanelItem(new QLabel(text, this), labelId);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, 1, 2);
    };
    m_mask = PanelItem(new QLineEdit(this), kMaskId);
    addRow(2, "Signal Mask (hex):", kMaskLabelId, m_mask);
    m_off = PanelItem(new CZEVComboBox(this), kOffId);
    MakeEditable(*m_off);
    addRow(3, "Symbol OFF:", kOffLabelId, m_off);
    m_on = PanelItem(new CZEVComboBox(this), kOnId);
    MakeEditable(*m_on);
    addRow(4, "Symbol ON:", kOnLabelId, m_on);
    m_sizes.Create(this, *grid, 5);
    m_preview = PanelItem(new SymbolPreview(this), SymbolPreview::kId);
    // The preview spans grid rows 2 to 7, beside the edits and the sizes; row 8 below takes the
    // spare height.
    grid->addWidget(m_preview, 2, 3, 6, 1);
    grid->setRowStretch(8, 1);

    connectCombo(m_off);
    connectCombo(m_on);
    connect(m_sizes.ResizableBox(), &QCheckBox::clicked, this, [this] {
        m_sizes.Enable();
        showNaturalSize();
    });
}

void DiaGrOBCGeneral::connectCombo(QComboBox* combo)
{
    // The combos are filled before they are connected: filling previews nothing.
    combo->installEventFilter(this);
    // Typing only previews the name. Picking an entry also renews the natural size, and index -1,
    // no entry, sends the preview an empty name.
    connect(combo, &QComboBox::editTextChanged, this, [this](const QString& text) { showPreview(text, false); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int index) {
        showPreview(index >= 0 ? combo->itemText(index) : QString(), index >= 0);
    });
}

bool DiaGrOBCGeneral::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    // The two combos share one preview, so entering a combo switches it to that combo's symbol.
    // The event is still passed on.
    if (combo && (combo == m_off || combo == m_on) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showPreview(combo->currentText(), false);
    return CPropertyPageGeneral::eventFilter(watched, event);
}

void DiaGrOBCGeneral::OnPageInit()
{
    SetupItemControls();
    DGrOPC* copy = object();
    m_signal.Attach(m_entry, copy ? &copy->IO() : nullptr);
    for (QComboBox* combo : {static_cast<QComboBox*>(m_off), static_cast<QComboBox*>(m_on)}) {
        // The combos are already connected at this point, so the blocker is what keeps the filling
        // from starting previews and size updates.
        const QSignalBlocker quiet(combo);
        const QString text = combo->currentText();
        FillSymbolNameCombo(*combo);
        // The search ignores case, and a name not in the list gives -1, which clears the edit.
        // Setting the saved text last therefore keeps both an unlisted name and its exact
        // spelling.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
        combo->setEditText(text);
    }
    // The blocked signals previewed nothing, so the first preview, the OFF symbol, is set by hand.
    m_preview->SetName(ToAnsi(m_off->currentText()));
    if (copy)
        m_sizes.Init(*copy);
    m_sizes.Enable();
}

void DiaGrOBCGeneral::showPreview(const QString& name, bool chosen)
{
    m_preview->SetName(ToAnsi(name));
    if (chosen)
        showNaturalSize();
}

// Computes the size from a fresh object holding the two names now in the combos, so names not yet
// stored count and the copy is not changed. A resizable object keeps the size in its boxes.
void DiaGrOBCGeneral::showNaturalSize()
{
    if (m_sizes.IsResizable())
        return;
    DGrOPC fresh;
    fresh.SymbolOff().SetText(oemText(*m_off, m_off->currentText()));
    fresh.SymbolOn().SetText(oemText(*m_on, m_on->currentText()));
    m_sizes.ShowSize(fresh.GetXSize(), fresh.GetYSize());
}

// Rows 0 and 1 are the OFF and ON names, which share the length limit and the character filter;
// row 2 is the mask. For any other n the result is false, but the record has by then been cleared
// and pointed at this page.
bool DiaGrOBCGeneral::DescribeItem(int n, FieldBinding& record, DGrOPC& copy)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0:
    case 1:
        record.SetControl(n == 0 ? m_off : m_on);
        if (n == 0)
            record.BindFieldKind6(copy.SymbolOff());
        else
            record.BindFieldKind6(copy.SymbolOn());
        record.BindVariable(n == 0 ? symbolOff : symbolOn);
        record.SetTextLimit(LongestSymbolName());
        record.SetCharFilter(symbolNameFilter());
        return true;
    case 2:
        record.SetControl(m_mask);
        record.BindFieldKind6(copy.Mask());
        record.BindVariable(mask);
        return true;
    default: return false;
    }
}

bool DiaGrOBCGeneral::DoDataExchange(bool save)
{
    // Only saving reads the size boxes, and a failed read is passed on as a failed exchange.
    return !save || m_sizes.Read();
}

void DiaGrOBCGeneral::ApplySizes()
{
    DGrOPC* copy = object();
    // If the page has no controls yet, there is no entered size and the copy keeps its own.
    if (copy && HasControls())
        m_sizes.Apply(*copy);
}

} // namespace td
