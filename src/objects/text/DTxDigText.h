#pragma once
// One of two texts in a text, chosen by a digital signal: "TextOn" while it is 1,
// "TextOff" while it is 0. Its width is the longer text's length, at least 1.

#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxDigText;

class DTxDigText : public TxFieldObject<DTxDigText, TOTxDigText> {
public:
    static constexpr int32_t kTypeId = 65;

    // Each field asks the digital text converter of the current model whether the model
    // has it and whether it takes a value; the converter also limits the texts' length.
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
        bool BelongsToTextObject() const override { return true; }
    };
    class TextOnField : public DMultiLangString {
    public:
        using DMultiLangString::operator=;
        const char* GetKeyword() const override { return "TextOn"; }
        bool IsFieldKind(int kind) const override;
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class TextOffField : public DMultiLangString {
    public:
        using DMultiLangString::operator=;
        const char* GetKeyword() const override { return "TextOff"; }
        bool IsFieldKind(int kind) const override;
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class ManField : public DFMan {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class SecurityLevelField : public DFSecurityLevel {
    public:
        bool IsSupported() const override;
    };

    DTxDigText();
    DTxDigText(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The alarm list's order of equal alarm texts: by signal, then the current texts of
    // "TextOn" and "TextOff" byte by byte, then "Man".
    bool IsLess(const DTxDigText& other) const;
    // Neither less nor equal.
    bool IsGreater(const DTxDigText& other) const;

    IOField io;
    TextOnField textOn;
    TextOffField textOff;
    ManField man;
    SecurityLevelField securityLevel;

protected:
    bool CheckSignal() override;
};

} // namespace td
