#pragma once
// The terminal-wide settings of the alarm function: the signals that report active and
// unacknowledged alarms, clear the alarm list and enable alarm handling, the alarm symbol
// on the display, the size of the alarm list (alarms, or kilobytes where the model's
// converter counts blocks), the backlight reaction, the alarm cursor colour, the default
// font of the alarm list and when alarms go out by e-mail. Which fields a model has, what
// they may hold and their defaults come from the model's alarm-settings converter; a
// model without one does not support the record.

#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
#include "setup/DSetupObject.h"

namespace td {

class DSetupAlarm : public DSetupObject {
public:
    static constexpr int32_t kTypeId = 73;
    // The values of Symbol.
    static constexpr int32_t kSymbolNone = 1;
    static constexpr int32_t kSymbolUnacknowledged = 2;
    static constexpr int32_t kSymbolActive = 3;
    static constexpr int32_t kSymbolBoth = 4;

    class IOActiveField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOActive"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class IOUnAckField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOUnAck"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class SymbolField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Symbol"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }
        bool IsSupported() const override;
        bool IsValid() const override;
        // The value's code in the settings record, and back (TOSetupAlarm's map).
        int32_t GetTerminalCode() const;
        void SetFromTerminalCode(int32_t code);

    private:
        int32_t m_value = kSymbolNone;
    };
    class ListLengthField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "ListLength"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class IOListClearField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOListClear"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class ListClearResetField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ListClearReset"; }
        bool IsSupported() const override;
        bool IsValid() const override;
    };
    class BacklightField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Backlight"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 3; }
        bool IsSupported() const override;
        bool IsValid() const override;

    private:
        int32_t m_value = 1;
    };
    class AlarmCursorColorField : public DFColor {
    public:
        const char* GetKeyword() const override { return "AlarmCursorColor"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class IOEnableAlarmsField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOEnableAlarms"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    // The font's text ("8x16"); the setup converters that send the font as a number use
    // its index.
    class DefaultFontField : public DString {
    public:
        const char* GetKeyword() const override { return "DefaultFont"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        // "5x5" 0, "6x8" 1, "8x8" 2, "8x16" 3, "16x8" 4, "16x16" 5, "32x32" 6; any other
        // text gives 2, and any other index "8x8".
        int32_t GetFontIndex() const;
        void SetFontIndex(int32_t index);
    };
    class SendEmailField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "SendEmail"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }
        bool IsSupported() const override;
        bool IsValid() const override;

    private:
        int32_t m_value = 1;
    };

    DSetupAlarm();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Whether the model's converter accepts the text as DefaultFont; false without one.
    static bool IsValidDefaultFont(std::string_view font);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupAlarm>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override;
    // The converter's check of all fields; false without a converter.
    bool Check(DBase* context) override;
    // A model that counts the list in kilobytes after one that counted alarms takes its
    // default list length; fields the new model lacks are reset.
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // In the declared order of the record.
    IOActiveField ioActive;
    IOUnAckField ioUnAck;
    IOListClearField ioListClear;
    ListClearResetField listClearReset;
    SymbolField symbol;
    ListLengthField listLength;
    BacklightField backlight;
    AlarmCursorColorField alarmCursorColor;
    IOEnableAlarmsField ioEnableAlarms;
    DefaultFontField defaultFont;
    SendEmailField sendEmail;
};

void RegisterSetupAlarmType();

} // namespace td
