#pragma once
// The TOSetupAlarm converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. The family sends nothing itself: it tells which alarm settings a model
// has and what they may hold, gives their defaults, sizes the alarm list in the
// terminal's memory and translates the alarm symbol to and from its record code. The
// settings record writers put the fields into the settings message.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DBoolean;
class DDataField;
class DEnumerated;
class DSetupAlarm;
class DUnsigned;

class TOSetupAlarm : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The bytes the alarm list takes in the terminal; 0 without settings.
    int32_t GetCompiledSize(DBase& object) override;
    // The settings record carries the fields: nothing to write or read here, 1 for alarm
    // settings and 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;

    virtual bool IsSendEmailSupported() { return false; }
    virtual bool IsDefaultFontSupported() { return false; }
    virtual bool IsIOEnableAlarmsSupported() { return false; }
    virtual bool IsAlarmCursorColorSupported() { return false; }
    virtual bool IsBacklightSupported() { return false; }
    virtual bool IsListClearResetSupported() { return false; }
    virtual bool IsIOListClearSupported() { return false; }
    virtual bool IsSymbolSupported() { return true; }
    virtual bool IsIOUnAckSupported() { return true; }
    virtual bool IsIOActiveSupported() { return true; }

    // 1-4, else 1005.
    virtual int32_t CheckSendEmail(DEnumerated& sendEmail);
    // One of "5x5", "6x8", "8x8", "8x16" and "16x16", else 1005.
    virtual int32_t CheckDefaultFont(DDataField& font);
    virtual int32_t CheckIOEnableAlarms(DIOValue& io) { return CheckBitSignal(io); }
    // The terminal's colour check.
    virtual int32_t CheckAlarmCursorColor(DDataField& color);
    // 1001 where the model has no backlight reaction.
    virtual int32_t CheckBacklight(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckListLength(DUnsigned&) { return 0; }
    virtual int32_t CheckListClearReset(DBoolean&) { return kValidationOk; }
    virtual int32_t CheckIOListClear(DIOValue&) { return kValidationOk; }
    // 1-4, else 1005.
    virtual int32_t CheckSymbol(DEnumerated& symbol);
    virtual int32_t CheckIOUnAck(DIOValue& io) { return CheckBitSignal(io); }
    virtual int32_t CheckIOActive(DIOValue& io) { return CheckBitSignal(io); }
    virtual void SetDefaults(DSetupAlarm& settings);
    // Whether ListLength counts blocks of 1024 bytes rather than alarms.
    virtual bool IsListLengthInBlocks() { return false; }
    virtual const char* GetDefaultFontName() { return "8x16"; }

    // The alarm symbol's record code: "Unacknowledged" 1, "Active" 2, "Both" 3, any
    // other value 0; and back, any other code giving "None". Every model uses this map.
    static int32_t SymbolToCode(int32_t symbol);
    static int32_t SymbolFromCode(int32_t code, DEnumerated& symbol);

    // IOActive, IOUnAck, ListLength, IOListClear, ListClearReset, Symbol and Backlight,
    // each where supported; the first code other than 0 with its field, else 0.
    int32_t CheckAll(DSetupAlarm& settings, DDataField** field);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOSetupAlarm_90_11 : public TOSetupAlarm {
public:
    using TOSetupAlarm::TOSetupAlarm;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsListClearResetSupported() override { return true; }
    bool IsIOListClearSupported() override { return true; }
    int32_t CheckListClearReset(DBoolean&) override { return 0; }
    int32_t CheckIOListClear(DIOValue& io) override { return CheckBitSignal(io); }
    void SetDefaults(DSetupAlarm& settings) override;
};

class TOSetupAlarm_Q200 : public TOSetupAlarm_90_11 {
public:
    using TOSetupAlarm_90_11::TOSetupAlarm_90_11;

    // 1-100.
    int32_t CheckListLength(DUnsigned& length) override;
};

class TOSetupAlarm_Q700 : public TOSetupAlarm_90_11 {
public:
    using TOSetupAlarm_90_11::TOSetupAlarm_90_11;

    int32_t GetCompiledSize(DBase& object) override;
    void SetDefaults(DSetupAlarm& settings) override;
    bool IsListLengthInBlocks() override { return true; }
};

class TOSetupAlarm_Q300 : public TOSetupAlarm_Q700 {
public:
    using TOSetupAlarm_Q700::TOSetupAlarm_Q700;

    // 1-30 blocks.
    int32_t CheckListLength(DUnsigned& length) override;
};

// The later firmware of the same generation: the alarm enable signal, the default font
// and the e-mail rule.
class TOSetupAlarm_Q300_600 : public TOSetupAlarm_Q300 {
public:
    using TOSetupAlarm_Q300::TOSetupAlarm_Q300;

    bool IsSendEmailSupported() override { return true; }
    bool IsDefaultFontSupported() override { return true; }
    bool IsIOEnableAlarmsSupported() override { return true; }
};

class TOSetupAlarm_Q700_200 : public TOSetupAlarm_Q700 {
public:
    using TOSetupAlarm_Q700::TOSetupAlarm_Q700;

    bool IsBacklightSupported() override { return true; }
    // 1-3, else 1005.
    int32_t CheckBacklight(DEnumerated& backlight) override;
};

class TOSetupAlarm_Q700_400 : public TOSetupAlarm_Q700_200 {
public:
    using TOSetupAlarm_Q700_200::TOSetupAlarm_Q700_200;

    bool IsAlarmCursorColorSupported() override { return true; }
};

class TOSetupAlarm_Q700_600 : public TOSetupAlarm_Q700_400 {
public:
    using TOSetupAlarm_Q700_400::TOSetupAlarm_Q700_400;

    bool IsSendEmailSupported() override { return true; }
    bool IsDefaultFontSupported() override { return true; }
    bool IsIOEnableAlarmsSupported() override { return true; }
};

// Also the "32x32" font.
class TOSetupAlarm_Q900_600 : public TOSetupAlarm_Q700_600 {
public:
    using TOSetupAlarm_Q700_600::TOSetupAlarm_Q700_600;

    int32_t CheckDefaultFont(DDataField& font) override;
};

} // namespace td
