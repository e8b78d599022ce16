/*
 * Runs a page that lists an object's symbols, previews the selected one and lets the user change
 * symbols and size. OnPageInit creates one list row per symbol the model uses, and from then on a
 * row number is also the symbol's index in the working copy. Button, double click, context menu
 * and Delete key all end in OnCommand, which changes the copy, rewrites the names, renews the
 * preview and marks the page modified. Sizes go a separate way: DoDataExchange reads the boxes and
 * ApplySizes writes them to the copy.
 */
#include "ui/sheets/DiaGrMultiSymbolGeneral.h"

#include "compiler/graphics/TOGrMultiSymbol.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "platform/CodePage.h"
#include "terminal/Terminal.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

namespace td {

namespace {

constexpr int kNumberWidth = 30;
constexpr int kSymbolWidth = 250;

// The symbols the model's multisymbol uses; 0 on a model without multisymbols.
int modelSymbolCount()
{
    Terminal* terminal = GetCurrentTerminal();
    auto* converter = terminal ? dynamic_cast<TOGrMultiSymbol*>(terminal->GetTOGrMultiSymbol()) : nullptr;
    // The cap at kSymbolCount keeps each list row a valid index into the object's symbols, even if
    // the converter reports more.
    return converter ? std::min(converter->GetMaxSymbolCount(), DGrMultiSymbol::kSymbolCount) : 0;
}

} // namespace

DiaGrMultiSymbolGeneral::DiaGrMultiSymbolGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

DGrMultiSymbol* DiaGrMultiSymbolGeneral::object() const
{
    return GetSheet() ? dynamic_cast<DGrMultiSymbol*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrMultiSymbolGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Analog &signal:");
    m_list = PanelItem(new CJQListCtrl(this), kListId);
    m_list->setRootIsDecorated(false);
    m_list->SetGridLines(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({"No", "Symbol"});
    m_list->header()->resizeSection(0, kNumberWidth);
    m_list->header()->resizeSection(1, kSymbolWidth);
    // The symbol column keeps its width however wide the list is.
    m_list->header()->setStretchLastSection(false);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list receives key presses before the page does, so the filter is what lets Delete clear
    // a symbol while the list has the focus.
    m_list->installEventFilter(this);
    grid->addWidget(m_list, 2, 0, 4, 3);
    m_preview = PanelItem(new SymbolPreview(this), SymbolPreview::kId);
    grid->addWidget(m_preview, 2, 3, 1, 2);
    m_select = PanelItem(new QPushButton("Sele&ct", this), kSelectId);
    grid->addWidget(m_select, 3, 3, 1, 2);
    m_sizes.Create(this, *grid, 6);

    connect(m_select, &QPushButton::clicked, this, [this] { OnCommand(kSelectSymbolCommand); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnCommand(kSelectSymbolCommand); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { showPreview(); });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int row = selectedRow();
        DGrMultiSymbol* copy = object();
        // Tells the menu whether the selected row has a symbol; no selection and an empty name
        // both count as not filled.
        const bool filled = row >= 0 && copy && !copy->Symbol(row).Get().empty();
        // A result of 0 runs no command.
        if (const int32_t command = RunSymbolMenu(this, m_list->viewport()->mapToGlobal(at), filled))
            OnCommand(command);
    });
    connect(m_sizes.ResizableBox(), &QCheckBox::clicked, this, [this] { resizableClicked(); });
}

void DiaGrMultiSymbolGeneral::OnPageInit()
{
    SetupItemControls();
    DGrMultiSymbol* copy = object();
    m_signal.Attach(m_entry, copy ? &copy->IO() : nullptr);
    m_rows = modelSymbolCount();
    for (int row = 0; row < m_rows; ++row)
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(row), QString()}));
    // The rows were added with an empty name column and must all exist before their names are
    // written.
    refreshNames();
    m_list->SelectSingle(0);
    if (copy)
        m_sizes.Init(*copy);
    m_sizes.Enable();
    showPreview();
}

int DiaGrMultiSymbolGeneral::selectedRow() const
{
    // Before CreateControls has run there is no list, which counts as no selection.
    const int row = m_list ? m_list->GetSingleSelection() : -1;
    return row >= 0 && row < m_rows ? row : -1;
}

void DiaGrMultiSymbolGeneral::refreshNames()
{
    DGrMultiSymbol* copy = object();
    if (!copy)
        return;
    // The copy holds OEM text, so each name goes from OEM to ANSI and then to Unicode for the
    // list.
    for (int row = 0; row < m_rows; ++row)
        m_list->topLevelItem(row)->setText(1, FromAnsi(OemToAnsi(ShownSymbolName(copy->Symbol(row).Get()))));
}

void DiaGrMultiSymbolGeneral::showPreview()
{
    DGrMultiSymbol* copy = object();
    const int row = selectedRow();
    // With no copy or no valid row the preview gets an empty name, so it does not keep the
    // previous symbol.
    m_preview->SetName(copy && row >= 0 ? OemToAnsi(copy->Symbol(row).Get()) : std::string());
}

// Does nothing without a copy or a selected row. An unknown command returns before the page is
// marked modified.
void DiaGrMultiSymbolGeneral::OnCommand(int32_t command)
{
    DGrMultiSymbol* copy = object();
    const int row = selectedRow();
    if (!copy || row < 0)
        return;
    if (command == kClearSymbolCommand) {
        copy->Symbol(row).SetText("");
    } else if (command == kSelectSymbolCommand) {
        // The picker works on a local string, so when it returns false the copy and the modified
        // mark stay as they were.
        std::string stored = copy->Symbol(row).Get();
        if (!PickSymbol(this, stored))
            return;
        copy->Symbol(row).SetText(stored);
    } else {
        return;
    }
    refreshNames();
    showPreview();
    MarkPageModified(*this, true);
}

void DiaGrMultiSymbolGeneral::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        OnCommand(kClearSymbolCommand);
        return;
    }
    CPropertyPageGeneral::keyPressEvent(event);
}

bool DiaGrMultiSymbolGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnCommand(kClearSymbolCommand);
        // Returning true ends the event here, so the list does not process the key as well.
        return true;
    }
    return CPropertyPageGeneral::eventFilter(watched, event);
}

// When the box is switched off, the size boxes go back to the natural size. It comes from a fresh
// object that is given only the copy's symbol names, so the copy itself is not changed.
void DiaGrMultiSymbolGeneral::resizableClicked()
{
    m_sizes.Enable();
    DGrMultiSymbol* copy = object();
    if (m_sizes.IsResizable() || !copy)
        return;
    DGrMultiSymbol fresh;
    // All kSymbolCount entries are taken over, also those from m_rows on that the list does not
    // show.
    for (int index = 0; index < DGrMultiSymbol::kSymbolCount; ++index)
        fresh.Symbol(index).SetText(copy->Symbol(index).Get());
    m_sizes.ShowSize(fresh.GetXSize(), fresh.GetYSize());
}

bool DiaGrMultiSymbolGeneral::DoDataExchange(bool save)
{
    // Loading needs nothing here, as OnPageInit fills the boxes; on saving, a failed read fails
    // the whole exchange.
    return !save || m_sizes.Read();
}

// A page without controls has no size to offer, so the copy then keeps the one it has.
void DiaGrMultiSymbolGeneral::ApplySizes()
{
    DGrMultiSymbol* copy = object();
    if (copy && HasControls())
        m_sizes.Apply(*copy);
}

} // namespace td
