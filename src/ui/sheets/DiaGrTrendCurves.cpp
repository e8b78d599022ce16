/*
 * Lays out six like groups of curve controls and ties each drawn one to a signal field of the
 * sheet's working copy through address entries that the page only refers to. Controls are created
 * for all six curves first; initialisation then attaches the groups of the curves the terminal
 * draws and disables the rest. The calculator button of a curve works across two pages: it
 * refreshes the range variables handed in by SetRangeSource, runs the dialog on them and has the
 * other page store them. Validation passes entries and copy fields, not control groups, to the
 * shared signal check.
 */
#include "ui/sheets/DiaGrTrendCurves.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrTrend.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrTrend.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace td {

// The entries are kept by reference, so their owner must outlive the page.
DiaGrTrendCurves::DiaGrTrendCurves(uint32_t captionId, Entries& entries)
    : CPropertyPageGeneral(captionId), m_entries(entries)
{
}

void DiaGrTrendCurves::SetRangeSource(CPropertyPageGeneral* page, double* min, double* max, int32_t* minInteger,
                                      int32_t* maxInteger)
{
    // Only the pointers are kept, so the page and the four variables must stay alive as long as
    // the calculator can be opened. Until this is called they are null, and runCalculator skips
    // both the load and the store.
    m_rangePage = page;
    m_min = min;
    m_max = max;
    m_minInteger = minInteger;
    m_maxInteger = maxInteger;
}

// Null when the page is in no sheet or the sheet edits something other than a trend; the callers
// test for it.
DGrTrend* DiaGrTrendCurves::object() const
{
    return GetSheet() ? dynamic_cast<DGrTrend*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrTrendCurves::CreateControls()
{
    auto* layout = new QGridLayout(this);
    // All six groups are created whatever the terminal draws, because OnPageInit looks up the
    // controls of the undrawn curves by id to disable them.
    for (int curve = 0; curve < kCurves; ++curve) {
        const CurveIds& ids = kCurveIds[curve];
        auto* group = DialogItem(new QGroupBox(QStringLiteral("Curve &%1").arg(curve + 1), this), ids.group);
        auto* grid = new QGridLayout(group);
        m_signals[static_cast<size_t>(curve)].Create(group, *grid, 0, ids.signal, "Analog signal:");
        // These two only receive the results and are overwritten by the second call; later code
        // finds the edits by their ids.
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        CreateLabelledEdit(group, *grid, 2, "Offset:", ids.offsetLabel, ids.offset, label, edit);
        CreateLabelledEdit(group, *grid, 3, "Gain:", ids.gainLabel, ids.gain, label, edit);
        auto* calc = DialogItem(new QPushButton("Calc...", group), ids.calc);
        // The curve index is captured by value, since the loop variable is gone when the button is
        // clicked.
        connect(calc, &QPushButton::clicked, this, [this, curve] { runCalculator(curve); });
        grid->addWidget(calc, 3, 2);
        grid->addWidget(CreateColorButton(group, ids.colour, "Color"), 2, 2);
        if (curve < 2)
            grid->addWidget(DialogItem(new QLabel(curve == 0 ? "________________" : "- - - - - - - -", group),
                                       curve == 0 ? kSample1Id : kSample2Id),
                            2, 3);
        // Two groups stand in a row: index 4 goes to row 2, column 0, and index 5 to row 2, column
        // 1. Row 3 then takes the spare height.
        layout->addWidget(group, curve / 2, curve % 2);
    }
    layout->setRowStretch(kCurves / 2, 1);
}

void DiaGrTrendCurves::OnPageInit()
{
    SetupItemControls();
    DGrTrend* copy = object();
    const int curves = DiaGrTrend::CurveCount();
    Terminal* terminal = GetCurrentTerminal();
    const bool colours = terminal && terminal->IsColorDisplay();
    for (int curve = 0; curve < kCurves; ++curve) {
        const CurveIds& ids = kCurveIds[curve];
        const auto at = static_cast<size_t>(curve);
        // With two drawn curves, indexes 2 to 5 end here: their controls are disabled and their
        // entries are never attached to the copy.
        if (curve >= curves) {
            for (const int32_t id : {ids.offsetLabel, ids.offset, ids.gainLabel, ids.gain, ids.calc, ids.colour,
                                     ids.group, ids.signal.address, ids.signal.name})
                FindDialogItem(this, id)->setEnabled(false);
            continue;
        }
        m_signals[at].Attach(m_entries[at], copy ? &copy->io[at] : nullptr);
        // The data types take their widest width from the start: a curve that gets a signal
        // leaves the six curves where they stand.
        if (QComboBox* types = m_signals[at].Datatype())
            types->setMinimumWidth(m_entries[at].GetWidestDatatypeList());
        // The calculator is given both the offset and the gain edit, so one unsupported field is
        // enough to keep the button disabled.
        FindDialogItem(this, ids.calc)->setEnabled(copy && copy->offset[at].IsSupported() &&
                                                   copy->gain[at].IsSupported());
        FindDialogItem(this, ids.colour)->setEnabled(colours && copy && copy->plotColor[at].IsSupported());
    }
    // Without a copy there is no grid colour field to ask, and the samples are shown.
    const bool samples = !copy || !copy->gridColor.IsSupported();
    FindDialogItem(this, kSample1Id)->setVisible(samples);
    FindDialogItem(this, kSample2Id)->setVisible(samples);
}

void DiaGrTrendCurves::runCalculator(int curve)
{
    const CurveIds& ids = kCurveIds[curve];
    // The range as the "General" page holds it, whether or not that page has been shown.
    if (m_rangePage)
        m_rangePage->LoadItems();
    const bool integers = DiaGrTrend::UsesIntegerValues();
    // Only one pair of range pointers is passed: with integer values the two real pointers are
    // null, otherwise the two whole-number ones are. The casts rely on both ids belonging to line
    // edits.
    CDiaOffsetGainCalc calculator(nullptr, nullptr, static_cast<QLineEdit*>(FindDialogItem(this, ids.offset)),
                                  static_cast<QLineEdit*>(FindDialogItem(this, ids.gain)), nullptr,
                                  integers ? nullptr : m_min, integers ? nullptr : m_max,
                                  integers ? m_minInteger : nullptr, integers ? m_maxInteger : nullptr);
    calculator.exec();
    // The store runs whatever way the dialog was closed, as the result of exec is not looked at.
    if (m_rangePage)
        m_rangePage->StoreChangedItems();
}

bool DiaGrTrendCurves::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrTrend* copy = object();
    if (!copy)
        return true;
    std::vector<SignalCheck> groups;
    // The second bound keeps the index inside the six entries should the terminal report more
    // curves.
    for (int curve = 0; curve < DiaGrTrend::CurveCount() && curve < kCurves; ++curve)
        groups.push_back({&m_entries[static_cast<size_t>(curve)], &copy->io[static_cast<size_t>(curve)]});
    return CheckSignalGroups(*this, groups, true, result);
}

} // namespace td
