#pragma once
// One text strip: the label strip slid into a front panel beside a group of keys or LEDs,
// with its text (one line per key position) and its look. A strip that differs in nothing
// from the default is not stored (DTextStripContainer).

#include "core/DBase.h"
#include "core/fields/DFLOGFONT.h"
#include "core/fields/DFMultiLineText.h"
#include "core/fields/DFRgb.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DTextStrip : public OwnFieldList<DTextStrip, DBase> {
public:
    static constexpr int32_t kTypeId = 110;

    // Every strip number is valid.
    class NoField : public SharedNoField {};
    class AdjustField : public DFTextAdjust {};
    class TextLOGFONTField : public DFLOGFONT {
    public:
        const char* GetKeyword() const override { return "TextLOGFONT"; }
    };
    class ColorTextField : public DFRgb {
    public:
        const char* GetKeyword() const override { return "ColorText"; }
    };
    class ColorBgField : public DFRgb {
    public:
        ColorBgField() { SetText("255,255,255"); }
        const char* GetKeyword() const override { return "ColorBg"; }
    };
    class TextField : public DFMultiLineText {
    public:
        const char* GetKeyword() const override { return "Text"; }
    };
    // 1 top, 2 centre, 3 bottom.
    class VertAdjustField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "VertAdjust"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 3; }

    private:
        int32_t m_value = 1;
    };

    DTextStrip() = default;
    explicit DTextStrip(int32_t stripNo) { no.SetValue(static_cast<uint32_t>(stripNo)); }
    DTextStrip(const DTextStrip&) = delete;
    DTextStrip& operator=(const DTextStrip&) = delete;

    // No fields while validate-all is on: verification compares strip counts only.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // No text and a white strip.
    bool IsDefault() const;

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextStrip>(); }
    // Number 0, left text, black on white, no text; font and vertical alignment stay.
    void Init() override;
    bool IsSupportedByTerminal() const override { return true; }

    NoField no;
    AdjustField adjust;
    TextLOGFONTField font;
    ColorTextField colorText;
    ColorBgField colorBg;
    TextField text;
    VertAdjustField vertAdjust;
};

} // namespace td
