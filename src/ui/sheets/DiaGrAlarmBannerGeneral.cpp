/*
 * Runs the General page of the alarm banner along two paths. Plain values such as the check boxes,
 * the positions and the colour go through kRows, which binds their controls to fields of the
 * working copy. The index register and the alarm group have no row: OnPageInit fills their boxes
 * from the copy, and StoreIndexAndGroup writes them back when the page is validated or left.
 * m_groupUnlisted links the two ends, so that a group name missing from the box is not
 * overwritten.
 */
#include "ui/sheets/DiaGrAlarmBannerGeneral.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/TextModes.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "terminal/TFunction.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/sheets/PlacementBindings.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <string>

namespace td {

namespace {

using Page = DiaGrAlarmBannerGeneral;
using Object = DGrAlarmBanner;

// Makes one plain function per check box for use as a row. The box is looked up by id at each
// call, since the page's pointers are null until CreateControls has run.
template <auto Field, auto Variable, auto Box>
void bindCheck(FieldBinding& record, Page& page, Object& copy)
{
    BindCheckBox(record, &page, copy.*Field, page.*Variable, page.CheckBox(Box));
}

} // namespace

// A row's place is its item number, from 0 for the symbol to 10 for the sort order. The
// initializer of a static member is in class scope, which lets the lambdas reach the page's
// private controls.
const std::array<BindingRow<Page, Object>, 11> DiaGrAlarmBannerGeneral::kRows = {
    bindCheck<&Object::showSymbol, &Page::showSymbol, kSymbolId>,
    bindCheck<&Object::showDate, &Page::showDate, kDateId>,
    bindCheck<&Object::showTime, &Page::showTime, kTimeId>,
    bindCheck<&Object::showDayOfWeek, &Page::showDayOfWeek, kDayOfWeekId>,
    [](FieldBinding& record, Page& page, Object& copy) {
        BindScaledNumber(record, &page, copy.positions, page.positions, page.m_positions, page.m_positionsLabel);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindScaledNumber(record, &page, copy.listLineNo, page.listLineNo, page.m_listLine, page.m_listLineLabel);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindColorButton(record, &page, copy.bgColor, page.bgColor, page.m_bgColor);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindBorderGroup(record, &page, copy.frame, page.frame, page.m_border[0], Page::kBorderIds);
    },
    bindCheck<&Object::showActiveOnly, &Page::showActiveOnly, kActiveOnlyId>,
    bindCheck<&Object::showRepeatCount, &Page::showRepeatCount, kRepeatCountId>,
    // The page enables it after the set-up: it follows "Show A&ctive alarms only".
    bindCheck<&Object::sortDescending, &Page::sortDescending, kSortDescendingId>,
};

DiaGrAlarmBannerGeneral::DiaGrAlarmBannerGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

// Null without a sheet or when the sheet edits another type of object, so callers have to test the
// result.
DGrAlarmBanner* DiaGrAlarmBannerGeneral::copy() const
{
    return GetSheet() ? dynamic_cast<DGrAlarmBanner*>(GetSheet()->GetEditedObject()) : nullptr;
}

QCheckBox* DiaGrAlarmBannerGeneral::CheckBox(int32_t id) const
{
    switch (id) {
    case kDayOfWeekId: return m_dayOfWeek;
    case kDateId: return m_date;
    case kTimeId: return m_time;
    case kSymbolId: return m_symbol;
    case kActiveOnlyId: return m_activeOnly;
    case kRepeatCountId: return m_repeatCount;
    case kSortDescendingId: return m_sortDescending;
    default: return nullptr;
    }
}

void DiaGrAlarmBannerGeneral::CreateControls()
{
    auto* layout = new QGridLayout(this);
    int row = 0;
    // The label and its edit share a grid row: row moves on with the second addWidget, not the
    // first.
    const auto addEdit = [&](QLabel*& label, QLineEdit*& edit, const char* text, int32_t labelId, int32_t editId) {
        label = DialogItem(new QLabel(text, this), labelId);
        edit = DialogItem(new QLineEdit(this), editId);
        label->setBuddy(edit);
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row++, 1);
    };
    addEdit(m_listLineLabel, m_listLine, "&List line number:", kListLineLabelId, kListLineEditId);
    m_index = DialogItem(new QComboBox(this), kIndexComboId);
    MakeEditable(*m_index);
    layout->addWidget(m_index, row++, 1);
    addEdit(m_positionsLabel, m_positions, "&Positions:", kPositionsLabelId, kPositionsEditId);
    m_groupLabel = DialogItem(new QLabel("Alarm &group:", this), kGroupLabelId);
    m_group = DialogItem(new CUniComboBox(this), kGroupComboId);
    m_groupLabel->setBuddy(m_group);
    // Both signals are needed: activated also comes when the user picks the entry already shown,
    // currentIndexChanged also when the selection moves without a pick from the list.
    connect(m_group, &QComboBox::activated, this, [this] { m_groupUnlisted = false; });
    connect(m_group, &QComboBox::currentIndexChanged, this, [this] { m_groupUnlisted = false; });
    layout->addWidget(m_groupLabel, row, 0);
    layout->addWidget(m_group, row++, 1);
    const auto addCheck = [&](const char* text, int32_t id) {
        auto* box = DialogItem(new QCheckBox(text, this), id);
        layout->addWidget(box, row++, 0, 1, 2);
        return box;
    };
    m_dayOfWeek = addCheck("Show Day of the &week", kDayOfWeekId);
    m_date = addCheck("Show &Date", kDateId);
    m_time = addCheck("Show &Time", kTimeId);
    m_symbol = addCheck("Show S&ymbol", kSymbolId);
    m_activeOnly = addCheck("Show A&ctive alarms only", kActiveOnlyId);
    connect(m_activeOnly, &QCheckBox::clicked, this, [this] { enableChecks(); });
    m_repeatCount = addCheck("Show R&epeat count", kRepeatCountId);
    m_sortDescending = addCheck("Sort descending", kSortDescendingId);
    auto* border = CreateBorderGroup(this, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border, kBorderIds);
    layout->addWidget(border, row++, 0, 1, 2);
    m_bgColor = DialogItem(new CColorSelectButton(this), kBgColorId);
    m_bgColor->setText("BG");
    layout->addWidget(m_bgColor, row++, 0);
    layout->setRowStretch(row, 1);
}

void DiaGrAlarmBannerGeneral::OnPageInit()
{
    SetupItemControls();
    if (DGrAlarmBanner* banner = copy()) {
        fillIndexCombo(*banner);
        fillGroupCombo(*banner);
    }
    // Has to follow the set-up and be called by hand, because clicked is not emitted when code
    // sets the check.
    enableChecks();
}

void DiaGrAlarmBannerGeneral::fillIndexCombo(DGrAlarmBanner& banner)
{
    m_index->clear();
    Terminal* terminal = GetCurrentTerminal();
    TIndexFunction* function = terminal ? terminal->GetIndexFunction() : nullptr;
    if (!function || !function->IsPresent() || function->GetCount() <= 0)
        return;
    // The blank entry takes position 0, so a position equals its register number. With 3 registers
    // the box holds the blank, I1, I2 and I3 and count() is 4: value 3 selects I3, value 7 falls
    // back to the blank.
    m_index->addItem(QString());
    for (int32_t n = 1; n <= function->GetCount(); ++n)
        m_index->addItem(QStringLiteral("I%1").arg(n));
    const int32_t value = static_cast<int32_t>(banner.index.GetValue());
    m_index->setCurrentIndex(value > 0 && value < m_index->count() ? value : 0);
}

void DiaGrAlarmBannerGeneral::fillGroupCombo(DGrAlarmBanner& banner)
{
    m_group->clear();
    const bool supported = banner.groupName.IsSupported();
    m_group->setEnabled(supported);
    m_groupLabel->setEnabled(supported);
    if (!supported)
        return;
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    // Comes before the listing, so that a group it adds is in the box as well.
    if (groups)
        groups->CreateDefaultGroup();
    const bool unicode = m_group->IsUnicodeMode();
    const std::string all = LoadResString(kAllGroupsText);
    const std::u16string allWide(all.begin(), all.end());
    if (unicode)
        m_group->AddStringW(allWide);
    else
        m_group->AddString(all);
    // The 0 marks all groups; StoreIndexAndGroup turns it into an empty name.
    m_group->setItemData(0, 0u);
    // The names are OEM; a box that does not show the terminal's characters lists them in ANSI.
    const bool convert = ControlNeedsOemConversion(m_group);
    const std::string current = banner.groupName.GetCurrentText();
    const std::u16string currentWide = banner.groupName.GetWideText();
    // -1 means not found yet. A name equal to the text for all groups settles on entry 0, and the
    // loop then adds its entries without changing the selection.
    int selected = (unicode ? currentWide == allWide : current == all) ? 0 : -1;
    for (int32_t i = 0; groups && i < groups->GetCount(); ++i) {
        DAlarmGroup* group = groups->GetGroupAt(i);
        if (!group)
            continue;
        DFGroupName& name = group->groupName;
        const int item = unicode ? m_group->AddStringW(name.GetWideText())
                                 : m_group->AddString(convert ? OemToAnsi(name.GetCurrentText()) : name.GetCurrentText());
        // Stored under item, not i, because the first entry and skipped null groups shift the
        // positions. StoreIndexAndGroup writes this number while multi-language texts are on.
        m_group->setItemData(item, name.GetValue().GetLibraryIndex());
        const bool same = unicode ? !currentWide.empty() && name.GetWideText() == currentWide
                                  : !current.empty() && name.GetCurrentText() == current;
        // The first of several groups with the same name wins.
        if (same && selected < 0)
            selected = item;
    }
    // An empty name is "ALL"; a name that no entry shows leaves the box without a selection
    // and stays until the user chooses an entry.
    const bool empty = banner.groupName.GetStoredText().empty();
    // Needed for -1 too, because a combo box selects its first entry by itself when items are
    // added to an empty list.
    m_group->setCurrentIndex(selected >= 0 ? selected : empty ? 0 : -1);
    // Set last: filling the box and setCurrentIndex can emit currentIndexChanged, whose handler
    // resets the flag.
    m_groupUnlisted = selected < 0 && !empty;
}

void DiaGrAlarmBannerGeneral::enableChecks()
{
    DGrAlarmBanner* banner = copy();
    if (!banner)
        return;
    m_activeOnly->setEnabled(banner->showActiveOnly.IsSupported());
    m_repeatCount->setEnabled(banner->showRepeatCount.IsSupported());
    // Reads the check on screen, not the copy's value, so a click takes effect at once.
    m_sortDescending->setEnabled(m_activeOnly->isChecked() && banner->sortDescending.IsSupported());
}

void DiaGrAlarmBannerGeneral::StoreIndexAndGroup()
{
    DGrAlarmBanner* banner = copy();
    if (!banner || !HasControls())
        return;
    // An empty box has index -1, which is stored as 0, the same as the blank entry.
    banner->index.SetValue(static_cast<uint32_t>(std::max(m_index->currentIndex(), 0)));
    if (!banner->groupName.IsSupported() || m_groupUnlisted)
        return;
    const int item = m_group->currentIndex();
    if (IsMultiLanguageTextOn()) {
        // Library number 12 is stored as "@12"; no selection or number 0 gives an empty name.
        const uint32_t number = item < 0 ? 0 : m_group->itemData(item).toUInt();
        banner->groupName.SetStoredText(number == 0 ? std::string() : "@" + std::to_string(number));
        return;
    }
    if (item <= 0) {
        banner->groupName.SetText("");
    } else if (m_group->IsUnicodeMode()) {
        banner->groupName.SetWideText(m_group->GetItemTextW(item), true);
    } else {
        const std::string shown = m_group->GetItemText(item);
        // Reverses the conversion made by fillGroupCombo, so that the field gets OEM text again.
        banner->groupName.SetText(ControlNeedsOemConversion(m_group) ? AnsiToOem(shown) : shown);
    }
}

bool DiaGrAlarmBannerGeneral::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrAlarmBanner* banner = copy();
    // A page whose controls were not made has nothing to check or store, so it passes.
    if (!banner || !HasControls())
        return true;
    const int selected = std::max(m_index->currentIndex(), 0);
    // The field checks the number as text, "3" for I3. A failure returns before
    // StoreIndexAndGroup, so neither the index nor the group reaches the copy from here.
    if (!banner->index.IsValidText(std::to_string(selected))) {
        result.SetFailingControl(m_index);
        return false;
    }
    StoreIndexAndGroup();
    return true;
}

} // namespace td
