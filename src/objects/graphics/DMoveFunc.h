#pragma once
// DMoveFunc: a move function, which makes the terminal move its object with one or two
// word signals between a from and a to position.

#include "core/fields/DIOValue.h"
#include "objects/graphics/DFunc.h"
#include "objects/graphics/FuncLeaf.h"

namespace td {

class DMoveFunc : public FuncLeaf<DMoveFunc, DFunc> {
public:
    static constexpr int32_t kTypeId = 141;

    TD_FUNC_FIELD(IO_XField, DIOValue, "IO_X")
    TD_FUNC_FIELD(IO_YField, DIOValue, "IO_Y")
    TD_FUNC_FIELD(X1Field, DUnsigned, "X1")
    TD_FUNC_FIELD(Y1Field, DUnsigned, "Y1")
    TD_FUNC_FIELD(X2Field, DUnsigned, "X2")
    TD_FUNC_FIELD(Y2Field, DUnsigned, "Y2")
    TD_FUNC_FIELD(ValLow_XField, DUnsigned, "ValLow_X")
    TD_FUNC_FIELD(ValHigh_XField, DUnsigned, "ValHigh_X")
    TD_FUNC_FIELD(ValLow_YField, DUnsigned, "ValLow_Y")
    TD_FUNC_FIELD(ValHigh_YField, DUnsigned, "ValHigh_Y")

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The failing code of the check (0 when it passes) and its field (null when it passes).
    int32_t GetCheckCode(DDataField** failing) const;

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IO_XField ioX;
    IO_YField ioY;
    X1Field x1;
    Y1Field y1;
    X2Field x2;
    Y2Field y2;
    ValLow_XField valLowX;
    ValHigh_XField valHighX;
    ValLow_YField valLowY;
    ValHigh_YField valHighY;
};

} // namespace td
