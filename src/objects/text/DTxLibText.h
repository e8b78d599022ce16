#pragma once
// A message in a text: a field of fixed width showing the text of a message library (a
// numbered table of the project's text library) whose number is the value of a word
// signal. With "Positions" 0 it is as wide as the library's longest text.

#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxLibText;

class DTxLibText : public TxFieldObject<DTxLibText, TOTxLibText> {
public:
    static constexpr int32_t kTypeId = 104;

    // Each field asks the library text converter of the current model whether the model
    // has it and whether it takes a value; the security level asks the model's levels.
    class IOField : public DIOValueSystem {
    public:
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
        bool BelongsToTextObject() const override { return true; }
    };
    class NoField : public SharedNoField {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class PositionField : public DFPosition {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class SecurityLevelField : public DFSecurityLevel {
    public:
        bool IsSupported() const override;
    };
    class StartIndexField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "StartIndex"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class EndIndexField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "EndIndex"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DTxLibText();
    DTxLibText(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override { return m_textWidth; }
    // "Positions", or with "Positions" 0 the length of the longest text of the library
    // table "No" (at least 1; 1 without such a table or without a text library).
    void Refresh() override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The converter's test, reported; only when it passed, the signal test of the project
    // test.
    bool Check(DBase* context) override;

    IOField io;
    NoField no;
    PositionField positions;
    SecurityLevelField securityLevel;
    StartIndexField startIndex;
    EndIndexField endIndex;

private:
    int32_t m_textWidth = 1;
};

} // namespace td
