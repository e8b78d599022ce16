/*
 * Edits the symbol names directly in the sheet's edited object instead of through binding rows, so
 * the edits, the preview and the object's two symbol fields are kept in step by hand. Typing and
 * the commands write a field, and the refresh methods read it back into the controls. The current
 * side, held in m_side, is shared by the focus filter, typing and the commands and decides which
 * field the button, the context menu and the preview work on. The size boxes take another path:
 * their values reach the object only through ApplySizes.
 */
#include "ui/sheets/DiaGrDigSymbolGeneral.h"

#include "core/fields/DFSymbol.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "platform/CodePage.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace td {

DiaGrDigSymbolGeneral::DiaGrDigSymbolGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

DGrDigSymbol* DiaGrDigSymbolGeneral::object() const
{
    // Null without a sheet or when the edited object has another type, so callers test the result
    // before using it.
    return GetSheet() ? dynamic_cast<DGrDigSymbol*>(GetSheet()->GetEditedObject()) : nullptr;
}

DFSymbol* DiaGrDigSymbolGeneral::field(int side) const
{
    DGrDigSymbol* copy = object();
    if (!copy)
        return nullptr;
    // Any side other than 0 yields the ON symbol.
    return side == 0 ? static_cast<DFSymbol*>(&copy->SymbolOff()) : static_cast<DFSymbol*>(&copy->SymbolOn());
}

void DiaGrDigSymbolGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Digital &signal:");
    const std::array<std::pair<int32_t, const char*>, 2> labels = {
        {{kOffLabelId, "Symbol O&FF:"}, {kOnLabelId, "Symbol &ON:"}}};
    const std::array<int32_t, 2> editIds = {kOffEditId, kOnEditId};
    for (size_t side = 0; side < 2; ++side) {
        auto* label = DialogItem(new QLabel(labels[side].second, this), labels[side].first);
        m_edits[side] = DialogItem(new CZEVEditOem(this), editIds[side]);
        m_edits[side]->setMaxLength(LongestSymbolName());
        label->setBuddy(m_edits[side]);
        grid->addWidget(label, 2 + static_cast<int>(side), 0);
        grid->addWidget(m_edits[side], 2 + static_cast<int>(side), 1, 1, 2);
        m_edits[side]->installEventFilter(this);
        // Qt emits textEdited for the user's own edits but not for setText, so only typing leads
        // to typed.
        connect(m_edits[side], &QLineEdit::textEdited, this, [this, side] { typed(static_cast<int>(side)); });
    }
    m_select = DialogItem(new QPushButton("Sele&ct", this), kSelectId);
    grid->addWidget(m_select, 2, 3);
    m_preview = DialogItem(new SymbolPreview(this), SymbolPreview::kId);
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(m_preview, 4, 2, 3, 2);
    m_sizes.Create(this, *grid, 4);
    grid->setRowStretch(7, 1);

    connect(m_select, &QPushButton::clicked, this, [this] { OnCommand(kSelectSymbolCommand); });
    // Qt emits clicked for a user's click but not for setChecked, so setting the box from code
    // does not recompute the size.
    connect(m_sizes.ResizableBox(), &QCheckBox::clicked, this, [this] { resizableClicked(); });
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const DFSymbol* symbol = field(m_side);
        // The flag is true only when the current side has a name. A result of 0 means that there
        // is no command to run.
        if (const int32_t command =
                RunSymbolMenu(this, m_preview->mapToGlobal(at), symbol && !symbol->Get().empty()))
            OnCommand(command);
    });
}

void DiaGrDigSymbolGeneral::OnPageInit()
{
    // The side is reset before refresh, because refresh ends by previewing the current side.
    m_side = 0;
    SetupItemControls();
    refresh();
    DGrDigSymbol* copy = object();
    m_signal.Attach(m_entry, copy ? &copy->IO() : nullptr);
    if (copy)
        m_sizes.Init(*copy);
    m_sizes.Enable();
}

void DiaGrDigSymbolGeneral::refresh()
{
    for (int side = 0; side < 2; ++side) {
        const DFSymbol* symbol = field(side);
        // Without an edited object both edits are emptied rather than left with old names.
        m_edits[static_cast<size_t>(side)]->SetText(symbol ? ShownSymbolName(symbol->Get()) : std::string());
    }
    showPreview();
}

void DiaGrDigSymbolGeneral::showPreview()
{
    const DFSymbol* symbol = field(m_side);
    // The preview takes the stored name through OemToAnsi, while the edits show it through
    // ShownSymbolName.
    m_preview->SetName(symbol ? OemToAnsi(symbol->Get()) : std::string());
}

bool DiaGrDigSymbolGeneral::eventFilter(QObject* watched, QEvent* event)
{
    for (int side = 0; side < 2; ++side) {
        if (watched != m_edits[static_cast<size_t>(side)])
            continue;
        // Entering an edit makes its side current before refresh, so the preview switches to that
        // symbol. The event still goes on to the base class, which leaves the normal focus
        // handling in place.
        if (event->type() == QEvent::FocusIn) {
            m_side = side;
            refresh();
        } else if (event->type() == QEvent::FocusOut) {
            // Replaces what was typed with the shown form of the name that the field holds. The
            // side stays current, so a click on the select button still applies to the edit just
            // left.
            refresh();
        }
    }
    return CPropertyPageGeneral::eventFilter(watched, event);
}

void DiaGrDigSymbolGeneral::typed(int side)
{
    DFSymbol* symbol = field(side);
    if (!symbol)
        return;
    m_side = side;
    // The field follows each edit at once. Only the preview is redrawn here, since a full refresh
    // would rewrite the edit while the user is typing in it.
    symbol->SetText(StoredSymbolName(m_edits[static_cast<size_t>(side)]->GetText()));
    showPreview();
}

void DiaGrDigSymbolGeneral::OnCommand(int32_t command)
{
    DFSymbol* symbol = field(m_side);
    if (!symbol)
        return;
    if (command == kClearSymbolCommand) {
        symbol->SetText("");
        refresh();
        return;
    }
    // PickSymbol works on a local string, so a false result leaves the field as it was. Commands
    // other than select also end here.
    std::string stored = symbol->Get();
    if (command != kSelectSymbolCommand || !PickSymbol(this, stored))
        return;
    symbol->SetText(stored);
    refresh();
    MarkPageModified(*this, true);
}

void DiaGrDigSymbolGeneral::resizableClicked()
{
    m_sizes.Enable();
    DGrDigSymbol* copy = object();
    // Goes on only when the box has just been unchecked, since a resizable object keeps the size
    // in the boxes.
    if (m_sizes.IsResizable() || !copy)
        return;
    // A new object given the same two symbols supplies the size without the scaling of the edited
    // one. The result is only shown in the boxes; the edited object changes later, in ApplySizes.
    DGrDigSymbol fresh;
    fresh.SymbolOff().SetText(copy->SymbolOff().Get());
    fresh.SymbolOn().SetText(copy->SymbolOn().Get());
    m_sizes.ShowSize(fresh.GetXSize(), fresh.GetYSize());
}

bool DiaGrDigSymbolGeneral::DoDataExchange(bool save)
{
    // Loading has nothing to do here, as OnPageInit fills the controls. On saving, the result of
    // reading the size boxes decides.
    return !save || m_sizes.Read();
}

void DiaGrDigSymbolGeneral::OnPageLeave()
{
    refresh();
    ApplySizes();
}

void DiaGrDigSymbolGeneral::ApplySizes()
{
    DGrDigSymbol* copy = object();
    // Without controls there are no size boxes to take values from, so the object keeps its stored
    // size.
    if (copy && HasControls())
        m_sizes.Apply(*copy);
}

} // namespace td
