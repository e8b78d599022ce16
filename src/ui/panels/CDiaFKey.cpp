#include "ui/panels/CDiaFKey.h"

#include "compiler/blocks/TOKey.h"
#include "core/ActiveDocumentSeam.h"
#include "compiler/blocks/TOQkey.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/blocks/DBlock.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DQkey.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "render/front/TerminalPainter.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/controls/CJQListCtrl.h"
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

int32_t FKeyDialogStartRow = 0;

namespace {

constexpr const char* kProfileSection = "Position";
constexpr const char* kPlaceEntry = "LocalFunctionKey";
constexpr const char* kWidthsEntry = "LocalFunctionKey_ListCtrl";
constexpr int32_t kHintBlock = 2;
constexpr int32_t kHintKeyRemovedFromViews = 18;
constexpr int32_t kHintKeyIntoViews = 19;
constexpr int32_t kHintKeyAdded = 23;
constexpr int32_t kHintKeyDeleted = 24;
constexpr int32_t kHintKeyChanged = 25;
constexpr int32_t kHintFront = 22;
constexpr uint32_t kColumnTitles[] = {524, 525, 452, 578, 526};

// The key as a copy that still names its list as its parent, for the views to place it.
std::unique_ptr<DKey> copyOfStored(const DKey& stored, DKeyContainer& list)
{
    auto copy = std::make_unique<DKey>(stored);
    copy->SetParent(&list);
    return copy;
}

} // namespace

CDiaFKey::CDiaFKey(DBlock* block, DQkey* keyboard, QWidget* parent)
    : CDiaGeneral(parent), m_block(block), m_keyboard(keyboard)
{
    if (keyboard) {
        m_keys = &keyboard->GetKeys();
        m_firstKeyNo = 1;
        m_keyCount = static_cast<int32_t>(keyboard->numFKeys.GetValue());
    } else if (block) {
        m_keys = &block->GetKeyContainer();
        Terminal* terminal = GetCurrentTerminal();
        if (const TFKey* range = terminal ? terminal->GetKeyboardKeys() : nullptr) {
            m_firstKeyNo = range->GetFirstKeyNo();
            m_keyCount = range->GetKeyCount();
        }
    }
    m_support = ReadSupportedFunctions(m_edited);
    buildControls();
}

CDiaFKey::~CDiaFKey()
{
    // The combo boxes signal changes while the window part tears them down, when this
    // dialog no longer exists to take them.
    for (QWidget* control : findChildren<QWidget*>())
        control->disconnect(this);
}

bool CDiaFKey::hasKeyFieldColumn() const
{
    Terminal* terminal = GetCurrentTerminal();
    return m_block && terminal && terminal->GetTOKeyField() && terminal->GetKeyFieldKeys();
}

int32_t CDiaFKey::keyNoOfRow(int row) const
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toInt() : 1;
}

void CDiaFKey::FillKeyList()
{
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (int32_t n = m_firstKeyNo; n < m_firstKeyNo + m_keyCount; ++n) {
        m_list->addTopLevelItem(new QTreeWidgetItem);
        DKey key;
        m_keys->GetKeyCopy(n, key);
        SetKeyRow(m_list->topLevelItemCount() - 1, key);
    }
    m_list->setUpdatesEnabled(true);
}

void CDiaFKey::SetKeyRow(int row, DKey& key)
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
    item->setData(0, Qt::UserRole, static_cast<int>(key.no.GetValue()));
}

void CDiaFKey::GetKeyOfRow(int row, DKey& key)
{
    m_keys->GetKeyCopy(keyNoOfRow(row), key);
}

void CDiaFKey::SelectRow(int row)
{
    m_list->SelectSingle(row);
}

int CDiaFKey::GetSelectedRow() const
{
    return m_list->GetSingleSelection();
}

bool CDiaFKey::ConfirmDiscardChanges()
{
    return ConfirmDiscardTypedChanges(*this);
}

void CDiaFKey::sendHint(int32_t hint, DBase* object)
{
    UpdateAllViewsOfActiveDoc(nullptr, hint, object);
}

bool CDiaFKey::dependentViewOpen() const
{
    return FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest);
}

void CDiaFKey::onUpdate()
{
    const int row = GetSelectedRow();
    if (row < 0 || !ValidateAndStore())
        return;
    // Validate read the controls into the edited key and checked it: that key is stored.
    const int32_t keyNo = keyNoOfRow(row);
    const DKey* before = m_keys->FindKey(keyNo);
    std::unique_ptr<DKey> previous = before ? copyOfStored(*before, *m_keys) : nullptr;
    m_keys->StoreKey(keyNo, m_edited);
    DKey* stored = m_keys->FindKey(keyNo);
    if (stored && stored->type.GetValue() == KeyFunction::IO && dependentViewOpen())
        sendHint(kHintKeyIntoViews, stored);
    if (stored)
        sendHint(previous ? kHintKeyChanged : kHintKeyAdded, stored);
    else if (previous)
        sendHint(kHintKeyDeleted, previous.get());
    DKey shown(m_edited);
    SetKeyRow(row, shown);
    SetModifiedTitleMark(this, false);
    SelectNextRow(*m_list, row);
    m_changed = 1;
    SetActiveDocModified(true);
    OnSelectionChanged();
    m_update->setDefault(true);
}

void CDiaFKey::onClear()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    if (GetUserPrompt().Ask(LoadResString(10061), LoadResString(11010), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    const int32_t keyNo = keyNoOfRow(row);
    if (DKey* stored = m_keys->FindKey(keyNo)) {
        if (stored->type.GetValue() == KeyFunction::IO && dependentViewOpen())
            sendHint(kHintKeyRemovedFromViews, stored);
        std::unique_ptr<DKey> copy = copyOfStored(*stored, *m_keys);
        m_keys->DeleteKey(keyNo);
        sendHint(kHintKeyDeleted, copy.get());
    }
    const DKey fresh(keyNo);
    m_edited.Assign(fresh);
    SetKeyRow(row, m_edited);
    SelectNextRow(*m_list, row);
    m_changed = 1;
    SetModifiedTitleMark(this, false);
    ConfirmDiscardChanges();
    bringBlockNameInStep();
    SetActiveDocModified(true);
}

void CDiaFKey::onTextStrip()
{
    const int row = GetSelectedRow();
    TerminalPainter* painter = row < 0 ? nullptr : GetFrontPainter(m_keyboard);
    const TermObject* strip = painter ? painter->FindTextStripOfKey(keyNoOfRow(row)) : nullptr;
    if (!strip)
        return;
    CDiaTextStrip dialog(strip->number, m_keyboard, this);
    if (dialog.exec() == QDialog::Accepted)
        sendHint(kHintFront, nullptr);
}

void CDiaFKey::onKeyField()
{
    if (!hasKeyFieldColumn())
        return;
    DiaKeyField dialog(m_block->GetKeyField(), static_cast<int32_t>(m_edited.no.GetValue()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TFKey* range = GetCurrentTerminal()->GetKeyFieldKeys();
    m_list->setUpdatesEnabled(false);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const int32_t keyNo = keyNoOfRow(row);
        if (!IsKeyInRange(range, keyNo))
            continue;
        DKey key;
        m_keys->GetKeyCopy(keyNo, key);
        SetKeyRow(row, key);
    }
    m_list->setUpdatesEnabled(true);
}

void CDiaFKey::onEditMacros()
{
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaMacro", this);
    if (dialog && dialog->exec() == QDialog::Accepted)
        FillMacros();
}

bool CDiaFKey::Validate()
{
    ReadKey(m_edited);
    if (m_edited.type.GetValue() == KeyFunction::IO && !m_io.CheckAddress(true))
        return false;
    TOKey* converter = nullptr;
    if (m_keyboard) {
        if (TOQkey* keyboards = GetTOQkeyForCurrentTerminal())
            converter = keyboards->GetTOKeyForCurrentTerminal();
    } else {
        converter = GetTOKeyForCurrentTerminal();
    }
    if (!converter)
        return true;
    DDataField* failing = nullptr;
    return CheckValidationCode(converter->CheckAll(m_edited, &failing));
}

void CDiaFKey::StoreToProject()
{
    if (m_ioRadio->isChecked())
        m_io.UpdateData(true);
}

bool CDiaFKey::OnInitDialog()
{
    const bool result = CDiaGeneral::OnInitDialog();
    if (m_keyboard) {
        std::string name;
        m_keyboard->GetTypeDisplayName(name);
        setWindowTitle(FromAnsi(name + "-" + LoadResString(17144)));
    } else {
        setWindowTitle(FromAnsi(LoadResString(21213)));
    }
    applyProfile();
    return result;
}

void CDiaFKey::applyProfile()
{
    SettingsStore& settings = SettingsStore::Instance();
    if (const std::optional<WindowPlace> place = ParseWindowPlace(settings.GetProfileString(kProfileSection, kPlaceEntry, "")))
        setGeometry(QRect(QPoint(place->left, place->top), QPoint(place->right - 1, place->bottom - 1)));
    const std::vector<int> widths = ParseColumnWidths(settings.GetProfileString(kProfileSection, kWidthsEntry, ""));
    for (size_t i = 0; i < widths.size() && static_cast<int>(i) < m_list->columnCount(); ++i)
        m_list->setColumnWidth(static_cast<int>(i), widths[i]);
}

void CDiaFKey::saveProfile()
{
    SettingsStore& settings = SettingsStore::Instance();
    const QRect frame = geometry();
    settings.WriteProfileString(kProfileSection, kPlaceEntry,
                                FormatWindowPlace({frame.top(), frame.left(), frame.top() + frame.height(),
                                                   frame.left() + frame.width()}));
    std::vector<int> widths;
    for (int i = 0; i < m_list->columnCount(); ++i)
        widths.push_back(m_list->columnWidth(i));
    settings.WriteProfileString(kProfileSection, kWidthsEntry, FormatColumnWidths(widths));
}

void CDiaFKey::OnCancel()
{
    if (ConfirmDiscardChanges())
        CDiaGeneral::OnCancel();
}

void CDiaFKey::done(int result)
{
    saveProfile();
    if (m_block)
        sendHint(kHintBlock, m_block);
    CDiaGeneral::done(result);
}

void CDiaFKey::OnInitItems()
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
    SelectRow(FKeyDialogStartRow);
    if (QTreeWidgetItem* item = m_list->topLevelItem(FKeyDialogStartRow))
        m_list->scrollToItem(item);
    FKeyDialogStartRow = 0;
    fillFunctionControls();
    SetModifiedTitleMark(this, false);
    OnSelectionChanged();
    m_update->setDefault(true);
}

} // namespace td
