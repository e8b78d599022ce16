/*
 * Edits the function keys of one DKeyContainer: a list with a row for each key number of m_ranges,
 * and a panel of controls for the selected row. Init sets up the columns, fills the list and
 * selects the start row. m_edited is the key the panel works on; ValidateKey reads the controls
 * into it, and onUpdate stores it once the host's check has passed. Updating and clearing both
 * send hints to the other views, rewrite the row, move to the next one and mark the document
 * modified.
 */
#include "ui/panels/FunctionKeyEditor.h"

#include "compiler/blocks/TOKey.h"
#include "core/ActiveDocumentSeam.h"
#include "compiler/blocks/TOQkey.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/blocks/DBlock.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DQkey.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "render/front/TerminalPainter.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "widgets/CJQListCtrl.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/DiaKeyField.h"
#include "ui/panels/FrontPainters.h"
#include "ui/panels/ListDialogSteps.h"
#include "ui/panels/KeySelectionRules.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

namespace td {

namespace {

constexpr int32_t kHintKeyRemovedFromViews = 18;
constexpr int32_t kHintKeyIntoViews = 19;
constexpr int32_t kHintKeyAdded = 23;
constexpr int32_t kHintKeyDeleted = 24;
constexpr int32_t kHintKeyChanged = 25;
constexpr int32_t kHintFront = 22;
// String ids of the headings in column order. Init loads one for each column width it receives, so
// there must never be more widths than entries here.
constexpr uint32_t kColumnTitles[] = {524, 525, 452, 578, 526};

// The key as a copy that still names its list as its parent, for the views to place it.
std::unique_ptr<DKey> copyOfStored(const DKey& stored, DKeyContainer& list)
{
    auto copy = std::make_unique<DKey>(stored);
    copy->SetParent(&list);
    return copy;
}

} // namespace

FunctionKeyEditor::FunctionKeyEditor(RowEditorHost& host, DKeyContainer* keys,
                                     std::vector<FunctionKeyRange> ranges, DBlock* block, DQkey* keyboard,
                                     QWidget* parent)
    : QWidget(parent), m_host(host), m_block(block), m_keys(keys), m_ranges(std::move(ranges)), m_keyboard(keyboard)
{
    m_support = ReadSupportedFunctions(m_edited);
    buildControls();
    if (!block && !keyboard)
        m_keyField->hide();
}

FunctionKeyEditor::~FunctionKeyEditor()
{
    // The combo boxes signal changes while the window part tears them down, when this
    // editor no longer exists to take them.
    for (QWidget* control : findChildren<QWidget*>())
        control->disconnect(this);
}

// The ranges lie one after another in the list. With ranges of 8 keys from 1 and 4 keys from 21,
// key 22 gives row 8 + 22 - 21 = 9. A key outside all ranges gives row 0.
int FunctionKeyEditor::RowOfKey(int32_t keyNo) const
{
    int row = 0;
    for (const FunctionKeyRange& range : m_ranges) {
        if (keyNo >= range.first && keyNo < range.first + range.count)
            return row + keyNo - range.first;
        row += range.count;
    }
    return 0;
}

bool FunctionKeyEditor::hasKeyFieldColumn() const
{
    // Callers rely on this check: once it is true they use the block, the terminal and its key
    // range without testing them again.
    Terminal* terminal = GetCurrentTerminal();
    return m_block && terminal && terminal->GetTOKeyField() && terminal->GetKeyFieldKeys();
}

int32_t FunctionKeyEditor::keyNoOfRow(int row) const
{
    // The number comes from the item's own data, since rows and key numbers drift apart where
    // ranges have gaps. A row without an item gives 1.
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toInt() : 1;
}

void FunctionKeyEditor::FillKeyList()
{
    // Painting is held back until all rows are rebuilt.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (const FunctionKeyRange& range : m_ranges) {
        for (int32_t n = range.first; n < range.first + range.count; ++n) {
            // The empty item has to be in the list first, because SetKeyRow finds it by its row.
            m_list->addTopLevelItem(new QTreeWidgetItem);
            DKey key;
            m_keys->GetKeyCopy(n, key);
            SetKeyRow(m_list->topLevelItemCount() - 1, key);
        }
    }
    m_list->setUpdatesEnabled(true);
}

void FunctionKeyEditor::SetKeyRow(int row, DKey& key)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (!item)
        return;
    const bool keyFields = hasKeyFieldColumn();
    Terminal* terminal = GetCurrentTerminal();
    const FunctionKeyRow texts = FormatFunctionKeyRow(key, keyFields ? &m_block->GetKeyField() : nullptr,
                                                      keyFields ? terminal->GetKeyFieldKeys() : nullptr);
    item->setText(0, FromAnsi(texts.key));
    item->setText(1, FromAnsi(texts.function));
    item->setText(2, FromAnsi(texts.value));
    item->setText(3, FromAnsi(texts.name));
    if (keyFields)
        item->setText(4, FromAnsi(texts.keyField));
    // keyNoOfRow reads this back, so key.no must be the number that belongs to the row; with
    // another one, updating or clearing the row would reach a different key.
    item->setData(0, Qt::UserRole, static_cast<int>(key.no.GetValue()));
}

void FunctionKeyEditor::GetKeyOfRow(int row, DKey& key)
{
    m_keys->GetKeyCopy(keyNoOfRow(row), key);
}

void FunctionKeyEditor::SelectRow(int row)
{
    m_list->SelectSingle(row);
}

int FunctionKeyEditor::GetSelectedRow() const
{
    return m_list->GetSingleSelection();
}

void FunctionKeyEditor::sendHint(int32_t hint, DBase* object)
{
    UpdateAllViewsOfActiveDoc(m_host.HintSender(), hint, object);
}

bool FunctionKeyEditor::dependentViewOpen() const
{
    return FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest);
}

void FunctionKeyEditor::onUpdate()
{
    const int row = GetSelectedRow();
    if (row < 0 || !m_host.CheckAndStoreRow())
        return;
    // Validate read the controls into the edited key and checked it: that key is stored.
    const int32_t keyNo = keyNoOfRow(row);
    // The old key is copied before StoreKey, because the hint for a deleted key needs an object
    // after the stored one may be gone.
    const DKey* before = m_keys->FindKey(keyNo);
    std::unique_ptr<DKey> previous = before ? copyOfStored(*before, *m_keys) : nullptr;
    m_keys->StoreKey(keyNo, m_edited);
    // The key is looked up again, as storing can leave none under this number. A key before and
    // after means changed, only after means added, only before means deleted; with neither, no
    // hint is sent.
    DKey* stored = m_keys->FindKey(keyNo);
    if (stored && stored->type.GetValue() == KeyFunction::IO && dependentViewOpen())
        sendHint(kHintKeyIntoViews, stored);
    if (stored)
        sendHint(previous ? kHintKeyChanged : kHintKeyAdded, stored);
    else if (previous)
        sendHint(kHintKeyDeleted, previous.get());
    // SetKeyRow takes a key it may alter, so it gets a copy and m_edited stays as stored.
    DKey shown(m_edited);
    SetKeyRow(row, shown);
    m_host.MarkRowModified(false);
    SelectNextRow(*m_list, row);
    m_changed = 1;
    SetActiveDocModified(true);
    OnSelectionChanged();
    m_update->setDefault(true);
}

void FunctionKeyEditor::onClear()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    // No is the preset answer, and anything but Yes leaves the key alone.
    if (GetUserPrompt().Ask(LoadResString(10061), LoadResString(11010), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    const int32_t keyNo = keyNoOfRow(row);
    if (DKey* stored = m_keys->FindKey(keyNo)) {
        // This hint goes out while the key is still in the list. The deletion hint follows the
        // removal and therefore carries a copy, as the stored pointer must not be used after
        // DeleteKey.
        if (stored->type.GetValue() == KeyFunction::IO && dependentViewOpen())
            sendHint(kHintKeyRemovedFromViews, stored);
        std::unique_ptr<DKey> copy = copyOfStored(*stored, *m_keys);
        m_keys->DeleteKey(keyNo);
        sendHint(kHintKeyDeleted, copy.get());
    }
    // Runs even when no key was stored under the number. The fresh key is built with the same
    // number, so the row keeps its place and its stored key number.
    const DKey fresh(keyNo);
    m_edited.Assign(fresh);
    SetKeyRow(row, m_edited);
    SelectNextRow(*m_list, row);
    m_changed = 1;
    m_host.MarkRowModified(false);
    bringBlockNameInStep();
    SetActiveDocModified(true);
    // The panel shows the key of the row now selected, never the cleared key under it.
    OnSelectionChanged();
}

void FunctionKeyEditor::onTextStrip()
{
    const int row = GetSelectedRow();
    // Without a selected row, a front or a strip for this key, strip stays null and nothing opens.
    TerminalPainter* painter = row < 0 ? nullptr : GetFrontPainter(m_keyboard);
    const TermObject* strip = painter ? painter->FindTextStripOfKey(keyNoOfRow(row)) : nullptr;
    if (!strip)
        return;
    CDiaTextStrip dialog(strip->number, m_keyboard, this);
    if (dialog.exec() == QDialog::Accepted)
        sendHint(kHintFront, nullptr);
}

void FunctionKeyEditor::onKeyField()
{
    if (!hasKeyFieldColumn())
        return;
    DiaKeyField dialog(m_block->GetKeyField(), static_cast<int32_t>(m_edited.no.GetValue()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only keys in the terminal's key field range can show changed label texts, so the other rows
    // are left as they are. hasKeyFieldColumn has already made sure that the terminal and the
    // range exist.
    const TFKey* range = GetCurrentTerminal()->GetKeyFieldKeys();
    m_list->setUpdatesEnabled(false);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const int32_t keyNo = keyNoOfRow(row);
        if (!IsKeyInRange(range, keyNo))
            continue;
        DKey key;
        // The row is rebuilt from the stored key and not from m_edited, so edits not yet stored
        // stay out of the list.
        m_keys->GetKeyCopy(keyNo, key);
        SetKeyRow(row, key);
    }
    m_list->setUpdatesEnabled(true);
}

void FunctionKeyEditor::onEditMacros()
{
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaMacro", this);
    // The macro list is filled again only after OK; a cancelled dialog leaves it unchanged.
    if (dialog && dialog->exec() == QDialog::Accepted)
        FillMacros();
}

bool FunctionKeyEditor::ValidateKey()
{
    // The controls are read before any check, so m_edited holds the new input even when the key is
    // then refused.
    ReadKey(m_edited);
    if (m_edited.type.GetValue() == KeyFunction::IO && !m_io.CheckAddress(true))
        return false;
    TOKey* converter = nullptr;
    // Keys of an expansion keyboard are checked by the converter of the keyboards, all others by
    // the terminal's own. If there is none, the key is accepted without the field checks.
    if (m_keyboard) {
        if (TOQkey* keyboards = GetTOQkeyForCurrentTerminal())
            converter = keyboards->GetTOKeyForCurrentTerminal();
    } else {
        converter = GetTOKeyForCurrentTerminal();
    }
    if (!converter)
        return true;
    DDataField* failing = nullptr;
    if (CheckValidationCode(converter->CheckAll(m_edited, &failing)))
        return true;
    // The user is taken to the control of the refused field.
    if (QWidget* control = controlOfField(failing))
        control->setFocus(Qt::OtherFocusReason);
    return false;
}

// Fields are told by their address inside m_edited, so a field of any other key object gives null
// and the focus stays where it is.
QWidget* FunctionKeyEditor::controlOfField(const DDataField* field) const
{
    if (!field)
        return nullptr;
    if (field == &m_edited.io)
        return m_address;
    if (field == &m_edited.ioEventType)
        return m_event;
    if (field == &m_edited.eventValue)
        return m_eventValue;
    if (field == &m_edited.blockNo)
        return m_blockNumber;
    if (field == &m_edited.securityLevel)
        return m_securityNumber;
    // The type has a control of its own only while the list of other functions is in use.
    if (field == &m_edited.type)
        return m_otherRadio->isChecked() ? static_cast<QWidget*>(m_otherList) : nullptr;
    if (field != &m_edited.value)
        return nullptr;
    // Several functions share the value field, so the checked radio button decides which control
    // shows it. With none of these checked there is no control to go to.
    if (m_incrementRadio->isChecked())
        return m_incrementValue;
    if (m_decrementRadio->isChecked())
        return m_decrementValue;
    if (m_setRadio->isChecked())
        return m_setValue;
    return m_macroRadio->isChecked() ? m_macroList : nullptr;
}

void FunctionKeyEditor::StoreSignal()
{
    // The signal controls are read only while the I/O function is chosen.
    if (m_ioRadio->isChecked())
        m_io.UpdateData(true);
}

// startRow is a row of the list and not a key number; RowOfKey turns one into the other.
void FunctionKeyEditor::Init(int startRow)
{
    const std::vector<int> widths = GetFunctionKeyColumnWidths(m_list->width(), hasKeyFieldColumn());
    QStringList titles;
    for (size_t i = 0; i < widths.size(); ++i)
        titles << FromAnsi(LoadResString(kColumnTitles[i]));
    m_list->setColumnCount(static_cast<int>(widths.size()));
    m_list->setHeaderLabels(titles);
    for (size_t i = 0; i < widths.size(); ++i)
        m_list->setColumnWidth(static_cast<int>(i), widths[i]);
    FillKeyList();
    SelectRow(startRow);
    // A start row outside the list has no item and is not scrolled to.
    if (QTreeWidgetItem* item = m_list->topLevelItem(startRow))
        m_list->scrollToItem(item);
    fillFunctionControls();
    // The mark is cleared after the controls are filled, so editing starts with an unmodified row;
    // OnSelectionChanged then brings the panel to the selected key.
    m_host.MarkRowModified(false);
    OnSelectionChanged();
    m_update->setDefault(true);
}

} // namespace td
