#pragma once
// One of eight texts in a text, chosen by the PLC. Where the model has its security level
// the object has one signal whose value (0 to 7) picks the text; otherwise three digital
// signals form the number, the first one the most significant bit. Its width is the
// longest text's length, at least 1.

#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/TxFieldObject.h"

#include <array>

namespace td {

class TOTxMultipleChoice;

class DTxMultipleChoice : public TxFieldObject<DTxMultipleChoice, TOTxMultipleChoice> {
public:
    static constexpr int32_t kTypeId = 68;
    static constexpr int kSignals = 3;
    static constexpr int kChoices = 8;

    // Each field asks the multiple-choice converter of the current model whether the model
    // has it and whether it takes a value.
    class SecurityLevelField : public DFSecurityLevel {
    public:
        bool IsSupported() const override;
    };
    class IOField : public DIOValueSystem {
    public:
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
        bool BelongsToTextObject() const override { return true; }
    };
    class TextField : public DFMultiLangText {
    public:
        using DMultiLangString::operator=;
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class ManField : public DFMan {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };

    DTxMultipleChoice();
    DTxMultipleChoice(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // Whether the current model has the security level, and so the object one signal.
    bool HasOneSignal() const;

    SecurityLevelField securityLevel;
    std::array<IOField, kSignals> ios;
    std::array<TextField, kChoices> texts;
    std::array<ManField, kChoices> mans;

protected:
    bool CheckSignal() override;
    // A model with the security level keeps only the first signal.
    void AfterFieldsChanged() override;
};

} // namespace td
