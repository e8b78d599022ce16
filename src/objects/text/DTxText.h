#pragma once
// A text read from the PLC and shown in a text; the operator may enter it where "Man" is
// set. Its width is "Positions".

#include "core/fields/DFMan.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxText;

class DTxText : public TxFieldObject<DTxText, TOTxText> {
public:
    static constexpr int32_t kTypeId = 71;

    // Each field asks the string converter of the current model whether the model has it
    // and whether it takes a value.
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
        bool BelongsToTextObject() const override { return true; }
    };
    class PositionField : public DFPosition {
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

    DTxText();
    DTxText(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override { return static_cast<int32_t>(positions.GetValue()); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOField io;
    PositionField positions;
    ManField man;
    SecurityLevelField securityLevel;

protected:
    bool CheckSignal() override;
};

} // namespace td
