#pragma once
// The modem connection of the terminal: a control block register in the controller, the
// modem's initialisation command, the dial mode, a time-out and ten telephone numbers. The
// model's modem converter decides which fields exist; models without one do not support
// the record. The telephone numbers are written to the project file as "PhoneNo_0" to
// "PhoneNo_9".

#include "compiler/settings/TOSetupModem.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

#include <array>

namespace td {

class DSetupModem : public SetupRecord<DSetupModem, TOSetupModem> {
public:
    static constexpr int32_t kTypeId = 81;
    static constexpr size_t kPhoneNumbers = 10;
    static constexpr size_t kTextLength = 40;
    // What the settings root's initialisation puts into the initialisation command.
    static constexpr const char* kInitCommand = "AT &f &K0 E0 Q0 V1";

    class ControlBlockRegField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "ControlBlockReg"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class InitField : public DString {
    public:
        const char* GetKeyword() const override { return "Init"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override { return kTextLength; }
    };
    // 1 "Pulse", 2 "Tone".
    class DialModeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "DialMode"; }
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = 0;
    };
    class TimeOutField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "TimeOut"; }
        bool IsSupported() const override;
    };
    class PhoneNoField : public DString {
    public:
        const char* GetKeyword() const override { return "PhoneNo"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override { return kTextLength; }
    };

    DSetupModem();
    // Register, initialisation command, dial mode, time-out, then the ten phone numbers.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Only the model's defaults: the record's base part keeps its state.
    void Init() override;
    void CopyFrom(const DBase& other) override;
    // Every field in use, under the record's name.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    ControlBlockRegField controlBlockReg;
    InitField init;
    DialModeField dialMode;
    TimeOutField timeOut;
    std::array<PhoneNoField, kPhoneNumbers> phoneNo;
};

} // namespace td
