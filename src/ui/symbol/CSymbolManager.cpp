/*
 * Lists a project's symbols and edits the selected one through a separate copy. Selecting a row
 * fills the copy, the controls and the preview show it, and what the user changes goes into the
 * copy and marks the form modified until Update writes the differences to the stored symbol. The
 * rows hold plain DSymbol pointers, so a row has to go before its symbol does. The modified flag
 * drives the discard question, which is why methods that have settled the edits clear it before
 * they call LoadSelection. Update and Delete announce their changes to other views as hints, and
 * hints from elsewhere arrive in OnUpdate.
 */
#include "ui/symbol/CSymbolManager.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ActiveDocumentSeam.h"
#include "core/CharFilters.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/Dib.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/ControlFilters.h"
#include "ui/dialogs/CSymbolNameDlg.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"
#include "ui/symbol/DrawSymbolPreview.h"
#include "ui/symbol/SymbolFileImport.h"
#include "ui/symbol/SymbolListHints.h"
#include "widgets/CJQListCtrl.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kTitle = 10064;
constexpr uint32_t kNameHeading = 578;
constexpr uint32_t kSizeHeading = 588;
constexpr uint32_t kWarningCaption = 10101;
constexpr uint32_t kNoPreviousName = 10081;
constexpr uint32_t kOverwrite = 10066;
constexpr uint32_t kBackslashCaption = 582;
constexpr uint32_t kBackslash = 583;
constexpr uint32_t kDeleteQuestion = 10065;
constexpr uint32_t kDeleteCaption = 11010;
constexpr uint32_t kNamePrompt = 578;
constexpr uint32_t kExportCaption = 585;
constexpr uint32_t kNotUpdated = 586;
constexpr uint32_t kBitmapFilter = 10072;
constexpr uint32_t kSaveFailed = 61698;

constexpr int32_t kHintSymbolAdded = 5;
constexpr int32_t kHintSymbolChanged = 6;
constexpr int32_t kHintSymbolDeleted = 7;
constexpr int32_t kHintSymbolRenamed = 9;
constexpr int32_t kHintShowObject = 12;
constexpr int32_t kHintFonts = 30;

constexpr int kSymbolRole = Qt::UserRole;
const QSize kFormSize(470, 330);
// One width for each list column, in the order name, X, Y, size. buildControls loops over exactly
// four entries, so a new column needs a new width here.
constexpr int kColumnWidths[] = {180, 50, 50, 75};
constexpr int32_t kCreatedSize = 100;
constexpr uint32_t kCreatedColor = 15;
// Lies within the first 16 colours, so it is valid for either colour count.
constexpr uint32_t kEnabledMaskColor = 15;

// The row carries the symbol's address as an integer and does not own the symbol. A null item, or
// one without the data, gives null.
DSymbol* symbolOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<DSymbol*>(item->data(0, kSymbolRole).value<quintptr>()) : nullptr;
}

// Without a current terminal no name counts as built in.
bool isBuiltIn(const std::string& name)
{
    Terminal* terminal = GetCurrentTerminal();
    const BuiltInSymbol* builtIn = nullptr;
    return terminal && terminal->FindBuiltInSymbol(name.c_str(), builtIn);
}

// Falls back to 2 when there is no terminal or display, which makes OnCreate fill a new picture
// with colour 0.
int32_t displayColorCount()
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetColorCount() : 2;
}

} // namespace

// The preview frame: the edit copy's picture reduced to fit, on white.
class CSymbolManager::Preview : public QFrame {
public:
    // Keeps the manager and asks it for the edit copy at each paint. A stored pointer to the copy
    // would dangle, because takeIntoEditCopy can replace the whole object.
    Preview(const CSymbolManager& manager, QWidget* parent) : QFrame(parent), m_manager(manager)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QFrame::paintEvent opens its own: Qt allows
            // one active painter on a widget at a time.
            QPainter painter(this);
            const DSymbol& symbol = m_manager.GetEditCopy();
            PaintPicturePreview(symbol.GetDIB(), symbol.GetTransparentColor(), painter, size());
        }
        // The frame last: the white of the inside reaches its right and bottom lines.
        QFrame::paintEvent(event);
    }

private:
    const CSymbolManager& m_manager;
};

CSymbolManager::CSymbolManager() : CFormViewGeneral(kTemplate, kFormSize), m_editCopy(std::make_unique<DSymbol>())
{
    // The form marks itself dirty: only the edits it makes to the copy count.
    Flags() &= ~kTrackEdits;
    // The copy exists before any row is selected, so the preview and the handlers can rely on
    // m_editCopy being non-null.
    m_editCopy->InitSymbol();
    buildControls();
}

CSymbolManager::~CSymbolManager() = default;

void CSymbolManager::buildControls()
{
    QWidget* form = GetForm();
    auto* nameLabel = DialogItem(new QLabel(tr("Name:"), form), kIdNameLabel);
    nameLabel->setGeometry(8, 10, 50, 23);
    m_name = DialogItem(new CZEVEditOem(form), kIdName);
    m_name->setGeometry(60, 10, 260, 23);
    m_name->setToolTip(tr("The symbol's name"));
    nameLabel->setBuddy(m_name);
    auto* maskBox = DialogItem(new QGroupBox(tr("Transp. Color"), form), kIdMaskBox);
    maskBox->setGeometry(8, 40, 150, 56);
    m_enable = DialogItem(new QCheckBox(tr("Enable"), form), kIdEnable);
    m_enable->setGeometry(16, 62, 64, 23);
    m_enable->setToolTip(tr("Draw the pixels of the transparent colour see-through"));
    m_color = DialogItem(new CColorSelectButton(form), kIdColor);
    m_color->setText(tr("Color"));
    m_color->setGeometry(82, 62, 70, 23);
    m_color->setToolTip(tr("The transparent colour"));
    auto* colorsBox = DialogItem(new QGroupBox(tr("No. of Colors"), form), kIdColorsBox);
    colorsBox->setGeometry(166, 40, 154, 56);
    m_16 = DialogItem(new QRadioButton("16", form), kId16);
    m_16->setGeometry(176, 62, 60, 23);
    m_16->setToolTip(tr("The symbol uses the first 16 colours"));
    m_256 = DialogItem(new QRadioButton("256", form), kId256);
    m_256->setGeometry(240, 62, 70, 23);
    m_256->setToolTip(tr("The symbol uses 256 colours"));
    m_preview = DialogItem(new Preview(*this, form), kIdPreview);
    m_preview->setGeometry(8, 104, 312, 80);

    m_list = DialogItem(new CJQListCtrl(form), kIdList);
    m_list->setGeometry(8, 192, 360, 130);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({FromAnsi(LoadResString(kNameHeading)), "X", "Y", FromAnsi(LoadResString(kSizeHeading))});
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < 4; ++column)
        m_list->header()->resizeSection(column, kColumnWidths[column]);
    // Key presses go to the list while it has the focus; the filter lets the form see the Delete
    // key first.
    m_list->installEventFilter(this);

    const auto button = [form](const char* text, int32_t id, int y, const char* tip) {
        QPushButton* made = DialogItem(new QPushButton(tr(text), form), id);
        made->setGeometry(380, y, 82, 23);
        made->setToolTip(tr(tip));
        return made;
    };
    m_export = button("&Export", kIdExport, 10, "Write the symbol as a bitmap file");
    m_import = button("&Import", kIdImport, 38, "Read picture files as new symbols");
    m_update = button("&Update", kIdUpdate, 66, "Store the name, transparent colour and colours");
    m_update->setDefault(true);
    m_delete = button("&Delete", kIdDelete, 94, "Delete the symbol");
    m_create = button("&Create", kIdCreate, 122, "Make a new symbol and draw it");
    m_edit = button("Edi&t", kIdEdit, 150, "Draw the symbol in the symbol editor");
    m_duplicate = button("Du&plicate", kIdDuplicate, 178, "Copy the symbol under a new name");
    m_exit = button("E&xit", kIdExit, 299, "Close the symbol manager");

    setTabOrder(m_name, m_enable);
    setTabOrder(m_enable, m_color);
    setTabOrder(m_color, m_16);
    setTabOrder(m_16, m_256);
    setTabOrder(m_256, m_list);
    QWidget* previous = m_list;
    for (QWidget* next : {m_export, m_import, m_update, m_delete, m_create, m_edit, m_duplicate, m_exit}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(m_export, &QPushButton::clicked, this, &CSymbolManager::OnExport);
    connect(m_import, &QPushButton::clicked, this, &CSymbolManager::OnImport);
    connect(m_update, &QPushButton::clicked, this, &CSymbolManager::OnUpdateSymbol);
    connect(m_delete, &QPushButton::clicked, this, &CSymbolManager::OnDelete);
    connect(m_create, &QPushButton::clicked, this, &CSymbolManager::OnCreate);
    connect(m_edit, &QPushButton::clicked, this, &CSymbolManager::OnEdit);
    connect(m_duplicate, &QPushButton::clicked, this, &CSymbolManager::OnDuplicate);
    // The clicked signal, unlike toggled, is not sent by setChecked. ShowEditCopy can therefore
    // fill the check box and radio buttons without marking the form modified.
    connect(m_enable, &QCheckBox::clicked, this, &CSymbolManager::onEnable);
    connect(m_16, &QRadioButton::clicked, this, [this] { setColorCount(DSymbol::kColors16); });
    connect(m_256, &QRadioButton::clicked, this, [this] { setColorCount(DSymbol::kColors256); });
    connect(m_name, &QLineEdit::textEdited, this, &CSymbolManager::onNameEdited);
    // The list asks before it changes the selection. When QueryDiscard returns false the change is
    // refused, so the row and the edits on the form stay together.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !QueryDiscard(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CSymbolManager::LoadSelection);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        LoadSelection();
        if (GetSelectedSymbol())
            OnEdit();
    });
}

void CSymbolManager::Register()
{
    // The document's project is current while the constructor runs, so the edit copy made there is
    // initialised under it.
    RegisterViewFactory(kViewSymbolManager, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CSymbolManager;
    });
}

std::string CSymbolManager::GetViewTitle() const
{
    return LoadResString(kTitle);
}

void CSymbolManager::BeforeInitialUpdate()
{
    // The container can be null; the methods that use it test for that and then leave the library
    // alone.
    m_container = GetSymbolContainer();
    m_color->SetCommandId(kColorChosen);
}

void CSymbolManager::AfterInitialUpdate()
{
    refresh();
}

void CSymbolManager::SetupResizeLayout()
{
    for (QPushButton* button : {m_export, m_import, m_update, m_delete, m_create, m_edit, m_duplicate, m_exit})
        GetResizeManager().AddControl(button, 1, 0, 0, 0);
    GetResizeManager().AddControl(m_preview, 0, 1, 0, 0);
    GetResizeManager().AddControl(m_list, 0, 1, 0, 1);
}

QTreeView* CSymbolManager::GetListCtrl() const
{
    return m_list;
}

// Decides which of the two name fields the form shows, checks and writes. Reading and writing must
// both go through this choice, or an edit would land in the field that is not shown.
bool CSymbolManager::longNames() const
{
    return m_editCopy->longName.IsSupported();
}

// Sets the form up from the project, at the first display and again after a reload. It calls
// takeIntoEditCopy directly instead of LoadSelection, so edits still on the form are dropped
// without a question.
void CSymbolManager::refresh()
{
    CurrentProjectScope current(GetProject());
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    // The limit follows the kind of name on show. With no converter, or a limit of 0, the field
    // falls back to 32767 characters, the default maximum of a QLineEdit.
    const int32_t longest = !converter ? 0 : longNames() ? converter->GetMaxLongNameLength() : converter->GetMaxNameLength(false);
    m_name->setMaxLength(longest > 0 ? longest : 32767);
    const bool upper = converter && converter->IsNameCaseInsensitive() && !longNames();
    SubclassEditFilter(m_name, upper ? IsUpperNameChar : IsSymbolNameChar);
    // A reference to the shared request, so that setting it to null below really withdraws it. It
    // is withdrawn only once the symbol's row is selected; a request for a symbol that is not
    // listed stays pending.
    DBase*& request = GetViewSelections().SymbolManagerSelection;
    const DSymbol* wanted = dynamic_cast<DSymbol*>(request);
    rebuildList(wanted);
    if (wanted && GetSelectedSymbol() == wanted)
        request = nullptr;
    if (m_list->CountSelected() == 0 && m_list->CountItems() > 0)
        m_list->SelectSingle(0);
    takeIntoEditCopy(GetSelectedSymbol());
    ShowEditCopy();
}

void CSymbolManager::rebuildList(const DSymbol* select)
{
    m_list->clear();
    if (!m_container)
        return;
    std::vector<DSymbol*> symbols;
    for (int32_t index = 0; index < m_container->GetSymbolCount(); ++index)
        symbols.push_back(m_container->GetAt(index));
    // Names are compared as stored, before the conversion for display. The stable sort keeps
    // symbols with equal names in library order, so their rows do not swap between rebuilds.
    std::stable_sort(symbols.begin(), symbols.end(), [](const DSymbol* a, const DSymbol* b) {
        return a->GetDisplayName() < b->GetDisplayName();
    });
    for (DSymbol* symbol : symbols) {
        auto* item = new QTreeWidgetItem(
            QStringList{FromAnsi(OemToAnsi(symbol->GetDisplayName())), QString::number(symbol->xSize.GetValue()),
                        QString::number(symbol->ySize.GetValue()), QString::number(uint32_t(symbol->GetSize()))});
        item->setData(0, kSymbolRole, QVariant::fromValue(reinterpret_cast<quintptr>(symbol)));
        m_list->addTopLevelItem(item);
    }
    selectRow(rowOf(select));
}

// Compares addresses only and does not read the symbol. Null gives -1, because the loop then never
// starts.
int CSymbolManager::rowOf(const DSymbol* symbol) const
{
    for (int row = 0; symbol && row < m_list->CountItems(); ++row)
        if (symbolOf(m_list->topLevelItem(row)) == symbol)
            return row;
    return -1;
}

// A negative row means no row and skips the scrolling. It comes from rowOf when nothing matches,
// or from the callers' min() when the list has become empty.
void CSymbolManager::selectRow(int row)
{
    m_list->SelectSingle(row);
    if (row >= 0)
        m_list->scrollToItem(m_list->topLevelItem(row));
}

DSymbol* CSymbolManager::GetSelectedSymbol() const
{
    const int row = m_list->GetSingleSelection();
    return row >= 0 ? symbolOf(m_list->topLevelItem(row)) : nullptr;
}

void CSymbolManager::takeIntoEditCopy(const DSymbol* symbol)
{
    if (symbol) {
        m_editCopy->Assign(*symbol);
        return;
    }
    // A fresh object instead of a cleared one, so nothing of the previous symbol, such as its
    // picture or transparent colour, is left in the copy.
    m_editCopy = std::make_unique<DSymbol>();
    m_editCopy->InitSymbol();
}

// With no row selected the copy is emptied without a question; with one, the stored symbol
// replaces the copy only if QueryDiscard agrees. OnDelete, OnCreate and OnImport clear the
// modified flag beforehand so that the user is not asked about edits that no longer matter.
void CSymbolManager::LoadSelection()
{
    CurrentProjectScope current(GetProject());
    if (m_list->CountSelected() == 0)
        takeIntoEditCopy(nullptr);
    else if (QueryDiscard())
        takeIntoEditCopy(GetSelectedSymbol());
    ShowEditCopy();
}

void CSymbolManager::ShowEditCopy()
{
    CurrentProjectScope current(GetProject());
    const int32_t colors = m_editCopy->nbrOfColors.GetValue();
    m_16->setChecked(colors == DSymbol::kColors16);
    m_256->setChecked(colors == DSymbol::kColors256);
    m_preview->update();
    m_enable->setChecked(m_editCopy->maskColor.GetValue() != DSymbol::kNoMaskColor);
    m_color->SetColor(m_editCopy->maskColor);
    m_name->SetText(longNames() ? m_editCopy->longName.Get() : m_editCopy->name.Get());
    // Has to come before UpdateControlStates, which reads the flag: with a row selected, Update
    // then goes grey and Edit becomes available.
    SetModified(false);
    UpdateControlStates();
}

void CSymbolManager::UpdateControlStates()
{
    CurrentProjectScope current(GetProject());
    const bool maskSupported = m_editCopy->maskColor.IsSupported();
    m_enable->setEnabled(maskSupported);
    // The form keeps no member for this box and finds it by its item number. The result is used
    // unchecked, so buildControls must go on creating the box with kIdMaskBox.
    findChild<QGroupBox*>(QString::number(kIdMaskBox))->setEnabled(maskSupported);
    m_color->setEnabled(maskSupported && m_enable->isChecked());
    const bool colorsSupported = m_editCopy->nbrOfColors.IsSupported();
    m_16->setEnabled(colorsSupported);
    m_256->setEnabled(colorsSupported);
    const bool selected = GetSelectedSymbol() != nullptr;
    // Update and Edit exclude each other: the editor works on the stored symbol, so pending edits
    // have to be written back or dropped before the Edit button opens it.
    m_update->setEnabled(selected && IsModified());
    m_export->setEnabled(selected);
    m_delete->setEnabled(selected);
    m_duplicate->setEnabled(selected);
    m_edit->setEnabled(selected && !IsModified());
}

void CSymbolManager::onNameEdited()
{
    // Only what the user types counts; the program's own texts send no edit.
    SetModified(true);
    (longNames() ? static_cast<DString&>(m_editCopy->longName) : m_editCopy->name).SetText(m_name->GetText());
    UpdateControlStates();
}

// Ticking the box starts from kEnabledMaskColor, not from the colour used before. Example: a
// symbol with transparent colour 7 that is switched off and on again comes back with 15.
void CSymbolManager::onEnable()
{
    SetModified(true);
    m_editCopy->maskColor.SetValue(m_enable->isChecked() ? kEnabledMaskColor : DSymbol::kNoMaskColor);
    m_color->SetColor(m_editCopy->maskColor);
    m_preview->update();
    UpdateControlStates();
}

void CSymbolManager::setColorCount(int32_t nbrOfColors)
{
    CurrentProjectScope current(GetProject());
    // A click on the button that is already active changes nothing and must not mark the form
    // modified.
    if (m_editCopy->nbrOfColors.GetValue() == nbrOfColors)
        return;
    // A 16-colour symbol has the colours 0 to 15: a transparent colour above them goes.
    if (nbrOfColors == DSymbol::kColors16 && m_editCopy->maskColor.GetValue() >= 16 &&
        m_editCopy->maskColor.GetValue() != DSymbol::kNoMaskColor) {
        // Example: on the change from 256 to 16 colours a transparent colour of 200 is switched
        // off, while 7 stays. The box is unticked here as well, since UpdateControlStates reads it
        // to enable the colour button.
        m_enable->setChecked(false);
        m_editCopy->maskColor.SetValue(DSymbol::kNoMaskColor);
        m_color->SetColor(m_editCopy->maskColor);
    }
    SetModified(true);
    m_editCopy->SetColorCount(nbrOfColors);
    m_16->setChecked(nbrOfColors == DSymbol::kColors16);
    m_256->setChecked(nbrOfColors == DSymbol::kColors256);
    m_preview->update();
    UpdateControlStates();
}

bool CSymbolManager::HandlesCommand(uint32_t id, bool& enabled) const
{
    // The colour button reports a pick as a command, so the form has to claim its number here for
    // OnCommand to handle it. Everything else is left to the base class.
    if (id == kColorChosen) {
        enabled = true;
        return true;
    }
    return CFormViewGeneral::HandlesCommand(id, enabled);
}

void CSymbolManager::OnCommand(uint32_t id)
{
    if (id != kColorChosen) {
        CFormViewGeneral::OnCommand(id);
        return;
    }
    SetModified(true);
    m_editCopy->maskColor.SetValue(m_color->GetColor().GetValue());
    m_preview->update();
    UpdateControlStates();
}

void CSymbolManager::showWarning(uint32_t id)
{
    GetUserPrompt().ShowMessage(LoadResString(id), LoadResString(kWarningCaption), UserPrompt::Icon::Warning);
}

// Writes the form back in two steps, first the name and then the other fields, each with its own
// hint. A refused name stops both steps, but the list is still rebuilt and the form reloaded at
// the end.
void CSymbolManager::OnUpdateSymbol()
{
    CurrentProjectScope current(GetProject());
    SetModified(false);
    const int row = m_list->GetSingleSelection();
    if (row < 0)
        return;
    DSymbol* symbol = symbolOf(m_list->topLevelItem(row));
    // The row's pointer is looked up in the library before anything is read through it, as the
    // symbol may have left since the list was built.
    if (!symbol || !m_container || !m_container->Find(symbol)) {
        showWarning(kNoPreviousName);
        LoadSelection();
        return;
    }
    const std::string name = m_name->GetText();
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    bool refused = false;
    if (converter && converter->IsNameCaseInsensitive() && name.find('\\') != std::string::npos) {
        GetUserPrompt().ShowMessage(LoadResString(kBackslash), LoadResString(kBackslashCaption),
                                    UserPrompt::Icon::Warning);
        m_name->SetText(longNames() ? m_editCopy->longName.Get() : m_editCopy->name.Get());
        m_name->selectAll();
        refused = true;
    }
    // The cast gives both branches the type DString, so the reference binds to the symbol's own
    // field and SetText below changes the symbol itself.
    DString& shown = longNames() ? static_cast<DString&>(symbol->longName) : symbol->name;
    if (!refused && name != shown.Get()) {
        const DSymbol* other = longNames() ? m_container->FindSymbolByLongName(name) : m_container->FindSymbol(name);
        // Finding the symbol itself is no clash; only another symbol or a built-in one of that
        // name refuses the change. The copy is then reset from the stored symbol, which drops the
        // other edits too.
        if ((other && other != symbol) || isBuiltIn(name)) {
            showWarning(kOverwrite);
            m_editCopy->Assign(*symbol);
            ShowEditCopy();
            refused = true;
        } else {
            // The hint goes out on both sides of the change: first while the symbol still has its
            // old name, then once it has the new one.
            UpdateAllViewsOfActiveDoc(this, kHintSymbolRenamed, symbol);
            // The stored symbol and the copy both take the name, so it makes no difference in the
            // comparison below. A pure rename thus sends no kHintSymbolChanged.
            shown.SetText(name);
            (longNames() ? static_cast<DString&>(m_editCopy->longName) : m_editCopy->name).SetText(name);
            UpdateAllViewsOfActiveDoc(this, kHintSymbolRenamed, symbol);
            SetActiveDocModified(true);
        }
    }
    if (!refused && !symbol->IsEqualTo(*m_editCopy)) {
        symbol->Assign(*m_editCopy);
        UpdateAllViewsOfActiveDoc(this, kHintSymbolChanged, symbol);
        SetActiveDocModified(true);
    }
    rebuildList(symbol);
    // After a refusal this drops what was typed; after a successful update the two are already
    // equal.
    m_editCopy->Assign(*symbol);
    LoadSelection();
}

void CSymbolManager::OnDelete()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DSymbol* symbol = GetSelectedSymbol();
    if (!symbol || !m_container)
        return;
    if (GetUserPrompt().Ask(LoadResString(kDeleteQuestion), LoadResString(kDeleteCaption), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    // The order matters: other views hear of the deletion while the symbol is still in the
    // library, then its row goes, and only then does the container remove it.
    UpdateAllViewsOfActiveDoc(this, kHintSymbolDeleted, symbol);
    delete m_list->takeTopLevelItem(row);
    m_container->Remove(symbol);
    // The following symbol moves into the freed row and is selected. Examples: deleting row 4 of
    // rows 0 to 4 gives min(4, 3) = 3, the new last row; deleting the only row gives min(0, -1) =
    // -1, no row.
    selectRow(std::min(row, m_list->CountItems() - 1));
    SetActiveDocModified(true);
    SetModified(false);
    LoadSelection();
}

void CSymbolManager::OnCreate()
{
    CurrentProjectScope current(GetProject());
    if (!m_container)
        return;
    CSymbolNameDlg dialog(LoadResString(kBackslashCaption), LoadResString(kNamePrompt) + ":", {}, this);
    if (dialog.exec() != 1)
        return;
    // The new symbol starts from the edit copy (its colour count and transparent colour),
    // made apart so that Cancel above leaves the copy's picture alone.
    DSymbol made(*m_editCopy);
    if (!made.AllocBitmap(kCreatedSize, kCreatedSize))
        return;
    // The typed name goes unchanged into the long name where that is supported, while the short
    // name takes the unique form.
    const std::string unique = made.MakeUniqueName(dialog.GetName());
    if (made.longName.IsSupported())
        made.longName.SetText(dialog.GetName());
    made.name.SetText(unique);
    DibFill(*made.GetDIB(), displayColorCount() > 2 ? kCreatedColor : 0);
    // The library needs an object on the heap that it can keep, so the local one is copied. The
    // plain pointer is taken before release() hands the object over and stays usable for the list
    // and the editor.
    auto added = std::make_unique<DSymbol>(made);
    DSymbol* symbol = added.get();
    m_container->AddTail(added.release());
    SetActiveDocModified(true);
    rebuildList(symbol);
    // Colour edits pending on the form have gone into the new symbol through the copy; the symbol
    // selected before keeps its stored state, so there is nothing to ask about.
    SetModified(false);
    LoadSelection();
    OpenSymbolEditor(*symbol, true);
}

void CSymbolManager::OnDuplicate()
{
    CurrentProjectScope current(GetProject());
    DSymbol* selected = GetSelectedSymbol();
    if (!selected || !m_container)
        return;
    CSymbolNameDlg dialog(LoadResString(kBackslashCaption), LoadResString(kNamePrompt) + ":", {}, this);
    if (dialog.exec() != 1)
        return;
    // Copies the stored symbol, not the edit copy, so unlike in OnCreate, edits not yet updated
    // are not carried over.
    auto copy = std::make_unique<DSymbol>(*selected);
    if (copy->longName.IsSupported())
        copy->longName.SetText(dialog.GetName());
    copy->name.SetText(copy->MakeUniqueName(dialog.GetName()));
    DSymbol* symbol = copy.get();
    // The editor opens before the copy joins the library; its row shows once it is saved.
    OpenSymbolEditor(*symbol, true);
    m_container->AddTail(copy.release());
    SetActiveDocModified(true);
}

void CSymbolManager::OnEdit()
{
    DSymbol* symbol = GetSelectedSymbol();
    // A symbol with no width or no height has no picture to draw on, and nothing opens.
    if (symbol && symbol->xSize.GetValue() != 0 && symbol->ySize.GetValue() != 0)
        OpenSymbolEditor(*symbol, false);
}

void CSymbolManager::OnExport()
{
    CurrentProjectScope current(GetProject());
    DSymbol* symbol = GetSelectedSymbol();
    if (!symbol)
        return;
    // The file is written from the stored symbol. If the form differs from it the user is asked
    // first, and Yes exports the symbol without the pending edits.
    if (!symbol->IsEqualTo(*m_editCopy) &&
        GetUserPrompt().Ask(LoadResString(kNotUpdated), LoadResString(kExportCaption), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Question, UserPrompt::Answer::Yes) != UserPrompt::Answer::Yes)
        return;
    const std::string name = OemToAnsi(longNames() ? symbol->longName.Get() : symbol->name.Get());
    CKDFileDialog dialog(false, "bmp", name + ".bmp",
                         CKDFileDialog::OverwritePrompt | CKDFileDialog::HideReadOnly | CKDFileDialog::PathMustExist,
                         this);
    bool first = true;
    for (const auto& [description, pattern] : CKDFileDialog::SplitFilterText(LoadResString(kBitmapFilter))) {
        dialog.AddFilter(description, pattern, first);
        first = false;
    }
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // Any result but kDibSaveDone counts as a failure and is shown with the path.
    if (DibSaveFile(symbol->GetDIB(), dialog.GetPathName()) != kDibSaveDone)
        GetUserPrompt().ShowMessage(LoadResString(kSaveFailed) + "\n" + dialog.GetPathName(),
                                    LoadResString(kExportCaption), UserPrompt::Icon::Warning);
}

void CSymbolManager::OnImport()
{
    CurrentProjectScope current(GetProject());
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter() + ";;All Files (*)", this});
    if (!import.Run(this))
        return;
    // The list is read anew from the library, and the symbol that sorts first is selected, whether
    // or not it was just imported.
    rebuildList(nullptr);
    if (m_list->CountItems() > 0)
        m_list->SelectSingle(0);
    SetModified(false);
    LoadSelection();
}

// Brings the form in line with changes made elsewhere. The object may be null or something other
// than a symbol; the cast then gives null, and the cases that need a symbol do nothing.
void CSymbolManager::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    (void)sender;
    CurrentProjectScope current(GetProject());
    auto* symbol = dynamic_cast<DSymbol*>(object);
    switch (hint) {
    case kHintSymbolAdded:
    case kHintSymbolChanged:
        // A symbol outside this library is ignored. Otherwise its row is selected and the copy is
        // overwritten without a question, even if another symbol was being edited.
        if (symbol && m_container && m_container->Find(symbol)) {
            rebuildList(symbol);
            m_editCopy->Assign(*symbol);
            ShowEditCopy();
        }
        break;
    case kHintSymbolDeleted:
        if (const int row = rowOf(symbol); row >= 0) {
            // Has to be read before the row is removed, since that changes the selection. If
            // another symbol was selected, the form and its edits are left as they are.
            const bool wasSelected = GetSelectedSymbol() == symbol;
            delete m_list->takeTopLevelItem(row);
            if (wasSelected) {
                selectRow(std::min(row, m_list->CountItems() - 1));
                SetModified(false);
                LoadSelection();
            }
        }
        break;
    case kHintSymbolList:
        // The selected symbol is fetched before rebuildList clears the rows. Only the list is
        // renewed; the copy and any edits on the form stay.
        rebuildList(GetSelectedSymbol());
        break;
    case kHintShowObject:
        // Another window asks to show the symbol: unsaved edits of the form are given up only
        // when the user agrees; No keeps the row and the edits.
        if (const int row = rowOf(symbol); row >= 0) {
            const bool shown = row == m_list->GetSingleSelection();
            if (!shown && !QueryDiscard())
                break;
            selectRow(row);
            DBase*& request = GetViewSelections().SymbolManagerSelection;
            // Another symbol may have been requested meanwhile; only a request for this one is now
            // fulfilled and withdrawn.
            if (request == object)
                request = nullptr;
            if (shown)
                UpdateControlStates();
            else
                LoadSelection();
        }
        break;
    case kHintProjectReloaded:
        refresh();
        break;
    case kHintFonts: m_name->RefreshFont(); break;
    default: break;
    }
}

bool CSymbolManager::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the list's own handling. OnDelete checks for a selected
    // symbol itself, so the key does nothing when no row is selected.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDelete();
        return true;
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

} // namespace td
