#pragma once
// The property sheet of the trend: "General", "Curves", "Font" where the terminal supports
// it, then "Dynamics": the shared dynamics page where supported, else the trend's own page
// of Y range registers where the terminal takes them. The sheet keeps the signal groups its
// pages attach (the six curve signals, the enable, sample full and erase signals and the Y
// range registers) and has no main binder: each page checks its own signals. The binding
// table ends after the last curve the terminal draws; the Y values are bound as whole
// numbers where the terminal keeps the trend's values as integers. A new trend takes the
// terminal's default size. The trend may grow by its samples: a growth that the project
// memory does not take, and that the user does not accept, is refused with the sample count
// in front.

#include "objects/graphics/DGrTrend.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/AnalogSheetItems.h"
#include "ui/sheets/ConverterCheckedSheet.h"

#include <array>

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrTrendCurves;
class DiaGrTrendDynamics;
class DiaGrTrendGeneral;

class DiaGrTrend : public ConverterCheckedSheet<DGrTrend> {
public:
    static constexpr uint32_t kTitle = 14560;
    static constexpr uint32_t kCurvesPageCaption = 21161;
    // The items before the curves', and each curve's.
    static constexpr int kGeneralItems = 17;
    static constexpr int kItemsPerCurve = 3;

    explicit DiaGrTrend(DGrTrend& object);

    // The curves the terminal draws: its converter's answer, two without a converter.
    static int32_t CurveCount();
    // Whether the terminal keeps the trend's values as integers; not without a converter.
    static bool UsesIntegerValues();
    // The longest time division and ticks text.
    static int32_t MaxTimeTextLength();

    bool DescribeItem(int n, FieldBinding& record) override;
    // The growth of the copy since the last write-back, when there is any, must fit the
    // project memory or be accepted by the user.
    bool FitsProjectMemory() override;

    // The groups; the curve by index 0 to 5.
    IOAddressEntry* GetCurveSignalEntry(int curve) { return &m_curveSignals.at(static_cast<size_t>(curve)); }
    IOAddressEntry* GetEnableEntry() { return &m_enable; }
    IOAddressEntry* GetSampleFullEntry() { return &m_sampleFull; }
    IOAddressEntry* GetEraseEntry() { return &m_erase; }
    IOAddressEntry* GetYMinEntry() { return &m_yMin; }
    IOAddressEntry* GetYMaxEntry() { return &m_yMax; }

    DiaGrTrendGeneral* GeneralPage() const { return m_general; }
    DiaGrTrendCurves* CurvesPage() const { return m_curves; }
    // Null for a page the sheet does not have.
    DiaFont* FontPage() const { return m_font; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }
    DiaGrTrendDynamics* RangeRegistersPage() const { return m_registers; }

protected:
    void PrepareCopy() override { GiveDefaultSize(); }
    // The curves' calculators work on the Y range variables of the "General" page.
    void InitBinder() override;
    // Curve signals 1 to 6, enable, sample full and erase; with the trend's own "Dynamics"
    // page the Y maximum and the Y minimum register.
    void StoreBinders() override;
    void PrepareApply() override { GiveDefaultSize(); }
    void FinishApply() override;

private:
    std::array<IOAddressEntry, 6> m_curveSignals;
    IOAddressEntry m_enable;
    IOAddressEntry m_sampleFull;
    IOAddressEntry m_erase;
    IOAddressEntry m_yMin;
    IOAddressEntry m_yMax;
    std::array<AnalogItemValue, kGeneralItems + 6 * kItemsPerCurve> m_values;
    // The copy's compiled size at opening and at the last write-back.
    int32_t m_storedSize = 0;
    DiaGrTrendGeneral* m_general;
    DiaGrTrendCurves* m_curves;
    DiaFont* m_font = nullptr;
    DiaDynamics* m_dynamics = nullptr;
    DiaGrTrendDynamics* m_registers = nullptr;
};

} // namespace td
