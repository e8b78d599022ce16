#pragma once
// An OBC object (type 54): one of two symbols, chosen by a status word of the controller
// under a bit mask; when maneuverable, the operator sends an off or an on code to a
// command word. Its size is that of its symbols unless the model scales symbols and a
// size is stored.

#include "compiler/graphics/TOGrOPC.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/RangeCheckedImport.h"
#include "objects/graphics/SymbolLeaf.h"

namespace td {

class DGrOPC : public SymbolLeaf<DGrOPC, TOGrOPC, &Terminal::GetTOGrOPC, 54, 14624> {
public:
    static constexpr bool kKeepsRectOnDisplay = false;

    // Both signals are words; the converter checks them. The print-out names their data
    // type.
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidIO(const DIOValue& candidate) const override;
        bool PrintsDatatype() const override { return true; }
    };
    class CommandIOField : public IOField {
    public:
        const char* GetKeyword() const override { return "CommandIO"; }
    };
    // Four hexadecimal digits; the field exists also without the converter.
    class MaskField : public DString {
    public:
        MaskField() : DString("0000") {}
        const char* GetKeyword() const override { return "Mask"; }
        bool IsValidText(std::string_view text) const override;
        // A mask the converter refuses is not taken: the line is, the value is not.
        bool Import(TextArchive& archive, int32_t index) override;
    };
    class SymbolOffField : public DFSymbolOff {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidText(std::string_view text) const override;
    };
    class SymbolOnField : public DFSymbolOn {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidText(std::string_view text) const override;
    };
    // The codes written to the command word: 0 to 65535.
    class CodeField : public RangeCheckedImport<DUnsigned> {
    public:
        explicit CodeField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        bool IsInRange(uint32_t value) const override { return value <= 65535; }

    private:
        const char* m_keyword;
    };

    DGrOPC();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override { return ChangeTerminal(apply); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    std::vector<DFSymbol*> SymbolNames() { return {&m_symbolOff, &m_symbolOn}; }
    // The off symbol, or the on symbol when no off symbol is named.
    std::string DrawnName() const;

    IOField& IO() { return m_io; }
    MaskField& Mask() { return m_mask; }
    SymbolOffField& SymbolOff() { return m_symbolOff; }
    SymbolOnField& SymbolOn() { return m_symbolOn; }
    DFMan& Man() { return m_man; }
    DFSecurityLevel& SecurityLevel() { return m_securityLevel; }
    CommandIOField& CommandIO() { return m_commandIO; }
    CodeField& CodeOff() { return m_codeOff; }
    CodeField& CodeOn() { return m_codeOn; }

private:
    IOField m_io;
    MaskField m_mask;
    SymbolOffField m_symbolOff;
    SymbolOnField m_symbolOn;
    DFMan m_man;
    DFSecurityLevel m_securityLevel;
    CommandIOField m_commandIO;
    CodeField m_codeOff {"CodeOff"};
    CodeField m_codeOn {"CodeOn"};
};

} // namespace td
