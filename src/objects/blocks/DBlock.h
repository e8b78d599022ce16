#pragma once
// DBlock: one screen of the terminal, the common base of the graphic, system and text
// blocks. It is a container of block objects with a header of 21 fields, and it owns the
// block's own function keys. The block list (DBlockContainer) keeps the blocks in
// number order.

#include "core/DContainer.h"
#include "core/DDataField.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFgColor.h"
#include "core/fields/DFIODisplay.h"
#include "core/fields/DFName.h"
#include "core/fields/DFPassword.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"

#include <memory>

namespace td {

class DKeyContainer;
class DKeyField;
class TOBlock;

class DBlock : public DContainer {
public:
    // Header fields. Whether the model has a field and which values it takes is the block
    // converter's answer; the cursor and preload fields keep their block, whose kind
    // decides.
#define TD_BLOCK_FIELD(Name, Type, Keyword, Checks)                                                \
    class Name : public Type {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
        Checks                                                                                     \
    };
#define TD_BLOCK_KIND_FIELD(Name, Type, Keyword, Checks)                                           \
    class Name : public Type {                                                                     \
    public:                                                                                        \
        explicit Name(DBlock* block) : m_block(block) {}                                           \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
        Checks                                                                                     \
                                                                                                   \
    private:                                                                                       \
        DBlock* m_block;                                                                           \
    };
#define TD_NUMBER_CHECK bool IsInRange(uint32_t value) const override;
#define TD_TEXT_CHECK bool IsValidText(std::string_view text) const override;
    TD_BLOCK_FIELD(NoField, DUnsigned, "No", TD_NUMBER_CHECK)
    TD_BLOCK_FIELD(IODisplayField, DFIODisplay, "IODisplay", )
    TD_BLOCK_FIELD(IOPrComplField, DIOValue, "IOPrCompl", )
    TD_BLOCK_FIELD(PrComplIOResetField, DBoolean, "PrComplIOReset", )
    TD_BLOCK_FIELD(StatusWordField, DUnsigned, "StatusWord", TD_NUMBER_CHECK)
    TD_BLOCK_FIELD(PasswordField, DFPassword, "Password", TD_TEXT_CHECK)
    TD_BLOCK_FIELD(BgColorField, DFBgColor, "BgColor", TD_NUMBER_CHECK)
    TD_BLOCK_FIELD(FgColorField, DFFgColor, "FgColor", TD_NUMBER_CHECK)
    TD_BLOCK_KIND_FIELD(PreloadBlockField, DBoolean, "PreloadBlock", )
    TD_BLOCK_KIND_FIELD(PreloadBlockNoField, DUnsigned, "PreloadBlockNo", TD_NUMBER_CHECK)
    TD_BLOCK_KIND_FIELD(CursorColorField, DFColor, "CursorColor", TD_NUMBER_CHECK)
    TD_BLOCK_KIND_FIELD(CursorThicknessField, DUnsigned, "CursorThickness", TD_NUMBER_CHECK)
    TD_BLOCK_FIELD(MailToSignalField, DIOValue, "MailToSignal", )
    TD_BLOCK_FIELD(IOMailComplField, DIOValue, "IOMailCompl", )
    TD_BLOCK_FIELD(MailComplIOResetField, DBoolean, "MailComplIOReset", )
    TD_BLOCK_FIELD(MailToField, DString, "MailTo", )
    TD_BLOCK_FIELD(MailAttachField, DString, "MailAttach", )
    TD_BLOCK_FIELD(RecipeDirectoryField, DUnsigned, "RecipeDirectory", TD_NUMBER_CHECK)
#undef TD_TEXT_CHECK
#undef TD_NUMBER_CHECK
#undef TD_BLOCK_KIND_FIELD
#undef TD_BLOCK_FIELD
    // Written to the file also where the model has no block names.
    class BlockNameField : public DFName {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class IOPrinterField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOPrinter"; }
        // Older files name the print signal "IO".
        const char* GetAltKeyword() const override { return "IO"; }
        bool IsSupported() const override;
    };

    explicit DBlock(int32_t blockNo = 0);
    ~DBlock() override;
    DBlock(const DBlock&) = delete;
    DBlock& operator=(const DBlock&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetNo() const { return static_cast<int32_t>(no.GetValue()); }
    void SetNo(int32_t blockNo) { no.SetValue(static_cast<uint32_t>(blockNo)); }
    DKeyContainer& GetKeyContainer() const { return *m_keys; }
    DKeyField& GetKeyField() const { return *m_keyField; }

    // The header fields and the keys of another block; the own number and children stay.
    virtual void CopyHeaderFrom(const DBlock& other);
    // Only the header fields of another block; the own number, keys and children stay.
    void CopyHeaderFieldsFrom(const DBlock& other);
    virtual bool IsGraphicBlock() const { return false; }
    virtual bool IsTextBlock() const { return false; }
    virtual bool IsSystemBlock() const { return false; }

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    // Same type, header fields and keys; the children are not compared here.
    bool IsEqualTo(const DBase& other) const override;
    bool ExportText(TextArchive& archive) const override;
    bool ExportFields(TextArchive& archive) const override;
    // Key lines, then the "KeyContainer" subsection and the children the block can hold;
    // other subsections are skipped with everything nested in them.
    bool ImportText(TextArchive& archive) override;
    bool ImportField(TextArchive& archive) override;
    // The converter of the block's kind compiles the block with its children.
    bool Compile(TransferMessage& message) override { return DBase::Compile(message); }
    bool CheckCompile(TransferMessage& message) override { return DBase::CheckCompile(message); }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    // "<type name> <number>".
    void GetTypeDisplayName(std::string& name) const override;
    // Terminal change (BlockTerminalChange.cpp): the children adapt, keys outside the new
    // keyboard go, and a graphic or text block coming to a colour display from two colours
    // takes the new model's colours. Apply answers false; the test run true when a child
    // or key would change.
    bool OnTerminalChange(bool apply) override;
    // Walks (BlockReferences.cpp): the header's signals where they are asked for, the
    // objects, then the block's keys.
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool CollectIOReferences(CRefIOTable& table) override;
    bool ConvertIOToNewDriver() override;
    // Print-outs (BlockPrint.cpp): the header lines (the password masked), the status
    // options and the block's keys; in the range when it takes all blocks or the number.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool IsInPrintRange(PrintContext& page, const PrintRange& range) override;
    // A rule and one line per option of the status word; nothing for a status word of 0.
    bool PrintStatusWord(PrintContext& page);

    // Checks and converter questions.
    // The keys, the key field where the model has one, then the children. The header is
    // checked once, by the family check of the graphic or text block that calls this.
    bool Check(DBase* context) override;
    // The digits the block header dialog takes for a block number or a thickness.
    int32_t GetNumberEntryLength() const;

    NoField no;
    BlockNameField name;
    IODisplayField ioDisplay;
    IOPrinterField ioPrinter;
    IOPrComplField ioPrCompl;
    PrComplIOResetField prComplIOReset;
    StatusWordField statusWord;
    PasswordField password;
    BgColorField bgColor;
    FgColorField fgColor;
    DFSecurityLevel securityLevel;
    PreloadBlockField preloadBlock{this};
    PreloadBlockNoField preloadBlockNo{this};
    CursorColorField cursorColor{this};
    CursorThicknessField cursorThickness{this};
    MailToSignalField mailToSignal;
    IOMailComplField ioMailCompl;
    MailComplIOResetField mailComplIOReset;
    MailToField mailTo;
    MailAttachField mailAttach;
    RecipeDirectoryField recipeDirectory;

protected:
    // Clears the status word's bits of the features the kind's converter does not offer.
    void ClearUnsupportedStatusBits(TOBlock* converter);
    // Under the project test: the model's limit of dynamic objects per block against the
    // block's count; exceeding it is reported.
    bool CheckDynamicObjectLimit(int32_t count);

private:
    // Header fields and keys of other; the parent's size follows the block's change.
    void copyHeader(const DBlock& other, bool withNumber);
    void adoptKeys(std::unique_ptr<DKeyContainer> keys);
    void adoptKeyField(std::unique_ptr<DKeyField> keyField);

    std::unique_ptr<DKeyContainer> m_keys;
    std::unique_ptr<DKeyField> m_keyField;
};

// The block converter of the current terminal; null when the model has none.
TOBlock* GetTOBlockForCurrentTerminal();

} // namespace td
