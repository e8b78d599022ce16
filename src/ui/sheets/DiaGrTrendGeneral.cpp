/*
 * Builds the trend's main page and adapts it to the terminal each time it is initialised. A table
 * of Y values drives both the creation of paired real and whole-number edits and the later choice
 * of which edit of each pair is visible. The three signal groups connect entries held by reference
 * with fields of the sheet's working copy. Validation runs in two stages, the signals first and
 * then the uniqueness of the name, and stops at the first failure.
 */
#include "ui/sheets/DiaGrTrendGeneral.h"

#include "core/Validation.h"
#include "objects/graphics/DGrTrend.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ControlFilters.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/PageValidationResult.h"
#include "ui/sheets/DiaGrTrend.h"
#include "ui/sheets/PageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

// The code reported when the name is already taken.
constexpr int32_t kNotUnique = 1058;

// A Y value: its label, and its real and whole-number edits.
struct YValue {
    int32_t label;
    const char* caption;
    int32_t real;
    int32_t integer;
};

// The order here is the order of the rows in the "Y axis" box. CreateControls walks the table with
// a fixed count of four, so a new entry needs that count raised, while OnPageInit follows the
// table's own length.
constexpr YValue kYValues[] = {
    {DiaGrTrendGeneral::kYMinLabelId, "&Minimum value:", DiaGrTrendGeneral::kRealYMinId,
     DiaGrTrendGeneral::kIntegerYMinId},
    {DiaGrTrendGeneral::kYMaxLabelId, "Ma&ximum value:", DiaGrTrendGeneral::kRealYMaxId,
     DiaGrTrendGeneral::kIntegerYMaxId},
    {DiaGrTrendGeneral::kYDivLabelId, "&Division:", DiaGrTrendGeneral::kRealYDivId,
     DiaGrTrendGeneral::kIntegerYDivId},
    {DiaGrTrendGeneral::kYTicLabelId, "Ti&cks:", DiaGrTrendGeneral::kRealYTicId, DiaGrTrendGeneral::kIntegerYTicId},
};

// A labelled edit of the page.
struct Labelled {
    int32_t label;
    const char* caption;
    int32_t edit;
};

// The label and edit pointers are dropped after creation; the page reaches these controls again
// through their ids.
void addLabelled(QWidget* parent, QGridLayout& grid, int row, const Labelled& item)
{
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    CreateLabelledEdit(parent, grid, row, item.caption, item.label, item.edit, label, edit);
}

} // namespace

// The edited object and the three entries are kept by reference and must outlive the page.
DiaGrTrendGeneral::DiaGrTrendGeneral(uint32_t captionId, const DBase& edited, IOAddressEntry& enable,
                                     IOAddressEntry& sampleFull, IOAddressEntry& erase)
    : CPropertyPageGeneral(captionId), m_edited(edited), m_enableEntry(enable), m_sampleFullEntry(sampleFull),
      m_eraseEntry(erase)
{
}

// Null outside a sheet, or when the sheet's object is not a trend.
DGrTrend* DiaGrTrendGeneral::object() const
{
    return GetSheet() ? dynamic_cast<DGrTrend*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrTrendGeneral::CreateControls()
{
    auto* layout = new QGridLayout(this);

    // The four labelled edits take rows 0 to 3. Each signal group after them is given two rows,
    // hence the starts at 4, 6 and 8; a row inserted above must move all three.
    auto* sampling = new QGridLayout;
    addLabelled(this, *sampling, 0, {kNameLabelId, "&Name:", kNameId});
    addLabelled(this, *sampling, 1, {161, "&Sample interval:", kSampleIntervalId});
    addLabelled(this, *sampling, 2, {162, "Sample &count:", kSampleCountId});
    addLabelled(this, *sampling, 3, {166, "Sample &full limit:", kSampleFullLimitId});
    m_sampleFull.Create(this, *sampling, 4, kSampleFullIds, "Sample full si&gnal:");
    m_enable.Create(this, *sampling, 6, kEnableIds, "Ena&ble sampling signal:");
    m_erase.Create(this, *sampling, 8, kEraseIds, "&Erase samples signal:");
    layout->addLayout(sampling, 0, 0, 1, 2);

    auto* yAxis = new QGroupBox("Y axis", this);
    auto* yGrid = new QGridLayout(yAxis);
    // The real and the whole-number edit go into the same grid cell, so one of them has to be
    // hidden before the page is usable; OnPageInit does that.
    for (int row = 0; row < 4; ++row) {
        const YValue& value = kYValues[row];
        auto* label = DialogItem(new QLabel(value.caption, yAxis), value.label);
        auto* real = DialogItem(new QLineEdit(yAxis), value.real);
        auto* integer = DialogItem(new QLineEdit(yAxis), value.integer);
        yGrid->addWidget(label, row, 0);
        yGrid->addWidget(real, row, 1);
        yGrid->addWidget(integer, row, 1);
    }
    // The scale choice spans all four value rows in column 2, beside the edits.
    yGrid->addWidget(CreateRadioGroup(yAxis, kYScaleGroupId, "Y &Scale", kYScales), 0, 2, 4, 1);
    layout->addWidget(yAxis, 1, 0);

    auto* timeAxis = new QGroupBox("Time axis", this);
    auto* timeGrid = new QGridLayout(timeAxis);
    addLabelled(timeAxis, *timeGrid, 0, {163, "&Time range:", kTimeRangeId});
    addLabelled(timeAxis, *timeGrid, 1, {164, "Di&vision:", kTimeDivId});
    addLabelled(timeAxis, *timeGrid, 2, {165, "T&icks:", kTimeTicId});
    layout->addWidget(timeAxis, 1, 1);

    layout->addWidget(CreateRadioGroup(this, kBorderGroupId, "&Border style", kBorders), 2, 0);
    auto* look = new QHBoxLayout;
    look->addWidget(DialogItem(new QCheckBox("&Grid", this), kGridId));
    look->addWidget(CreateColorButton(this, kScaleColorId, "S&cale"));
    look->addWidget(CreateColorButton(this, kGridColorId, "Gri&d"));
    look->addWidget(CreateColorButton(this, kBgColorId, "B&G"));
    layout->addLayout(look, 2, 1);
    layout->setRowStretch(3, 1);
}

void DiaGrTrendGeneral::OnPageInit()
{
    SetupItemControls();
    // Sample count and sample full limit are left out, as they are plain numbers rather than
    // times.
    for (const int32_t id : {kTimeRangeId, kSampleIntervalId, kTimeTicId, kTimeDivId})
        SubclassEditFilter(static_cast<QLineEdit*>(FindDialogItem(this, id)), IsTimeDigitChar);
    // Only division and ticks get this length limit; the time range and the sample interval do
    // not.
    for (const int32_t id : {kTimeTicId, kTimeDivId})
        static_cast<QLineEdit*>(FindDialogItem(this, id))->setMaxLength(DiaGrTrend::MaxTimeTextLength());
    DGrTrend* copy = object();
    m_enable.Attach(m_enableEntry, copy ? &copy->enableIO : nullptr);
    m_sampleFull.Attach(m_sampleFullEntry, copy ? &copy->sampleFullIO : nullptr);
    m_erase.Attach(m_eraseEntry, copy ? &copy->eraseTrendDataIO : nullptr);
    // One answer decides for all four Y values, so real and whole-number edits are never mixed on
    // the page.
    const bool integers = DiaGrTrend::UsesIntegerValues();
    for (const YValue& value : kYValues) {
        QWidget* integer = FindDialogItem(this, value.integer);
        QWidget* real = FindDialogItem(this, value.real);
        integer->setVisible(integers);
        real->setVisible(!integers);
        // The label's access letter goes to the edit shown; without it the label shows "&".
        static_cast<QLabel*>(FindDialogItem(this, value.label))->setBuddy(integers ? integer : real);
    }
}

bool DiaGrTrendGeneral::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrTrend* copy = object();
    if (!copy)
        return true;
    // The signals come before the name: a bad signal ends the check with its own result, and a
    // duplicate name is reported only once the signals pass.
    const SignalCheck groups[] = {{&m_enableEntry, &copy->enableIO},
                                  {&m_sampleFullEntry, &copy->sampleFullIO},
                                  {&m_eraseEntry, &copy->eraseTrendDataIO}};
    if (!CheckSignalGroups(*this, groups, true, result))
        return false;
    // The test for support comes first, so a terminal without trend names never causes a search.
    // The name is read from the working copy, not from the edit, and m_edited tells the search
    // which object to leave out.
    if (!copy->name.IsSupported() || !IsTrendOrLoggerNameUsed(copy->name.Get(), m_edited))
        return true;
    CheckValidationCode(kNotUnique);
    // The name edit is recorded as the failing control, so the result points to the entry that
    // must change.
    result.SetFailingControl(FindDialogItem(this, kNameId));
    return false;
}

} // namespace td
