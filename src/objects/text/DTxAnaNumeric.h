#pragma once
// The value of an analog signal shown as a number in a text, scaled by offset and gain,
// which the operator may enter where "Man" is set. Its width is "Positions".

#include "core/fields/DFDecimal.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxAnaNumeric;

class DTxAnaNumeric : public TxFieldObject<DTxAnaNumeric, TOTxAnaNumeric> {
public:
    static constexpr int32_t kTypeId = 62;

    // Each field asks the analog numeric converter of the current model whether the model
    // has it and whether it takes a value.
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
    class DecimalField : public DFDecimal {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ManField : public DFMan {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class SecurityLevelField : public DFSecurityLevel {
    public:
        bool IsSupported() const override;
    };
    class ZeroFillField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ZeroFill"; }
        bool IsSupported() const override;
    };

    // The model's defaults.
    DTxAnaNumeric();
    DTxAnaNumeric(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override { return static_cast<int32_t>(positions.GetValue()); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The alarm list's order of equal alarm texts: by signal, then "Positions", "MinValue",
    // "MaxValue", "Offset", "Gain", "Decimals", "Man" and "SecurityLevel".
    bool IsLess(const DTxAnaNumeric& other) const;
    // Neither less nor equal.
    bool IsGreater(const DTxAnaNumeric& other) const;

    IOField io;
    PositionField positions;
    MinValueField minValue;
    MaxValueField maxValue;
    OffsetField offset;
    GainField gain;
    DecimalField decimals;
    ManField man;
    SecurityLevelField securityLevel;
    ZeroFillField zeroFill;

protected:
    bool CheckSignal() override;
};

} // namespace td
