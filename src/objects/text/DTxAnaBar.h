#pragma once
// A bar of characters in a text showing an analog signal between a minimum and a maximum,
// growing to the left or to the right. Its width is "Positions".

#include "core/fields/DFDirection.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DIOValue.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxAnaBar;

class DTxAnaBar : public TxFieldObject<DTxAnaBar, TOTxAnaBar> {
public:
    static constexpr int32_t kTypeId = 63;
    static constexpr int32_t kLeft = 1;
    static constexpr int32_t kRight = 2;

    // Each field asks the bar converter of the current model whether the model has it and
    // whether it takes a value.
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
        bool BelongsToTextObject() const override { return true; }
        bool PrintsDatatype() const override { return true; }
    };
    class PositionField : public DFPosition {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class MinValueField : public DFMinValue {
    public:
        bool IsSupported() const override;
        bool IsInRange(double value) const override;
    };
    class MaxValueField : public DFMaxValue {
    public:
        bool IsSupported() const override;
        bool IsInRange(double value) const override;
    };
    class OffsetField : public DFOffset {
    public:
        bool IsSupported() const override;
        bool IsInRange(double value) const override;
    };
    class GainField : public DFGain {
    public:
        bool IsSupported() const override;
        bool IsInRange(double value) const override;
    };
    // "Left" (1) or "Right" (2); a new field holds "Left".
    class DirectionField : public DFDirection {
    public:
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }

    private:
        int32_t m_value = kLeft;
    };

    DTxAnaBar();
    DTxAnaBar(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override { return static_cast<int32_t>(positions.GetValue()); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOField io;
    PositionField positions;
    MinValueField minValue;
    MaxValueField maxValue;
    OffsetField offset;
    GainField gain;
    DirectionField direction;

protected:
    bool CheckSignal() override;
};

} // namespace td
