/*
 * Answers colour questions from one constant table whose row n describes slot n of every scheme,
 * so a single index serves colours, file keys, display names, classes and types. A new scheme
 * finds its defaults by making an object for each row and reading the named colour field from it;
 * the trend's plot entries are then overwritten from one more trend object. Colours belong to the
 * instance, while the facts about the rows come from static methods. Lookups check the index first
 * and give a neutral answer outside the table.
 */
#include "project/DColorScheme.h"

#include "compiler/graphics/TOGrTrend.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DGrTrend.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace td {

namespace {

// The type id and field keyword find the colour field in an object; the other members describe the
// entry. classValue holds a DColorScheme::Class value written as a number, for example 0x100 for
// kObjectBackground.
struct SchemeRow {
    int32_t typeId;
    const char* fieldKeyword;
    const char* schemeKey;
    uint32_t displayId;
    int32_t classValue;
};

constexpr int32_t kTrendType = 60;
// The position of the "GrTrendPlotOneColor" row, counted from 0. A row inserted above it moves the
// plots, and this number has to move with them.
constexpr int32_t kFirstPlot = 54;
// "Undefined".
constexpr uint32_t kUndefinedString = 662;

// Row positions are the entry numbers callers use. Rows 54 to 59 are the trend's six plots and
// must stay next to each other, because GetIndex, the constructor and IsEntrySupported count on
// from the first one. The array size does not catch a missing row: the last elements would be
// zero-filled, with null strings.
constexpr SchemeRow kRows[DColorScheme::kEntryCount] = {
    {3, "BgColor", "GraphicBlockBgColor", 21231, 0x2},
    {3, "CursorColor", "GraphicBlockCursorColor", 21296, 0x1000},
    {5, "FgColor", "TextBlockFgColor", 21234, 0x1},
    {5, "BgColor", "TextBlockBgColor", 21235, 0x2},
    {7, "ActiveBgColor", "AlarmGroupActiveBgColor", 21236, 0x1000},
    {7, "ActiveFgColor", "AlarmGroupActiveFgColor", 21237, 0x1000},
    {7, "AckBgColor", "AlarmGroupAckBgColor", 21238, 0x1000},
    {7, "AckFgColor", "AlarmGroupAckFgColor", 21239, 0x1000},
    {7, "InactiveBgColor", "AlarmGroupInactiveBgColor", 21240, 0x1000},
    {7, "InactiveFgColor", "AlarmGroupInactiveFgColor", 21241, 0x1000},
    {7, "NormalBgColor", "AlarmGroupNormalBgColor", 21242, 0x1000},
    {7, "NormalFgColor", "AlarmGroupNormalFgColor", 21243, 0x1000},
    {29, "BgColor", "GrAlarmBannerBgColor", 21244, 0x100},
    {30, "BgColor", "GrAnaBarBgColor", 21246, 0x100},
    {30, "ScaleColor", "GrAnaBarScaleColor", 21247, 0x8},
    {30, "FillColor", "GrAnaBarFillColor", 21248, 0x20},
    {32, "TextColor", "GrAnalogNumericTextColor", 21249, 0x4},
    {32, "BgColor", "GrAnalogNumericBgColor", 21250, 0x100},
    {33, "BgColor", "GrAnaSlideBgColor", 21251, 0x100},
    {33, "ScaleColor", "GrAnaSlideScaleColor", 21252, 0x8},
    {33, "ButtonColor", "GrAnaSlideButtonColor", 21253, 0x10},
    {34, "BgColor", "GrAnaSMeterBgColor", 21254, 0x100},
    {34, "ScaleColor", "GrAnaSMeterScaleColor", 21255, 0x8},
    {34, "NeedleColor", "GrAnaSMeterNeedleColor", 21256, 0x40},
    {35, "BgColor", "GrAnaVUBgColor", 21257, 0x100},
    {35, "ScaleColor", "GrAnaVUScaleColor", 21258, 0x8},
    {35, "NeedleColor", "GrAnaVUNeedleColor", 21259, 0x40},
    {36, "FgColor", "GrArcFgColor", 21260, 0x1},
    {37, "TextColor", "GrAsciiTextColor", 21261, 0x4},
    {37, "BgColor", "GrAsciiBgColor", 21262, 0x100},
    {38, "BgColor", "GrClockAnalogBgColor", 21263, 0x100},
    {38, "ScaleColor", "GrClockAnalogScaleColor", 21264, 0x8},
    {38, "HandColor", "GrClockAnalogHandColor", 21265, 0x40},
    {39, "BgColor", "GrClockDigitalBgColor", 21267, 0x100},
    {39, "TextColor", "GrClockDigitalTextColor", 21266, 0x4},
    {40, "BgColor", "GrDiagramBgColor", 21268, 0x100},
    {40, "ScaleColor", "GrDiagramScaleColor", 21269, 0x8},
    {40, "CurveColor", "GrDiagramCurveColor", 21270, 0x20},
    {40, "GridColor", "GrDiagramGridColor", 21271, 0x80},
    {41, "OnColor", "GrDigFillOnColor", 21272, 0x20},
    {41, "OffColor", "GrDigFillOffColor", 21273, 0x20},
    {43, "BgColor", "GrDigTextBgColor", 21275, 0x100},
    {43, "TextColor", "GrDigTextTextColor", 21276, 0x4},
    {45, "FgColor", "GrEllipseFgColor", 21277, 0x1},
    {46, "BgColor", "GrJumpBgColor", 21278, 0x100},
    {46, "TextColor", "GrJumpTextColor", 21279, 0x4},
    {49, "BgColor", "GrKeyBoxBgColor", 21280, 0x100},
    {50, "FgColor", "GrLineFgColor", 21281, 0x1},
    {51, "BgColor", "GrMultipleChoiceBgColor", 21282, 0x100},
    {51, "TextColor", "GrMultipleChoiceTextColor", 21283, 0x4},
    {55, "FgColor", "GrRectangleFgColor", 21284, 0x1},
    {57, "TextColor", "GrStaticTextTextColor", 21285, 0x4},
    {60, "BgColor", "GrTrendBgColor", 21286, 0x100},
    {60, "ScaleColor", "GrTrendScaleColor", 21287, 0x8},
    {60, "PlotColor", "GrTrendPlotOneColor", 21288, 0x20},
    {60, "PlotColor", "GrTrendPlotTwoColor", 21289, 0x20},
    {60, "PlotColor", "GrTrendPlotThreeColor", 21297, 0x20},
    {60, "PlotColor", "GrTrendPlotFourColor", 21298, 0x20},
    {60, "PlotColor", "GrTrendPlotFiveColor", 21299, 0x20},
    {60, "PlotColor", "GrTrendPlotSixColor", 21300, 0x20},
    {60, "GridColor", "GrTrendGridColor", 21290, 0x80},
    {58, "BgColor", "GrTouchKeyBgColor", 21291, 0x100},
    {103, "BgColor", "GrLibTextBgColor", 21292, 0x100},
    {103, "TextColor", "GrLibTextTextColor", 21293, 0x4},
    {53, "TextColor", "GrAnaNuTabTextColor", 21294, 0x4},
    {53, "BgColor", "GrAnaNuTabBgColor", 21295, 0x100},
    {59, "TextColor", "GrSysMonitorTextColor", 21302, 0x4},
    {59, "BgColor", "GrSysMonitorBgColor", 21301, 0x100},
};

// kNoEntry equals kEntryCount, so it fails this test like any other index outside the table.
bool inTable(int32_t n)
{
    return n >= 0 && n < DColorScheme::kEntryCount;
}

// The value of the last colour field with the keyword at any level of the object.
bool lastColorOf(DBase& object, std::string_view keyword, uint32_t& value)
{
    // value is written only on a match, so the caller's earlier colour survives when the answer is
    // false.
    bool found = false;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::Color) || keyword != ref.field->GetKeyword())
                continue;
            // The colour is taken through the field's text form and parsed back to a number.
            std::string text;
            ref.field->GetText(text);
            value = static_cast<uint32_t>(ParseLong32(text));
            found = true;
        }
    }
    return found;
}

} // namespace

DColorScheme::DColorScheme()
{
    DProject* project = GetCurrentProject();
    // Carries the last colour found from row to row. It also stands when an object was made but
    // has no field with the keyword; before the first match it is 0.
    uint32_t previous = 0;
    for (int32_t n = 0; n < kEntryCount; ++n) {
        const SchemeRow& row = kRows[n];
        std::unique_ptr<DBase> object(CreateObjectOfType(row.typeId));
        if (object && object->IsValid()) {
            // The project's default colours must go in before the field is read, so that the table
            // records what a new graphic object would show in this project.
            if (auto* graphic = dynamic_cast<DGrObject*>(object.get()); graphic && project) {
                graphic->SetBgColor(project->defaultObjectBgColor);
                graphic->SetFgColor(project->defaultObjectFgColor);
            }
            lastColorOf(*object, row.fieldKeyword, previous);
        }
        // A type that cannot be made yet keeps the colour of the row before it.
        m_colors[size_t(n)] = previous;
    }
    // The trend's plots share one keyword; each plot entry takes its own plot's colour.
    std::unique_ptr<DBase> object(CreateObjectOfType(kTrendType));
    if (auto* trend = dynamic_cast<DGrTrend*>(object.get())) {
        // Until here entries 54 to 59 share one value, since each of their rows read the last
        // field named "PlotColor". If no trend can be made, that stays so.
        for (int32_t curve = 0; curve < DGrTrend::kCurves; ++curve)
            m_colors[size_t(kFirstPlot + curve)] = trend->plotColor[size_t(curve)].GetValue();
    }
    Terminal* terminal = GetCurrentTerminal();
    if (terminal && terminal->IsColorDisplay() && terminal->GetDisplay())
        m_numberOfColors = terminal->GetDisplay()->GetColorCount();
}

DFColor DColorScheme::GetColorField(int32_t n) const
{
    DFColor field;
    field.SetValue(GetColor(n));
    return field;
}

uint32_t DColorScheme::GetColor(int32_t n) const
{
    return inTable(n) ? m_colors[size_t(n)] : 0;
}

bool DColorScheme::SetColor(int32_t n, uint32_t value)
{
    if (!inTable(n))
        return false;
    m_colors[size_t(n)] = value;
    return true;
}

std::vector<int32_t> DColorScheme::RefuseColorsOutsidePalette(int32_t paletteSize)
{
    std::vector<int32_t> refused;
    // Made only when the first colour is refused, because building a default scheme creates an
    // object for every row.
    std::optional<DColorScheme> defaults;
    for (int32_t n = 0; n < kEntryCount; ++n) {
        // Valid colours run from 0 to paletteSize - 1: with 16 colours, 15 stays and 16 is
        // replaced. A zero or negative size is taken as 0, and then every entry is set back.
        if (m_colors[size_t(n)] < uint32_t(std::max(paletteSize, 0)))
            continue;
        if (!defaults)
            defaults.emplace();
        m_colors[size_t(n)] = defaults->GetColor(n);
        refused.push_back(n);
    }
    return refused;
}

int32_t DColorScheme::GetIndex(int32_t typeId, std::string_view keyword, int32_t element)
{
    // The bounds test comes first because n + element may lie past the last row.
    const auto matches = [typeId, keyword](int32_t n) {
        return n >= 0 && n < kEntryCount && kRows[n].typeId == typeId && keyword == kRows[n].fieldKeyword;
    };
    for (int32_t n = 0; n < kEntryCount; ++n) {
        // The first match decides. For type 60 and "PlotColor" that is row 54: element 2 gives 56,
        // while element 6 would be row 60, the grid colour, so the answer falls back to 54.
        if (matches(n))
            return element > 0 && matches(n + element) ? n + element : n;
    }
    return kNoEntry;
}

std::string DColorScheme::GetSchemeEntryName(int32_t n)
{
    return inTable(n) ? kRows[n].schemeKey : std::string();
}

std::string DColorScheme::GetDisplayName(int32_t n)
{
    return LoadResString(inTable(n) ? kRows[n].displayId : kUndefinedString);
}

int32_t DColorScheme::GetClass(int32_t n)
{
    return inTable(n) ? kRows[n].classValue : 0;
}

int32_t DColorScheme::GetTypeId(int32_t n)
{
    return inTable(n) ? kRows[n].typeId : 0;
}

bool DColorScheme::IsEntrySupported(Terminal* terminal, int32_t n)
{
    // The index is tested before the row is read, so kNoEntry gives false here.
    if (!terminal || !inTable(n) || !terminal->GetTOForType(kRows[n].typeId))
        return false;
    // Entries other than the six plots need only the terminal's support for the type.
    if (kRows[n].typeId != kTrendType || n < kFirstPlot || n >= kFirstPlot + 6)
        return true;
    auto* trend = dynamic_cast<TOGrTrend*>(terminal->GetTOGrTrend());
    const int32_t curves = trend ? trend->GetCurveCount() : 0;
    // The plots are supported in two groups: entries 54 and 55 need at least two curves, entries
    // 56 to 59 at least six. A terminal with four curves therefore supports just the first two.
    return curves > (n < kFirstPlot + 2 ? 1 : 5);
}

} // namespace td
