#pragma once
// A terminal font of fixed style: a font name (only "Standard" is offered) and a size,
// kept as the size text ("8x16", or "Resizable" on terminals with resizable fonts) and
// as width and height in pixels read from it. Files and dialogs carry "name,size".

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

#include <memory>
#include <string>

namespace td {

class Terminal;

class DFFixedFont : public DDataField {
public:
    const char* GetKeyword() const override { return "Font"; }
    // Equal when the texts "name,size" are equal byte for byte.
    bool IsEqual(const DDataField& other) const override;
    void CopyFrom(const DDataField& other) override;
    // "name,size".
    void GetText(std::string& text) const override;
    // The name up to the first comma, then the size text up to the next comma; each part
    // at most 99 characters. A missing part leaves what the field holds.
    void SetText(std::string_view text) override;
    // Name and size text; width and height are read again from the size text.
    void Serialize(BinaryArchive& archive) override;
    // A font of this kind with the given size text passes the terminal's check.
    bool IsValidText(std::string_view text) const override;
    // The current terminal accepts the font; false without a terminal.
    bool IsValid() const override;
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::FixedFont || DDataField::IsFieldKind(kind);
    }

    // Stores the size text and reads "%ux%u" from it into width and height (what does not
    // parse is left as it was); true.
    virtual bool SetSizeText(std::string_view text);
    virtual int GetSizeCount() const { return kFixedSizeCount; }
    virtual const std::string& GetSizeText() const { return m_sizeText; }
    // Size names by index, empty past the list.
    virtual std::string GetSizeName(int n) const;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    // Sets width and height when the terminal has resizable fonts and the size text is
    // "Resizable"; true in every case.
    bool SetResizableSize(uint32_t width, uint32_t height);
    bool IsResizable() const;
    uint32_t GetWidthClass() const { return m_width / 8; }
    // Heights of 32 and more are class 2, as 16.
    uint32_t GetHeightClass() const { return m_height >= 32 ? 2 : m_height / 8; }

    // The resource text of the named size "Resizable".
    static std::string ResizableSizeText();

protected:
    static constexpr int kFixedSizeCount = 8;
    static constexpr size_t kMaxPartLength = 99;

    // Whether the current terminal offers the size "Resizable"; false without a terminal.
    static bool TerminalHasResizableFonts();
    // The terminal's validation code for this font.
    virtual int32_t CheckOnTerminal(Terminal& terminal) const;
    // An empty field of the same class, to check a candidate size text with.
    virtual std::unique_ptr<DFFixedFont> MakeCandidate() const;

    std::string m_name = "Standard";
    std::string m_sizeText = "8x8";
    uint32_t m_width = 8;
    uint32_t m_height = 8;
};

} // namespace td
