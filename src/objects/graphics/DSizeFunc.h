#pragma once
// DSizeFunc: a size function, which makes the terminal change its object's width and
// height with one or two word signals between a minimum and a maximum size.

#include "core/fields/DIOValue.h"
#include "objects/graphics/DFunc.h"
#include "objects/graphics/FuncLeaf.h"

namespace td {

class DSizeFunc : public FuncLeaf<DSizeFunc, DFunc> {
public:
    static constexpr int32_t kTypeId = 140;

    // The corner of the object that stays in place while it is sized.
    enum Origin : int32_t { LowerLeft = 1, UpperLeft = 2, UpperRight = 3, LowerRight = 4 };

    TD_FUNC_FIELD(IO_XField, DIOValue, "IO_X")
    TD_FUNC_FIELD(IO_YField, DIOValue, "IO_Y")
    TD_FUNC_FIELD(MinXField, DUnsigned, "MinX")
    TD_FUNC_FIELD(MinYField, DUnsigned, "MinY")
    TD_FUNC_FIELD(MaxXField, DUnsigned, "MaxX")
    TD_FUNC_FIELD(MaxYField, DUnsigned, "MaxY")
    TD_FUNC_FIELD(ValLow_XField, DUnsigned, "ValLow_X")
    TD_FUNC_FIELD(ValHigh_XField, DUnsigned, "ValHigh_X")
    TD_FUNC_FIELD(ValLow_YField, DUnsigned, "ValLow_Y")
    TD_FUNC_FIELD(ValHigh_YField, DUnsigned, "ValHigh_Y")
    class OriginField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Origin"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }

    private:
        int32_t m_value = LowerLeft;
    };

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Whether the object also has a move function; while it has, the origin is the upper
    // left corner. A false flag leaves the origin as it is. The flag is neither stored,
    // copied nor compared.
    void SetMoveFuncPresent(bool present);
    bool IsMoveFuncPresent() const { return m_moveFuncPresent; }
    // The failing code of the check (0 when it passes) and its field (null when it passes).
    int32_t GetCheckCode(DDataField** failing) const;

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IO_XField ioX;
    IO_YField ioY;
    MinXField minX;
    MinYField minY;
    MaxXField maxX;
    MaxYField maxY;
    ValLow_XField valLowX;
    ValHigh_XField valHighX;
    ValLow_YField valLowY;
    ValHigh_YField valHighY;
    OriginField origin;

private:
    bool m_moveFuncPresent = false;
};

} // namespace td
