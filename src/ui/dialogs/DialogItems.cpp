/*
 * Runs every item operation of a window over records that the window's describe callback fills on
 * demand; nothing is cached between calls. One record is reused within a loop and cleared before
 * each description, so no binding of the previous item leaks into the next. Data moves in two
 * stages: ExchangeControls() between controls and variables, and LoadItems() and the store
 * functions between variables and fields. A save therefore has to bring the controls into the
 * variables before it stores. The free functions at the end handle text limits, focus and the
 * validation message.
 */
#include "ui/dialogs/DialogItems.h"

#include "core/MessageBoxes.h"
#include "core/Validation.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/LanguageProject.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kValidationErrorCaption = 14112;
constexpr uint32_t kUndefinedValidationError = 14113;

// The text limit a number variable gives its control.
int32_t limitOfVariable(FieldBinding::VariableKind kind)
{
    using VK = FieldBinding::VariableKind;
    // 0, the answer for other kinds, makes SetControlTextLimit leave the control alone.
    switch (kind) {
    case VK::Int:
        return 6;
    case VK::UInt:
        return 5;
    case VK::Long:
        return 10;
    case VK::ULong:
        return 11;
    case VK::Float:
        return 20;
    case VK::Double:
        return 25;
    default:
        return 0;
    }
}

// 0 means that there is no library entry to share: the record is of another kind, has no field, or
// its text has no entry. The kind is tested first because the static_cast below relies on it.
uint32_t libraryIndex(const FieldBinding& record)
{
    if (record.GetFieldKind() != FieldBinding::FieldKind::MultiLangString || !record.GetField())
        return 0;
    return static_cast<DMultiLangString*>(record.GetField())->GetValue().GetLibraryIndex();
}

} // namespace

// On success the record is left filled with the matching item, which is how the callers get their
// result. The loop has no upper bound of its own and relies on the callback answering false at
// some number.
bool DialogItems::find(const std::function<bool(const FieldBinding&)>& match, FieldBinding& record) const
{
    for (int n = 0;; ++n) {
        record.Clear();
        if (!m_describe(n, record))
            return false;
        if (match(record))
            return true;
    }
}

bool DialogItems::FindByControl(const QWidget* control, FieldBinding& record) const
{
    return find([control](const FieldBinding& item) { return item.GetControl() == control; }, record);
}

bool DialogItems::FindByVariable(const void* variable, FieldBinding& record) const
{
    return find([variable](const FieldBinding& item) { return item.GetVariable() == variable; }, record);
}

bool DialogItems::FindByField(const DDataField* field, FieldBinding& record) const
{
    return find([field](const FieldBinding& item) { return item.GetField() == field; }, record);
}

bool DialogItems::AreEnabledItemsValid(FieldBinding& record) const
{
    // Searches for a failing item and negates the result: an item found means the check failed.
    // Items without a control or with a disabled one are passed over, and Validate() is not run
    // for them.
    return !find(
        [this](const FieldBinding& item) {
            return inScope(item) && item.GetControl() && item.GetControl()->isEnabled() && !item.Validate();
        },
        record);
}

bool DialogItems::AreItemsValid(FieldBinding& record) const
{
    return !find([this](const FieldBinding& item) { return inScope(item) && !item.Validate(); }, record);
}

void DialogItems::StoreItems() const
{
    FieldBinding record;
    for (int n = 0; m_describe(n, record); ++n, record.Clear()) {
        if (inScope(record))
            record.Store(true);
    }
}

void DialogItems::SetupItemControls() const
{
    FieldBinding record;
    for (int n = 0; m_describe(n, record); ++n, record.Clear()) {
        if (!inScope(record))
            continue;
        // The general limit goes first, so that the record's own set-up runs on a control that
        // already has it.
        SetControlTextLimit(record.GetControl(), limitOfVariable(record.GetVariableKind()));
        record.SetupControl();
    }
}

void DialogItems::StoreChangedItems() const
{
    // Works in two passes: all comparisons are finished before the first store, so no store can
    // influence which items count as changed. Only the numbers are kept and each item is described
    // again, so the callback must give the same item for a number in both passes.
    std::vector<int> changed;
    FieldBinding record;
    for (int n = 0; m_describe(n, record); ++n, record.Clear()) {
        if (inScope(record) && record.Exchange(FieldBinding::kCompare))
            changed.push_back(n);
    }
    for (const int n : changed) {
        record.Clear();
        m_describe(n, record);
        record.Store(!IsDuplicate(n, record));
    }
}

void DialogItems::LoadItems() const
{
    FieldBinding record;
    for (int n = 0; m_describe(n, record); ++n, record.Clear()) {
        if (inScope(record))
            record.Exchange(FieldBinding::kLoad);
    }
}

bool DialogItems::IsDuplicate(int n, const FieldBinding& record) const
{
    // Shared entries count only in a multi-language project that shows texts and not indexes; in
    // any other case no item is a duplicate.
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project || !project->IsMultiLanguageOn() || project->GetLangTool().IsIndexDisplayOn())
        return false;
    const uint32_t index = libraryIndex(record);
    if (index == 0)
        return false;
    FieldBinding other;
    // Looks at all items, also those outside the scope, since an entry may be shared with an item
    // of another page. If items 2 and 5 both show entry 40, each is a duplicate of the other; m !=
    // n keeps an item from matching itself.
    for (int m = 0; m_describe(m, other); ++m, other.Clear()) {
        if (m != n && libraryIndex(other) == index)
            return true;
    }
    return false;
}

bool DialogItems::ExchangeControls(bool save) const
{
    FieldBinding record;
    for (int n = 0; m_describe(n, record); ++n, record.Clear()) {
        // Stops at the first failure without undoing anything: the items before it have already
        // been moved, those after it have not.
        if (inScope(record) && !record.ExchangeControl(save))
            return false;
    }
    return true;
}

void SetControlTextLimit(QWidget* control, int32_t limit)
{
    if (limit <= 0)
        return;
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    // A combo box that is not editable leaves edit null, so no limit is set, just as for a null
    // control or one of another type.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    // A longer text the control already shows (a project file may hold one) stays whole:
    // cut here, OK would store the cut text unasked; whole, the dialog's check refuses it.
    if (edit)
        edit->setMaxLength(std::max<int>(limit, static_cast<int>(edit->text().size())));
}

void ShowWholeText(QLineEdit* edit, const QString& text)
{
    // The limit has to grow before setText, which would otherwise cut the text. It is only ever
    // raised: with limit 5 a text of 8 characters makes it 8, while a text of 3 leaves it at 5.
    if (edit->maxLength() < text.size())
        edit->setMaxLength(static_cast<int>(text.size()));
    edit->setText(text);
}

void FocusWithSelection(QWidget* control)
{
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void ShowValidationError()
{
    // The general message appears only when ShowValidationMessage() answers false, so the user
    // sees one message and not two.
    if (!ShowValidationMessage())
        ShowWarningBoxRes(kUndefinedValidationError, kValidationErrorCaption);
}

} // namespace td
