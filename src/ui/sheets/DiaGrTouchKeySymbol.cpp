/*
 * Lets the user give a touch key a symbol by typing its name, picking it or clearing it from a
 * menu. Each of these writes the sheet's edited object first; refresh() then reloads m_stored, the
 * name edit and the preview from that object, so the page shows what was really stored and not
 * what was typed. The placement buttons take a separate way, through the one row of DescribeItem.
 */
#include "ui/sheets/DiaGrTouchKeySymbol.h"

#include "objects/graphics/DGrTouchKey.h"
#include "platform/CodePage.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/sheets/PlacementBindings.h"
#include "ui/sheets/SymbolPreview.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace td {

DiaGrTouchKeySymbol::DiaGrTouchKeySymbol(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

// Gives null when the page has no sheet or the sheet edits another kind of object, so each caller
// tests the result before using it.
DGrTouchKey* DiaGrTouchKeySymbol::object() const
{
    return GetSheet() ? dynamic_cast<DGrTouchKey*>(GetSheet()->GetEditedObject()) : nullptr;
}

bool DiaGrTouchKeySymbol::DescribeItem(int n, FieldBinding& record, DGrTouchKey& copy)
{
    if (n != 0)
        return false;
    // The group is handed over as its first button and a count; all ten entries of m_placement
    // take part here.
    BindPlacementGroup(record, this, copy.SymbolPosition(), placement, m_placement[0],
                       static_cast<int>(m_placement.size()));
    return true;
}

void DiaGrTouchKeySymbol::CreateControls()
{
    auto* grid = new QGridLayout(this);
    auto* label = PanelItem(new QLabel("S&ymbol:", this), kSymbolLabelId);
    m_edit = PanelItem(new CZEVEditOem(this), kNameEditId);
    m_edit->setMaxLength(LongestSymbolName());
    label->setBuddy(m_edit);
    m_select = PanelItem(new QPushButton("Sele&ct", this), kSelectId);
    m_preview = PanelItem(new SymbolPreview(this), SymbolPreview::kId);
    // Qt emits customContextMenuRequested only under this policy; without it the connection below
    // would never fire.
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(m_select, 0, 2);
    grid->addWidget(m_preview, 1, 0);
    grid->addWidget(CreatePlacementGroup(this, true, m_placement), 1, 1, 1, 2);
    grid->setRowStretch(2, 1);

    m_edit->installEventFilter(this);
    connect(m_select, &QPushButton::clicked, this, [this] { OnCommand(kSelectSymbolCommand); });
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The position arrives in the preview's own coordinates and the menu needs screen ones. A
        // result of 0 means there is no command to run.
        if (const int32_t command = RunSymbolMenu(this, m_preview->mapToGlobal(at), !m_stored.empty()))
            OnCommand(command);
    });
}

bool DiaGrTouchKeySymbol::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the edit is what commits the typed name. The event is not consumed here but goes on
    // to the base class.
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        storeTypedName();
    return CPropertyPageGeneral::eventFilter(watched, event);
}

void DiaGrTouchKeySymbol::refresh()
{
    DGrTouchKey* copy = object();
    m_stored = copy ? copy->Symbol().Get() : std::string();
    // m_stored keeps the name in the OEM code page as the object holds it, so the edit gets its
    // shown form and the preview an ANSI conversion.
    m_edit->SetText(ShownSymbolName(m_stored));
    m_preview->SetName(OemToAnsi(m_stored));
}

void DiaGrTouchKeySymbol::OnPageInit()
{
    SetupItemControls();
    refresh();
}

void DiaGrTouchKeySymbol::storeTypedName()
{
    if (DGrTouchKey* copy = object()) {
        copy->Symbol().SetText(StoredSymbolName(m_edit->GetText()));
        refresh();
    }
}

void DiaGrTouchKeySymbol::OnCommand(int32_t command)
{
    DGrTouchKey* copy = object();
    if (!copy)
        return;
    if (command == kClearSymbolCommand) {
        copy->Symbol().SetText("");
        refresh();
        return;
    }
    if (command != kSelectSymbolCommand)
        return;
    // The typed text is stored first because its refresh also updates m_stored, which the picker
    // is given; otherwise the picker would work from an older name than the edit shows.
    storeTypedName();
    if (PickSymbol(this, m_stored)) {
        copy->Symbol().SetText(m_stored);
        refresh();
        MarkPageModified(*this, true);
    }
}

} // namespace td
