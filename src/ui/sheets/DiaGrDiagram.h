#pragma once
// The property sheet of the X-Y diagram: "General", "Curves", "Font" where the terminal
// supports it, "Access" where the terminal takes the current-cursor signal, and "Dynamics"
// where supported. The sheet keeps the six signal groups its pages attach (the X and Y
// signals of both curves, the current graph and the current cursor) and has no main
// binder: each page checks its own signals. The binding table ends after the first curve's
// items where the terminal draws one curve. A new diagram takes the terminal's default size.

#include "objects/graphics/DGrDiagram.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/AnalogSheetItems.h"
#include "ui/sheets/ConverterCheckedSheet.h"

#include <array>

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrDiagramCurves;
class DiaGrDiagramDynamics;
class DiaGrDiagramGeneral;

class DiaGrDiagram : public ConverterCheckedSheet<DGrDiagram> {
public:
    static constexpr uint32_t kTitle = 17169;
    static constexpr uint32_t kCurvesPageCaption = 21161;
    // Items with one curve and with two.
    static constexpr int kOneCurveItems = 21;
    static constexpr int kTwoCurveItems = 26;

    explicit DiaGrDiagram(DGrDiagram& object);

    // The curves the terminal draws: its converter's answer, one without a converter.
    static int32_t CurveCount();

    bool DescribeItem(int n, FieldBinding& record) override;

    // The groups by curve index 0 or 1.
    IOAddressEntry* GetYSignalEntry(int curve) { return &m_y.at(static_cast<size_t>(curve)); }
    IOAddressEntry* GetXSignalEntry(int curve) { return &m_x.at(static_cast<size_t>(curve)); }
    // Null without the "Access" page.
    IOAddressEntry* GetCurrentCurveEntry() { return m_access ? &m_currentCurve : nullptr; }
    IOAddressEntry* GetCurrentCursorEntry() { return m_access ? &m_currentCursor : nullptr; }

    DiaGrDiagramGeneral* GeneralPage() const { return m_general; }
    DiaGrDiagramCurves* CurvesPage() const { return m_curves; }
    // Null for a page the sheet does not have.
    DiaFont* FontPage() const { return m_font; }
    DiaGrDiagramDynamics* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

protected:
    void PrepareCopy() override { GiveDefaultSize(); }
    // X and Y of curve 1, X and Y of curve 2, then with the "Access" page the current graph
    // and the current cursor.
    void StoreBinders() override;
    void PrepareApply() override { GiveDefaultSize(); }

private:
    std::array<IOAddressEntry, 2> m_y;
    std::array<IOAddressEntry, 2> m_x;
    IOAddressEntry m_currentCurve;
    IOAddressEntry m_currentCursor;
    std::array<AnalogItemValue, kTwoCurveItems> m_values;
    DiaGrDiagramGeneral* m_general;
    DiaGrDiagramCurves* m_curves;
    DiaFont* m_font = nullptr;
    DiaGrDiagramDynamics* m_access = nullptr;
    DiaDynamics* m_dynamics = nullptr;
};

} // namespace td
