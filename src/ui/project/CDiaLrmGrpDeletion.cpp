/*
 * Settles what happens to the alarms and alarm banners that carry the name of a group being
 * deleted or renamed. Three constructors fill one shared layout, and m_wide, fixed there, decides
 * whether the 8-bit or the wide names are used throughout. Move reads the target, looks for a
 * group of that name and rewrites the matching references through moveReferences; Delete removes
 * the matching alarms. When the target is a group the caller has yet to add, Move only sets
 * m_intoAddedGroup, and the caller finishes the work later with MoveReferencesInto on the same
 * dialog object.
 */
#include "ui/project/CDiaLrmGrpDeletion.h"

#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace td {

namespace {

constexpr uint32_t kBlankField = 17429;
constexpr uint32_t kErrorCaption = 10104;
constexpr int32_t kHintAlarms = 17;

// An 8-bit name as the control shows it.
QString shownName(const QWidget* control, const std::string& oem)
{
    // The stored name is in the OEM code page; it is converted only for a control that asks for
    // it.
    return FromAnsi(ControlNeedsOemConversion(control) ? OemToAnsi(oem) : oem);
}

} // namespace

// Only the pair of names that matches m_wide is filled; the other pair stays empty and must not be
// read.
CDiaLrmGrpDeletion::CDiaLrmGrpDeletion(const std::string& oldName, const std::string& newName, QWidget* parent)
    : QDialog(parent), m_wide(false), m_oldName(oldName), m_newName(newName)
{
    buildControls();
}

CDiaLrmGrpDeletion::CDiaLrmGrpDeletion(const std::u16string& oldName, const std::u16string& newName, QWidget* parent)
    : QDialog(parent), m_wide(true), m_oldWide(oldName), m_newWide(newName)
{
    buildControls();
}

CDiaLrmGrpDeletion::CDiaLrmGrpDeletion(QWidget* parent) : QDialog(parent), m_wide(false)
{
    buildControls();
}

void CDiaLrmGrpDeletion::buildControls()
{
    setWindowTitle(tr("Deleting or replacing an Alarmgroup"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(DialogItem(new QLabel(tr("Alarmgroup to be deleted/updated:")), kOldLabel), 0, 0);
    m_oldEdit = DialogItem(new CUniCodeEdit, kOldName);
    m_oldEdit->setReadOnly(true);
    grid->addWidget(m_oldEdit, 0, 1);
    m_newLabel = DialogItem(new QLabel(tr("New alarmgroup name:")), kNewLabel);
    grid->addWidget(m_newLabel, 1, 0);
    m_newEdit = DialogItem(new CUniCodeEdit, kNewName);
    m_newEdit->setReadOnly(true);
    grid->addWidget(m_newEdit, 1, 1);
    grid->addWidget(DialogItem(new QLabel(tr("Select an alarmgroup to move the referencing alarms \n"
                                             " and alarmbanners into, or delete them.")),
                               kTargetLabel),
                    2, 0, 1, 2);
    m_target = DialogItem(new CUniComboBox, kTarget);
    MakeEditable(*m_target);
    grid->addWidget(m_target, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* text, int32_t id, QStyle::StandardPixmap picture,
                                        const char* tip) {
        auto* made = DialogItem(new QPushButton(style()->standardIcon(picture), tr(text)), id);
        made->setToolTip(tr(tip));
        // In a QDialog push buttons are auto-default, so Enter in the target field could otherwise
        // click one of them and start a move or a deletion.
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    QPushButton* move = button("Move", kMove, QStyle::SP_ArrowRight, "Give the alarms and banners the chosen group");
    QPushButton* remove = button("Delete", kDelete, QStyle::SP_TrashIcon, "Delete the group's alarms");
    QPushButton* cancel = button("Cancel", kCancel, QStyle::SP_DialogCancelButton, "Change nothing");
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(move, &QPushButton::clicked, this, &CDiaLrmGrpDeletion::OnMove);
    connect(remove, &QPushButton::clicked, this, &CDiaLrmGrpDeletion::OnDelete);
    // The button ends with 2, while Escape goes through QDialog::reject and ends with 0. A caller
    // should therefore test for kResultDone and not for kResultCancel.
    connect(cancel, &QPushButton::clicked, this, [this] { done(kResultCancel); });

    m_oldEdit->SetUnicodeMode(m_wide);
    m_newEdit->SetUnicodeMode(m_wide);
    m_target->SetUnicodeMode(m_wide);
    if (m_wide) {
        m_oldEdit->SetText(m_oldWide);
        m_newEdit->SetText(m_newWide);
    } else {
        m_oldEdit->setText(shownName(m_oldEdit, m_oldName));
        m_newEdit->setText(shownName(m_newEdit, m_newName));
    }
    fillTargets();
    m_target->setFocus(Qt::OtherFocusReason);
}

// Offers the names of the project's other groups. A new name that is not empty is what marks a
// renaming; it is then added as well and preselected.
void CDiaLrmGrpDeletion::fillTargets()
{
    if (DAlarmGroupContainer* groups = GetAlarmGroupContainer()) {
        DContainer::Position at;
        for (DBase* child = groups->GetFirst(at); child; child = groups->GetNext(at)) {
            const DMultiLangString& name = static_cast<DAlarmGroup*>(child)->groupName;
            // The group that goes is no target.
            if (namesOldGroup(name))
                continue;
            if (m_wide)
                m_target->AddStringW(WideTextOf(name));
            else
                m_target->AddString(OemToAnsi(name.GetCurrentText()));
        }
    }
    const bool renaming = m_wide ? !m_newWide.empty() : !m_newName.empty();
    if (renaming) {
        const int index = m_wide ? m_target->AddStringW(m_newWide) : m_target->AddString(OemToAnsi(m_newName));
        // The index comes from the add call, so the selection does not rely on the new name being
        // the last item.
        m_target->setCurrentIndex(index);
    } else {
        // A plain deletion starts with no target, so that Move is refused until the user chooses
        // or types one.
        m_target->setCurrentIndex(-1);
        m_newLabel->setEnabled(false);
        m_newEdit->setEnabled(false);
    }
}

// Compares the text of the current language exactly, upper and lower case being different. It
// decides both which references are moved or deleted and which group is left out of the targets.
bool CDiaLrmGrpDeletion::namesOldGroup(const DMultiLangString& name) const
{
    return m_wide ? WideTextOf(name) == m_oldWide : name.GetCurrentText() == m_oldName;
}

bool CDiaLrmGrpDeletion::readTarget(std::string& target, std::u16string& wideTarget) const
{
    if (m_wide) {
        // Typing in an editable combo box can leave the index on the item chosen before. If
        // "Pumps" is chosen and then edited to "Pumps2", the index still points at "Pumps"; the
        // texts differ, so the typed one is taken.
        const int index = m_target->currentIndex();
        // A chosen item holds its wide text; a typed one is the edit's text.
        wideTarget = index >= 0 && m_target->currentText() == m_target->itemText(index)
                         ? m_target->GetItemTextW(index)
                         : m_target->currentText().toStdU16String();
        return !wideTarget.empty();
    }
    target = ToAnsi(m_target->currentText());
    if (target.empty())
        return false;
    // Brings the text back to the code page of the stored names, so that it can be compared with
    // them.
    if (ControlNeedsOemConversion(m_target))
        target = AnsiToOem(target);
    return true;
}

void CDiaLrmGrpDeletion::OnMove()
{
    std::string target;
    std::u16string wideTarget;
    if (!readTarget(target, wideTarget)) {
        GetUserPrompt().ShowMessage(LoadResString(kBlankField), LoadResString(kErrorCaption), UserPrompt::Icon::Error);
        m_target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A reference moved into a group shares that group's name, so that it names the group
    // in every language. A name no group has yet (the name a renamed group is about to
    // get) is written into the reference's text in the current language only, as the
    // renamed group's name will be; the other languages keep their wording.
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    // In 8-bit mode the upper-case form serves both for the search and as the text written when no
    // group is found. A wide target is used as it was entered.
    const std::string upperTarget = m_wide ? std::string() : UpperOemText(target);
    DAlarmGroup* group = !groups ? nullptr : m_wide ? groups->FindGroupWide(wideTarget) : groups->FindGroup(upperTarget);
    // Written into the references' texts, the name of a group yet to be added would reach
    // the current language only, and the group that goes, sharing those texts, with it.
    m_intoAddedGroup =
        !group && m_newNameAdded && (m_wide ? wideTarget == m_newWide : upperTarget == UpperOemText(m_newName));
    // Ends with the same result as a finished move although no reference has changed, so the
    // caller has to ask MovesIntoAddedGroup.
    if (m_intoAddedGroup) {
        done(kResultDone);
        return;
    }
    moveReferences([&](DMultiLangString& name) {
        if (group)
            name.AssignFrom(group->groupName, true);
        else if (m_wide)
            name.SetWideText(wideTarget, true);
        else
            name.SetTextString(upperTarget, true);
    });
    done(kResultDone);
}

// The references are found by the old name, so they must still carry it when this is called, and
// the group must already have its final name.
void CDiaLrmGrpDeletion::MoveReferencesInto(DAlarmGroup& group)
{
    moveReferences([&group](DMultiLangString& name) { name.AssignFrom(group.groupName, true); });
}

// The callback alters only the name inside each object and must not add or remove alarms, because
// the container is being walked by position meanwhile.
void CDiaLrmGrpDeletion::moveReferences(const std::function<void(DMultiLangString&)>& rename)
{
    if (DAlarmContainer* alarms = GetAlarmContainer()) {
        DContainer::Position at;
        for (DBase* child = alarms->GetFirst(at); child; child = alarms->GetNext(at)) {
            if (DMultiLangString& name = static_cast<DAlarm*>(child)->groupName; namesOldGroup(name))
                rename(name);
        }
    }
    UpdateAllViewsOfActiveDoc(nullptr, kHintAlarms, nullptr);
    for (DGrAlarmBanner* banner : CollectAlarmBanners(GetBlockContainer())) {
        if (namesOldGroup(banner->groupName))
            rename(banner->groupName);
    }
}

void CDiaLrmGrpDeletion::OnDelete()
{
    if (DAlarmContainer* alarms = GetAlarmContainer()) {
        // Runs from the end because a removal moves the later alarms down by one. With matches at
        // 1 and 2, removing 2 and then 1 gets both; going upwards, the second would slip to 1 and
        // be passed over.
        for (int32_t index = alarms->GetCount() - 1; index >= 0; --index) {
            if (DAlarm* alarm = alarms->GetAlarmAt(index); alarm && namesOldGroup(alarm->groupName))
                alarms->RemoveAlarmAt(index);
        }
    }
    UpdateAllViewsOfActiveDoc(nullptr, kHintAlarms, nullptr);
    done(kResultDone);
}

} // namespace td
