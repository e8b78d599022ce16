#pragma once
// A system monitor (type 59): the window of a graphic block in which the terminal shows
// its system messages. It has only its colours; the model fixes its size.

#include "compiler/graphics/TOGrSysMonitor.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFixSize.h"

namespace td {

class DGrSysMonitor
    : public ConverterLeaf<DGrSysMonitor, DGrDynFixSize, TOGrSysMonitor, &Terminal::GetTOGrSysMonitor, 59, 14928> {
public:
    // Both colours exist where the model has system monitors; the colour check is the
    // terminal's.
    class BgColorField : public DFBgColor {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;
    };
    class TextColorField : public DFTextColor {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;
    };

    // The converter's defaults where the model has system monitors.
    DGrSysMonitor();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // No dynamics.
    bool SupportsDigitalProperty() const override { return false; }
    bool SupportsAnalogProperty() const override { return false; }
    bool SupportsMoveFunc() const override { return false; }
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    // A row with the name and the position; else the heading alone.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;

    // The size the model gives the window.
    void SetFixedSize(int32_t width, int32_t height);

    BgColorField& BgColor() { return m_bgColor; }
    TextColorField& TextColor() { return m_textColor; }

private:
    BgColorField m_bgColor;
    TextColorField m_textColor;
};

} // namespace td
