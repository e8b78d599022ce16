#pragma once
// An analog numeric table (type 53): Rows x Columns numbers of consecutive word signals,
// the first at "StartIO", laid out row by row or column by column, each shown with the
// same positions, decimals and scaling, which the operator may enter where "Man" is set.
// The converter of the model measures the table; its size is not stored.

#include "compiler/graphics/TOGrNumericTable.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFDecimal.h"
#include "core/fields/DFDirection.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"

namespace td {

class DGrNumericTable
    : public ConverterLeaf<DGrNumericTable, DGrDynText, TOGrNumericTable, &Terminal::GetTOGrNumericTable, 53, 15480> {
public:
    using Family = TOGrNumericTable;

    static constexpr int32_t kVertical = 1;
    static constexpr int32_t kHorizontal = 2;

    // Its print-outs show the data type.
    class StartIO : public DIOValueNumTable {
    public:
        const char* GetKeyword() const override { return "StartIO"; }
        bool BelongsToTextObject() const override { return true; }
        bool PrintsDatatype() const override { return true; }
    };
    class ZeroFill : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ZeroFill"; }
    };
    class TableFrame : public DFFrame {
    public:
        const char* GetKeyword() const override { return "TableFrame"; }
    };
    class ItemFrame : public DFFrame {
    public:
        const char* GetKeyword() const override { return "ItemFrame"; }
    };
    class Columns : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Columns"; }
    };
    class Rows : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Rows"; }
    };
    class Direction : public DFDirection {
    public:
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }

    private:
        int32_t m_value = kVertical;
    };

    using StartIOField = AskedIO<StartIO, Family, 53, &Family::CheckStartIO>;
    using PositionsField = AskedNumber<DFPosition, Family, 53, &Family::CheckPositions>;
    using MinValueField = AskedReal<DFMinValue, Family, 53, &Family::CheckMinValue>;
    using MaxValueField = AskedReal<DFMaxValue, Family, 53, &Family::CheckMaxValue>;
    using OffsetField = AskedReal<DFOffset, Family, 53, &Family::CheckOffset>;
    using GainField = AskedReal<DFGain, Family, 53, &Family::CheckGain>;
    using DecimalsField = AskedNumber<DFDecimal, Family, 53, &Family::CheckDecimals>;
    using ManField = AskedField<DFMan, Family, 53>;
    using AdjustField = AskedField<DFTextAdjust, Family, 53>;
    using TableFrameField = AskedChoice<TableFrame, Family, 53, &Family::CheckTableFrame>;
    using ItemFrameField = AskedChoice<ItemFrame, Family, 53, &Family::CheckItemFrame>;
    using ZeroFillField = AskedField<ZeroFill, Family, 53>;
    using TextColorField = AskedNumber<DFTextColor, Family, 53, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 53, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ColumnsField = AskedNumber<Columns, Family, 53, &Family::CheckColumns>;
    using RowsField = AskedNumber<Rows, Family, 53, &Family::CheckRows>;
    using DirectionField = AskedChoice<Direction, Family, 53, &Family::CheckDirection>;

    DGrNumericTable();
    DGrNumericTable(int32_t x, int32_t y);
    explicit DGrNumericTable(FieldDefaultsOnly) {}

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase*) override { return CheckThroughConverter(&startIO, SignalTest::WhenPassed); }
    // After the start signal, the signals of the further cells, each under StartIO.
    bool CollectIOReferences(CRefIOTable& table) override;
    // One row "ANALOG NUMERIC TABLE [x, y] signal rows,columns,positions,decimals min - max
    // scaling MAN", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }

    // The converter measures and fits the table; 0 by 0 and nothing without it.
    int32_t GetXSize() const override;
    int32_t GetYSize() const override;
    void SetRect(const GrRect& rect) override;

    // "Positions", at least 1.
    int32_t GetCharCount() const override;
    int32_t GetFrameStyle() const override { return tableFrame.GetValue(); }
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;

    FontField& Font() { return m_font; }
    // The number of cells, Columns x Rows.
    int32_t GetCellCount() const;

    StartIOField startIO;
    PositionsField positions;
    MinValueField minValue;
    MaxValueField maxValue;
    OffsetField offset;
    GainField gain;
    DecimalsField decimals;
    ManField man;
    AdjustField adjust;
    TableFrameField tableFrame;
    ItemFrameField itemFrame;
    ZeroFillField zeroFill;
    TextColorField textColor;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
    ColumnsField columns;
    RowsField rows;
    DirectionField direction;
};

} // namespace td
