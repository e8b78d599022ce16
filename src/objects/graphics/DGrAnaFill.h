#pragma once
// An analog fill point (type 31): on the terminal the closed area around the point is
// filled according to a word signal. It measures 1 x 1 pixel; it is selected and hit on
// the square 2 pixels around the point.

#include "compiler/graphics/TOGrAnaFill.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFixSize.h"

namespace td {

class DGrAnaFill : public ConverterLeaf<DGrAnaFill, DGrDynFixSize, TOGrAnaFill, &Terminal::GetTOGrAnaFill, 31, 14830> {
public:
    // How far the selection square reaches around the point.
    static constexpr int32_t kReach = 2;

    using IOField = AskedIO<DIOValue, TOGrAnaFill, 31, &TOGrAnaFill::CheckIOField>;

    // The converter's defaults, the size 1 x 1.
    DGrAnaFill();
    DGrAnaFill(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // A new object's signal is cleared.
    void Init() override;
    bool Check(DBase*) override { return CheckThroughConverter(&io, SignalTest::WhenPassed); }
    bool SupportsDigitalProperty() const override { return false; }
    bool SupportsAnalogProperty() const override { return false; }
    bool SupportsMoveFunc() const override { return false; }
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The square from (x - 2, y - 2) to (x + 2, y + 2).
    void GetExtent(GrRect& extent) const override;
    bool ContainsPoint(const GrPoint& point) const override;
    // The eight handles on the square's corners and edge middles.
    bool GetHandle(int32_t index, int32_t& kind, GrPoint& position) const override;

    IOField io;
};

} // namespace td
