/*
 * Edits a symbol name and its scaled size directly in the sheet's working copy. Typing, the select
 * and clear commands and the dynamic-bitmap box change the copy's symbol, while m_stored holds the
 * stored form of that name for the preview and the natural size. synchronise derives both check
 * boxes from the edit's text and the copy's stored size; enable reads those boxes, so it has to
 * run after they change. Sizes wait in their boxes until ApplySizes.
 */
#include "ui/sheets/DiaGrStaticSymbolGeneral.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DFSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/SymbolLeaf.h"
#include "platform/CodePage.h"
#include "terminal/Terminal.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace td {

namespace {

constexpr std::string_view kBitmapEnding = ".BMP";
// The shortest picture file name: one character and the ending.
constexpr size_t kShortestBitmapName = 5;
// The longest picture file name the terminal takes.
constexpr int32_t kLongestBitmapName = 12;

std::string upperCased(const std::string& oem)
{
    DFSymbol text;
    text.SetText(oem);
    text.MakeUpperOem();
    return text.Get();
}

bool takesDynamicBitmaps()
{
    Terminal* terminal = GetCurrentTerminal();
    return CanResizeSymbols() && terminal && terminal->HasScalingOption();
}

bool isBitmapName(const std::string& oem)
{
    // "a.bmp" becomes "A.BMP", five characters, and passes; ".bmp" has just four and fails.
    const std::string name = upperCased(oem);
    return name.size() >= kShortestBitmapName && name.ends_with(kBitmapEnding);
}

} // namespace

DiaGrStaticSymbolGeneral::DiaGrStaticSymbolGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

DGrStaticSymbol* DiaGrStaticSymbolGeneral::object() const
{
    return GetSheet() ? dynamic_cast<DGrStaticSymbol*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrStaticSymbolGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    auto* label = PanelItem(new QLabel("&Symbol:", this), kSymbolLabelId);
    m_edit = PanelItem(new CZEVEditOem(this), kNameEditId);
    label->setBuddy(m_edit);
    m_select = PanelItem(new QPushButton("Sele&ct", this), kSelectId);
    m_preview = PanelItem(new SymbolPreview(this), SymbolPreview::kId);
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    m_dynamic = PanelItem(new QCheckBox("&Use dynamic bitmaps", this), kDynamicId);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(m_select, 0, 2);
    // The check boxes and the size boxes take the first two columns, the preview the third.
    grid->addWidget(m_dynamic, 1, 0, 1, 2);
    m_sizes.Create(this, *grid, 2);
    grid->addWidget(m_preview, 1, 2, 4, 1);
    grid->setRowStretch(5, 1);
    // Where picture files are possible the edit needs room for 12 characters even if symbol names
    // are shorter; otherwise the symbol limit alone applies.
    m_edit->setMaxLength(std::max(LongestSymbolName(), takesDynamicBitmaps() ? kLongestBitmapName : 0));

    // textEdited and clicked fire for the user's actions but not for setText or setChecked, so
    // refresh and synchronise can set the controls without starting these handlers.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { storeTypedName(); });
    connect(m_select, &QPushButton::clicked, this, [this] { OnCommand(kSelectSymbolCommand); });
    connect(m_dynamic, &QCheckBox::clicked, this, [this] { dynamicClicked(); });
    connect(m_sizes.ResizableBox(), &QCheckBox::clicked, this, [this] { resizableClicked(); });
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (const int32_t command = RunSymbolMenu(this, m_preview->mapToGlobal(at), !m_stored.empty()))
            OnCommand(command);
    });
}

void DiaGrStaticSymbolGeneral::synchronise()
{
    DGrStaticSymbol* copy = object();
    const bool scales = CanResizeSymbols();
    const bool dynamic = scales && isBitmapName(m_edit->GetText());
    m_dynamic->setChecked(dynamic);
    // A non-zero stored size in either direction means the symbol is scaled, and a picture file
    // counts as resizable even without one.
    m_sizes.SetResizable(scales && ((copy && (copy->GetStoredXSize() != 0 || copy->GetStoredYSize() != 0)) || dynamic));
}

void DiaGrStaticSymbolGeneral::enable()
{
    m_sizes.Enable(!m_dynamic->isChecked());
    m_dynamic->setEnabled(takesDynamicBitmaps());
}

void DiaGrStaticSymbolGeneral::refresh()
{
    DGrStaticSymbol* copy = object();
    m_stored = copy ? copy->Symbol().Get() : std::string();
    // The stored name goes in first because synchronise tests the edit's text for a picture file;
    // the shown name replaces it when that test fails.
    m_edit->SetText(m_stored);
    synchronise();
    if (!m_dynamic->isChecked())
        m_edit->SetText(ShownSymbolName(m_stored));
    enable();
    m_preview->SetName(OemToAnsi(m_stored));
}

void DiaGrStaticSymbolGeneral::OnPageInit()
{
    SetupItemControls();
    enable();
    if (DGrStaticSymbol* copy = object())
        m_sizes.Init(*copy);
    refresh();
}

void DiaGrStaticSymbolGeneral::storeTypedName()
{
    DGrStaticSymbol* copy = object();
    if (!copy)
        return;
    // The boxes are set first, since the dynamic box decides the stored form: an upper-cased file
    // name or the result of StoredSymbolName.
    synchronise();
    enable();
    const std::string typed = m_edit->GetText();
    m_stored = m_dynamic->isChecked() ? upperCased(typed) : StoredSymbolName(typed);
    copy->Symbol().SetText(m_stored);
    m_preview->SetName(OemToAnsi(m_stored));
}

void DiaGrStaticSymbolGeneral::dynamicClicked()
{
    DGrStaticSymbol* copy = object();
    const bool on = m_dynamic->isChecked();
    m_sizes.SetResizable(CanResizeSymbols() &&
                         ((copy && (copy->GetStoredXSize() != 0 || copy->GetStoredYSize() != 0)) || on));
    enable();
    // With the box on, "pump" becomes "PUMP.BMP"; with it off, "PUMP.BMP" becomes "PUMP". A name
    // without a dot is kept whole, because find then returns npos.
    std::string name = upperCased(m_edit->GetText());
    name = name.substr(0, name.find('.'));
    if (on)
        name += kBitmapEnding;
    m_edit->SetText(name);
    storeTypedName();
}

void DiaGrStaticSymbolGeneral::resizableClicked()
{
    enable();
    if (m_sizes.IsResizable())
        return;
    // A new object holding just the name supplies the size to show, so the scaled size in the
    // working copy plays no part.
    DGrStaticSymbol fresh;
    fresh.Symbol().SetText(m_stored);
    m_sizes.ShowSize(fresh.GetXSize(), fresh.GetYSize());
}

void DiaGrStaticSymbolGeneral::OnCommand(int32_t command)
{
    DGrStaticSymbol* copy = object();
    if (!copy)
        return;
    if (command == kClearSymbolCommand) {
        copy->Symbol().SetText("");
        refresh();
    } else if (command == kSelectSymbolCommand && PickSymbol(this, m_stored)) {
        copy->Symbol().SetText(m_stored);
        refresh();
        MarkPageModified(*this, true);
    }
}

bool DiaGrStaticSymbolGeneral::DoDataExchange(bool save)
{
    // Loading does nothing here and succeeds; saving is refused when the size boxes cannot be
    // read.
    return !save || m_sizes.Read();
}

void DiaGrStaticSymbolGeneral::OnPageLeave()
{
    // The sizes go first because refresh sets "Resizable" from the copy's stored size.
    ApplySizes();
    refresh();
}

void DiaGrStaticSymbolGeneral::ApplySizes()
{
    // A page whose controls were not created leaves the copy's stored size as it is.
    DGrStaticSymbol* copy = object();
    if (copy && HasControls())
        m_sizes.Apply(*copy);
}

} // namespace td
