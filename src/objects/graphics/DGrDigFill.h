#pragma once
// A fill point (type 41): on the terminal the closed area around the point is filled with
// one of two colours, chosen by a bit signal. It measures 1 x 1 pixel; it is selected and
// hit on the square 2 pixels around the point.

#include "compiler/graphics/TOGrDigFill.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFPattern.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFixSize.h"

namespace td {

class DGrDigFill : public ConverterLeaf<DGrDigFill, DGrDynFixSize, TOGrDigFill, &Terminal::GetTOGrDigFill, 41, 14820> {
public:
    // How far the selection square reaches around the point.
    static constexpr int32_t kReach = 2;

    class IOField : public DIOValue {
    public:
        // Where the model has the converter of the type.
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class PatternField : public DFPattern {
    public:
        bool IsSupported() const override;
    };
    class OffColorField : public DFColor {
    public:
        const char* GetKeyword() const override { return "OffColor"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class OnColorField : public DFColor {
    public:
        const char* GetKeyword() const override { return "OnColor"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    // The converter's defaults, then the project's pattern (1 without a project) and the
    // size 1 x 1.
    DGrDigFill();
    DGrDigFill(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase* context) override;
    // A point does not move.
    bool SupportsMoveFunc() const override { return false; }
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The square from (x - 2, y - 2) to (x + 2, y + 2).
    void GetExtent(GrRect& extent) const override;
    bool ContainsPoint(const GrPoint& point) const override;
    // The eight handles on the square's corners and edge middles.
    bool GetHandle(int32_t index, int32_t& kind, GrPoint& position) const override;
    bool GetPattern(DEnumerated& pattern) const override;
    bool SetPattern(const DEnumerated& pattern) override;

    IOField& IO() { return m_io; }
    PatternField& Pattern() { return m_pattern; }
    DFMan& Man() { return m_man; }
    OffColorField& OffColor() { return m_offColor; }
    OnColorField& OnColor() { return m_onColor; }
    DFSecurityLevel& SecurityLevel() { return m_securityLevel; }

private:
    IOField m_io;
    PatternField m_pattern;
    DFMan m_man;
    OffColorField m_offColor;
    OnColorField m_onColor;
    DFSecurityLevel m_securityLevel;
};

} // namespace td
