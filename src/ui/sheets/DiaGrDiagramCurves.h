#pragma once
// The "Curves" page of the X-Y diagram: for each curve its graph name, its X and Y signals
// (through the sheet's address groups), the number of register pairs, the value form and
// the colour, and the line thickness of both. Where the terminal draws one curve, the
// second curve's controls are disabled and its signals are neither stored nor checked. The
// check on OK stores and checks the signals, also when the page was never shown.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/AnalogSheetItems.h"
#include "ui/sheets/SignalGroupControls.h"

#include <array>

namespace td {

class DGrDiagram;
class IOAddressEntry;

class DiaGrDiagramCurves : public CPropertyPageGeneral {
public:
    using Entries = std::array<IOAddressEntry, 2>;

    // Per curve: the signal groups, graph name, register pair count, value form group and
    // colour.
    static constexpr SignalGroupIds kXIds[] = {{341, 342, 343, 0, 0, 344}, {345, 346, 347, 0, 0, 348}};
    static constexpr SignalGroupIds kYIds[] = {{536, 540, 541, 0, 0, 542}, {537, 555, 556, 0, 0, 557}};
    static constexpr int32_t kGraphNameIds[] = {976, 978};
    static constexpr int32_t kGraphNameLabelIds[] = {975, 977};
    static constexpr int32_t kRegCountIds[] = {551, 553};
    static constexpr int32_t kRegCountLabelIds[] = {550, 552};
    static constexpr int32_t kValueFormGroupIds[] = {403, 404};
    static constexpr AnalogRadio kValueForms1[] = {{547, 1, "&Line"}, {548, 2, "&Bar"}};
    static constexpr AnalogRadio kValueForms2[] = {{549, 1, "&Line"}, {554, 2, "&Bar"}};
    static constexpr int32_t kCurveColorIds[] = {569, 573};
    static constexpr int32_t kThicknessGroupId = 405;
    // The thicknesses are drawn beside the buttons, which have no text.
    static constexpr AnalogRadio kThicknesses[] = {{561, 1, ""}, {562, 2, ""}};

    DiaGrDiagramCurves(uint32_t captionId, Entries& x, Entries& y);

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrDiagram* object() const;

    Entries& m_xEntries;
    Entries& m_yEntries;
    std::array<SignalGroupControls, 2> m_x;
    std::array<SignalGroupControls, 2> m_y;
};

} // namespace td
