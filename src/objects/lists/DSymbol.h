#pragma once
// One symbol of the project's symbol library: a named bitmap with one byte per pixel
// whose colour table is the current terminal's palette, with its descriptive fields. It
// adapts every picture it is given (file, clipboard, another symbol) to the terminal:
// cropped to the display, reduced to the terminal's colours. What a model accepts (names,
// sizes, colour counts, mask colour) is its symbol converter's matter
// (compiler/blocks/TOSymbol.h).
//
// In the project file the pixels follow the fields as hexadecimal lines: scan lines on
// terminals with 2 or 16 colours, LZO1X-1-compressed chunks of 5000 bytes on terminals
// with 256 colours.

#include "core/DBase.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFName.h"
#include "objects/lists/Dib.h"

#include <string>

namespace td {

class TOSymbol;

class DSymbol : public DBase {
public:
    static constexpr int32_t kTypeId = 16;
    static constexpr uint32_t kNoMaskColor = 0xFFFF;
    // NbrOfColors values.
    static constexpr int32_t kColors2 = 1;
    static constexpr int32_t kColors16 = 2;
    static constexpr int32_t kColors256 = 3;
    // Source values.
    static constexpr int32_t kSourceNone = 1;
    static constexpr int32_t kSourceBitmapFile = 4;
    static constexpr int32_t kSourceClipBoard = 5;
    // Results of LoadFromFile.
    static constexpr int32_t kLoadFailed = 0;
    static constexpr int32_t kLoaded = 1;
    static constexpr int32_t kLoadCompressed = 2;

    class NameField : public DFName {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        bool Import(TextArchive& archive, int32_t index) override;
    };
    class SourceField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Source"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;

    private:
        int32_t m_value = kSourceNone;
    };
    class BlockNoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "BlockNo"; }
    };
    class XPosField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "x"; }
    };
    class YPosField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "y"; }
    };
    class FilenameField : public DString {
    public:
        const char* GetKeyword() const override { return "Filename"; }
    };
    class XSizeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "xSize"; }
    };
    class YSizeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "ySize"; }
    };
    class DateCreatedField : public DString {
    public:
        const char* GetKeyword() const override { return "DateCreated"; }
    };
    class CommentField : public DString {
    public:
        const char* GetKeyword() const override { return "Comment"; }
    };
    class MaskColorField : public DFColor {
    public:
        explicit MaskColorField(DSymbol* owner) : m_owner(owner) {}
        const char* GetKeyword() const override { return "MaskColor"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
        // A mask colour field with the same value and owner.
        std::unique_ptr<DDataField> Clone() const override;
        // 1 for 2 colours, 15 for 16, else the converter's default mask colour.
        uint32_t GetDefaultValue() const;

    private:
        DSymbol* m_owner;
    };
    class CategoryField : public DString {
    public:
        const char* GetKeyword() const override { return "Category"; }
    };
    class NbrOfColorsField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "NbrOfColors"; }
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = kColors2;
    };
    class LongNameField : public DFName {
    public:
        const char* GetKeyword() const override { return "LongName"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };

    DSymbol();
    DSymbol(const DSymbol& other);
    DSymbol& operator=(const DSymbol&) = delete;
    ~DSymbol() override;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Mask colour none, the converter's defaults when the terminal has one, no bitmap.
    void InitSymbol();
    // A zero-filled 8-bit bitmap of that size with the terminal's palette, filled with
    // colour 1 on a 2-colour display and 15 otherwise; false when it cannot be made.
    bool AllocBitmap(int32_t width, int32_t height);
    // Takes the bitmap (null clears it): sizes, row stride and compiled size follow it.
    void SetDIB(HDIB dib);
    // A cropped, colour-reduced 8-bit copy of the bitmap becomes the symbol's (null
    // clears it); false when the bitmap cannot be adapted, and nothing changes then.
    bool FitBitmapToTerminal(const DibBytes* dib);
    // kLoaded, kLoadFailed, or kLoadCompressed for a compressed picture.
    int32_t LoadFromFile(const std::string& path, bool dither);
    // False when the symbol has no bitmap or the file cannot be written.
    bool SaveToFile(const std::string& path) const;
    // The colours the symbol uses; the pixels keep 8 bits and are reduced to the first
    // 2, 16 or 256 colours of the palette.
    bool SetColorCount(int32_t nbrOfColors);
    // 2, 16 or 256 (anything else counts as 2).
    void SetNbrOfColors(int32_t colorCount);
    int32_t GetColorCount() const;
    // The mask colour, or -1 when there is none or the display has 2 colours.
    int32_t GetTransparentColor() const;
    uint32_t GetPixel(uint32_t x, uint32_t y) const;
    void SetPixel(uint32_t x, uint32_t y, uint32_t color);
    // Base part, fields, a fitted copy of the other's bitmap and the compiled size.
    void Assign(const DSymbol& other);
    int32_t GetMaxNameLength() const;
    int32_t GetMaxLongNameLength() const;
    // The long name where the terminal shows long names and it is set, else the name.
    std::string GetDisplayName() const;
    int32_t GetDisplayNameLength() const;
    // A name of at most 8 characters known neither to the library nor to the terminal's
    // built-in symbols: the proposal cleaned and upper-cased, else cut and numbered.
    std::string MakeUniqueName(const std::string& proposal) const;
    // Every character that is not allowed in a symbol name becomes "_".
    static std::string SanitizeName(const std::string& name);

    const DibBytes* GetDIB() const { return m_dib.get(); }
    DibBytes* GetDIB() { return m_dib.get(); }
    uint32_t GetRowStride() const { return m_rowStride; }
    bool IsUsed() const { return m_used; }
    void SetUsed(bool used) { m_used = used; }

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSymbol>(); }
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    bool IsEqualTo(const DBase& other) const override;
    bool OnTerminalChange(bool apply) override;
    void ComputeSize() override;
    // The type's display name, a blank and the symbol's name.
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The bitmap, the name as heading, then size, colours, file, comment, date, source.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NameField name;
    SourceField source;
    BlockNoField blockNo;
    XPosField xPos;
    YPosField yPos;
    FilenameField filename;
    XSizeField xSize;
    YSizeField ySize;
    DateCreatedField dateCreated;
    CommentField comment;
    MaskColorField maskColor{this};
    CategoryField category;
    NbrOfColorsField nbrOfColors;
    LongNameField longName;

private:
    HDIB m_dib;
    uint32_t m_rowStride = 0;
    bool m_used = false;
};

// The symbol converter of the current terminal; null when the model has none.
TOSymbol* GetTOSymbolForCurrentTerminal();

// Names of symbols compared by the current terminal's rule: ignoring case where its
// converter folds names, else byte for byte.
bool SymbolNamesEqual(const std::string& a, const std::string& b);

// Whether the current terminal has a built-in symbol of that name or the current
// project's library has a symbol of that name.
bool SymbolExists(const std::string& name);

} // namespace td
