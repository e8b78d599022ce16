#pragma once
// A TCP/IP command prompt (type 61): a text window of Rows by Columns characters in a
// fixed terminal font in which the terminal offers a command prompt over the network, with
// up to four accelerator-key texts (F1 to F4). Its pixel size follows from the font, the
// rows, the columns and the frame.

#include "compiler/graphics/TOGrTCPIPCmdPrompt.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynTextFixedFont.h"

#include <array>

namespace td {

class DGrTCPIPCmdPrompt : public ConverterLeaf<DGrTCPIPCmdPrompt, DGrDynTextFixedFont, TOGrTCPIPCmdPrompt,
                                               &Terminal::GetTOGrTCPIPCmdPrompt, 61, 15503> {
public:
    static constexpr int32_t kAccTextCount = 4;

    // The colours exist on colour displays.
    class TextColorField : public DFTextColor {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class BgColorField : public DFBgColor {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    // Rows and columns: at least 1.
    class CountField : public DUnsigned {
    public:
        explicit CountField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;

    private:
        const char* m_keyword;
    };
    class FrameField : public DFFrame {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValueAllowed(int32_t value) const override;
    };
    class EnableAccKeysField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "EnableAccKeys"; }
        bool IsSupported() const override { return Converter() != nullptr; }
    };
    // One accelerator text, written as "AccTextField_n"; the first also reads from the
    // plain keyword.
    class AccTextField : public DString {
    public:
        const char* GetKeyword() const override { return "AccTextField"; }
        bool IsSupported() const override { return Converter() != nullptr; }
        bool Import(TextArchive& archive, int32_t index) override;
    };

    // The converter's defaults where the model has command prompts.
    DGrTCPIPCmdPrompt();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    // The prompt holds no signal of its own to fail on: the collection always succeeds.
    bool CollectIOReferences(CRefIOTable& table) override;
    // A command prompt prints nothing.
    bool PrintBody(PrintContext&, CPageData&, const PrintRange&) override { return true; }

    // The converter's measure of the window; 0 without the converter.
    int32_t GetXSize() const override;
    int32_t GetYSize() const override;
    // The converter places the window and picks the largest font that fits.
    void SetRect(const GrRect& rect) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;
    int32_t GetFrameStyle() const override { return m_frame.GetValue(); }

    TextColorField& TextColor() { return m_textColor; }
    BgColorField& BgColor() { return m_bgColor; }
    CountField& Rows() { return m_rows; }
    CountField& Columns() { return m_columns; }
    FrameField& Frame() { return m_frame; }
    EnableAccKeysField& EnableAccKeys() { return m_enableAccKeys; }
    AccTextField& AccText(int32_t n) { return m_accTexts.at(static_cast<size_t>(n)); }

private:
    TextColorField m_textColor;
    BgColorField m_bgColor;
    CountField m_rows {"Rows"};
    CountField m_columns {"Columns"};
    FrameField m_frame;
    EnableAccKeysField m_enableAccKeys;
    std::array<AccTextField, kAccTextCount> m_accTexts;
};

} // namespace td
