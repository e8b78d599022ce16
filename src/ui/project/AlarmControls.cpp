/*
 * Fills the alarm group and info block combos from the current project and carries the choices
 * between combos and alarm. Project texts are converted on the way into a combo and back out of it
 * where the control needs it, so texts are compared with both sides in the same form.
 * StoreAlarmGroup relies on the order and the item data that FillAlarmGroupCombo has given the
 * entries, so the fill must come first.
 */
#include "ui/project/AlarmControls.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "project/DProject.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>

namespace td {

namespace {

// An 8-bit project text as the combo shows it, and back.
std::string shown(const QWidget& combo, const std::string& oem)
{
    return ControlNeedsOemConversion(&combo) ? OemToAnsi(oem) : oem;
}

std::string stored(const QWidget& combo, const std::string& text)
{
    return ControlNeedsOemConversion(&combo) ? AnsiToOem(text) : text;
}

// Calls each block but block 0 in order until visit answers true.
template <typename Visit>
void forEachNumberedBlock(Visit visit)
{
    DBlockContainer* blocks = GetBlockContainer();
    DContainer::Position position;
    for (DBase* object = blocks ? blocks->GetFirst(position) : nullptr; object; object = blocks->GetNext(position)) {
        auto* block = static_cast<DBlock*>(object);
        if (block->GetNo() != 0 && visit(*block))
            return;
    }
}

} // namespace

void FillAlarmGroupCombo(CUniComboBox& combo, bool unicode)
{
    combo.clear();
    combo.SetUnicodeMode(unicode);
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    DContainer::Position at;
    for (DBase* child = groups ? groups->GetFirst(at) : nullptr; child; child = groups->GetNext(at)) {
        auto* group = static_cast<DAlarmGroup*>(child);
        // No group may be skipped or moved: StoreAlarmGroup takes an entry's index for the group's
        // place in the container.
        const int index = unicode ? combo.AddStringW(group->groupName.GetWideText())
                                  : combo.AddString(shown(combo, group->groupName.GetCurrentText()));
        combo.setItemData(index, group->groupName.GetValue().GetLibraryIndex());
    }
    // A Qt combo can select its first entry by itself while it is filled; this takes the selection
    // back.
    combo.setCurrentIndex(-1);
}

void SelectAlarmGroup(CUniComboBox& combo, const DAlarm& alarm, bool unicode)
{
    if (unicode) {
        combo.setCurrentIndex(combo.FindStringW(-1, alarm.groupName.GetWideText()));
        return;
    }
    const std::string name = shown(combo, alarm.groupName.GetCurrentText());
    int found = -1;
    // The first entry with the name wins; without one, found stays -1 and nothing is selected.
    for (int i = 0; i < combo.count() && found < 0; ++i) {
        if (combo.GetItemText(i) == name)
            found = i;
    }
    combo.setCurrentIndex(found);
}

void StoreAlarmGroup(const CUniComboBox& combo, DAlarm& alarm)
{
    const int index = combo.currentIndex();
    DProject* project = GetCurrentProject();
    if (project && project->IsMultiLanguageOn()) {
        // 0 stands for no selection as well as for a group whose name has no library index.
        const uint32_t text = index < 0 ? 0 : combo.itemData(index).toUInt();
        DAlarmGroupContainer* groups = GetAlarmGroupContainer();
        if (DAlarmGroup* group = text == 0 && groups ? groups->GetGroupAt(index) : nullptr) {
            // A group whose name is a text of its own has no library index to share: the
            // alarm takes its wording, as a text of its own too.
            OwnTextsScope own;
            alarm.groupName.SetLibraryIndex(0);
            alarm.groupName.AssignFrom(group->groupName, true);
            return;
        }
        alarm.groupName.SetLibraryIndex(text);
        return;
    }
    const std::string text = index < 0 ? std::string() : combo.GetItemText(index);
    // The entry's text is in the combo's form and goes back into the project's code page first.
    alarm.groupName.SetTextString(stored(combo, text), true);
}

void FillInfoBlockCombos(QComboBox& numbers, QComboBox& names)
{
    numbers.clear();
    names.clear();
    numbers.addItem(QString());
    forEachNumberedBlock([&](DBlock& block) {
        numbers.addItem(QString::number(block.GetNo()));
        // Blocks without a title are left out, so the rows of the two combos do not correspond:
        // with blocks 1 "A", 2 untitled and 3 "C", "C" is row 1 among the names but 3 is row 3
        // among the numbers. The combos are therefore matched by text, not by index.
        if (const std::string& title = block.name.Get(); !title.empty())
            names.addItem(FromAnsi(shown(names, title)));
        return false;
    });
    MatchInfoBlockName(numbers, names);
}

void MatchInfoBlockName(const QComboBox& numbers, QComboBox& names)
{
    DBlockContainer* blocks = GetBlockContainer();
    const std::optional<int32_t> number = ParseInt32Strict(ToAnsi(numbers.currentText()));
    // Text that is no number, or the number 0, finds no block, and the name combo is left without
    // a selection.
    DBlock* block = blocks && number && *number != 0 ? blocks->FindBlock(*number) : nullptr;
    // An untitled block has no entry, so findText answers -1 for it too.
    names.setCurrentIndex(block ? names.findText(FromAnsi(shown(names, block->name.Get())), Qt::MatchExactly) : -1);
}

void TakeInfoBlockOfName(QComboBox& numbers, const QComboBox& names)
{
    // Converted once to the stored form, so that the block titles can be compared as they are.
    const std::string title = stored(names, ToAnsi(names.currentText()));
    forEachNumberedBlock([&](DBlock& block) {
        if (block.name.Get() != title)
            return false;
        // Needs an editable combo, as setEditText has no effect on others. Without a matching
        // block the number stays unchanged.
        numbers.setEditText(QString::number(block.GetNo()));
        return true;
    });
}

} // namespace td
