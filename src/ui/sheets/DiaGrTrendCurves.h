#pragma once
// The "Curves" page of the trend: for each curve the signal it plots (through the sheet's
// address groups), its offset and gain with the offset/gain calculator, and its colour.
// Curves beyond the number the terminal draws are disabled, and neither loaded, stored nor
// checked. The calculator works on the Y range of the "General" page: it loads that page's
// values from the working copy first and stores them back afterwards, so that a range
// changed there counts. The check on OK stores and checks the drawn curves' signals, also
// when the page was never shown.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <array>
#include <cstdint>

namespace td {

class DGrTrend;
class IOAddressEntry;

class DiaGrTrendCurves : public CPropertyPageGeneral {
public:
    static constexpr int kCurves = 6;
    // The controls of one curve.
    struct CurveIds {
        int32_t group;
        SignalGroupIds signal;
        int32_t colour;
        int32_t offsetLabel;
        int32_t offset;
        int32_t gainLabel;
        int32_t gain;
        int32_t calc;
    };
    static constexpr CurveIds kCurveIds[kCurves] = {
        {1463, {341, 342, 344, 0, 336, 345, true}, 880, 163, 234, 164, 235, 373},
        {1464, {1465, 1466, 1467, 0, 1462, 1470, true}, 1468, 165, 236, 166, 237, 374},
        {1471, {347, 348, 349, 0, 350, 351, true}, 881, 159, 230, 160, 231, 371},
        {1472, {353, 354, 355, 0, 356, 357, true}, 882, 161, 232, 162, 233, 372},
        {1473, {359, 360, 361, 0, 362, 363, true}, 883, 1476, 1477, 1478, 1479, 364},
        {1474, {365, 366, 367, 0, 368, 369, true}, 884, 157, 228, 158, 229, 370},
    };
    // The line samples of curves 1 and 2, shown where the terminal has no grid colour.
    static constexpr int32_t kSample1Id = 1480;
    static constexpr int32_t kSample2Id = 618;

    using Entries = std::array<IOAddressEntry, kCurves>;

    DiaGrTrendCurves(uint32_t captionId, Entries& entries);

    // The page whose items hold the Y range, and its real and whole-number range variables.
    void SetRangeSource(CPropertyPageGeneral* page, double* min, double* max, int32_t* minInteger,
                        int32_t* maxInteger);

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrTrend* object() const;
    void runCalculator(int curve);

    Entries& m_entries;
    std::array<SignalGroupControls, kCurves> m_signals;
    CPropertyPageGeneral* m_rangePage = nullptr;
    double* m_min = nullptr;
    double* m_max = nullptr;
    int32_t* m_minInteger = nullptr;
    int32_t* m_maxInteger = nullptr;
};

} // namespace td
