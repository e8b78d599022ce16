#pragma once
// The TOSetupUI converter family: which terminal options a model offers (beep, repeat,
// luminance, blink rate, reverse display, screen saver, default colours, key delay, trend
// storage, delimiter), their checks and defaults, and the codes under which the settings
// record carries the delimiter and the trend storage. The family sends nothing itself.
// Each version class derives from the version it continues and names its column of the
// support table (TOSetupUI.cpp).

#include "compiler/settings/TOSetupObject.h"

#include <string>
#include <string_view>

namespace td {

class DDataField;
class DSetupUI;
class DUnsigned;

class TOSetupUI : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The settings record carries the fields: nothing to write or read here, 1 for the
    // family's own record and 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;
    virtual bool IsDelimiterSupported();
    virtual bool IsTrendStorageSupported();
    virtual bool IsKeyDelayTimeSupported();
    virtual bool IsWindowColorSupported();
    virtual bool IsFgColorSupported();
    virtual bool IsBgColorSupported();
    virtual bool IsLuminanceSupported();
    virtual bool IsSpeedSupported();
    virtual bool IsReverseSupported();
    virtual bool IsScreenSaveTimeSupported();
    virtual bool IsRepeatSupported();
    virtual bool IsBeepSupported();
    // The luminance (when supported), the blink rate, the screen saver time, then the
    // three colours (each when supported); 0 and 1001 pass. The first other code with its
    // field; else the last check's code.
    virtual int32_t CheckAll(DSetupUI& ui, DDataField** field);
    // Colour checks: nothing to check (1001) in this version.
    virtual int32_t CheckWindowColor(DUnsigned&) { return kValidationOk; }
    virtual int32_t CheckFgColor(DUnsigned&) { return kValidationOk; }
    virtual int32_t CheckBgColor(DUnsigned&) { return kValidationOk; }
    // 25, 50, 75 or 100 per cent, else 1005.
    virtual int32_t CheckLuminance(DUnsigned& luminance);
    // Up to 255, else 1002.
    virtual int32_t CheckSpeed(DUnsigned& speed);
    virtual int32_t CheckScreenSaveTime(DUnsigned&) { return kValidationOk; }
    virtual void SetDefaults(DSetupUI& ui);
    // The delimiter the terminal writes: ";" for 2, "," for 3, a tab for any other value.
    virtual std::string DelimiterToText(const DDataField& delimiter);
    // 0 for changed values only (1), 1 for any other value.
    virtual int32_t TrendStorageToCode(const DDataField& trendStorage);
    // A tab, ";" or "," set the values 1 to 3 and answer 1; any other text changes
    // nothing and answers 0.
    virtual int32_t DelimiterFromText(std::string_view text, DDataField& delimiter);
    // Non-zero: all values (2); 0: changed values (1). Answers 1.
    virtual int32_t TrendStorageFromCode(int32_t code, DDataField& trendStorage);

protected:
    bool IsRecordBuilt() const override { return true; }
    // The version's column of the support table, 'A' for the root.
    virtual char GetColumn() const { return 'A'; }
    // The colour check from the Q700 on: nothing to check without a colour display, 1034
    // for an index not below the display's colour count.
    int32_t CheckDisplayColor(const DUnsigned& color);

private:
    bool isSupported(int option);
};

// The luminance and blink rate are no longer checked; the screen saver runs below 100.
class TOSetupUI_90 : public TOSetupUI {
public:
    using TOSetupUI::TOSetupUI;
    int32_t CheckLuminance(DUnsigned&) override { return kValidationOk; }
    int32_t CheckSpeed(DUnsigned&) override { return kValidationOk; }
    int32_t CheckScreenSaveTime(DUnsigned& time) override;

protected:
    char GetColumn() const override { return 'B'; }
};

class TOSetupUI_Q700 : public TOSetupUI_90 {
public:
    using TOSetupUI_90::TOSetupUI_90;
    int32_t CheckWindowColor(DUnsigned& color) override { return CheckDisplayColor(color); }
    int32_t CheckFgColor(DUnsigned& color) override { return CheckDisplayColor(color); }
    int32_t CheckBgColor(DUnsigned& color) override { return CheckDisplayColor(color); }

protected:
    char GetColumn() const override { return 'C'; }
};

class TOSetupUI_Q700_110 : public TOSetupUI_Q700 {
public:
    using TOSetupUI_Q700::TOSetupUI_Q700;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'D'; }
};

class TOSetupUI_Q300 : public TOSetupUI_Q700_110 {
public:
    using TOSetupUI_Q700_110::TOSetupUI_Q700_110;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'E'; }
};

class TOSetupUI_Q600 : public TOSetupUI_Q300 {
public:
    using TOSetupUI_Q300::TOSetupUI_Q300;

protected:
    char GetColumn() const override { return 'F'; }
};

class TOSetupUI_Q200 : public TOSetupUI_Q300 {
public:
    using TOSetupUI_Q300::TOSetupUI_Q300;

protected:
    char GetColumn() const override { return 'G'; }
};

class TOSetupUI_Q700_500 : public TOSetupUI_Q700_110 {
public:
    using TOSetupUI_Q700_110::TOSetupUI_Q700_110;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'H'; }
};

class TOSetupUI_Q600_500 : public TOSetupUI_Q600 {
public:
    using TOSetupUI_Q600::TOSetupUI_Q600;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'I'; }
};

class TOSetupUI_Q300_510 : public TOSetupUI_Q300 {
public:
    using TOSetupUI_Q300::TOSetupUI_Q300;

protected:
    char GetColumn() const override { return 'J'; }
};

class TOSetupUI_Q300_600 : public TOSetupUI_Q300_510 {
public:
    using TOSetupUI_Q300_510::TOSetupUI_Q300_510;

protected:
    char GetColumn() const override { return 'K'; }
};

class TOSetupUI_Q600_600 : public TOSetupUI_Q600_500 {
public:
    using TOSetupUI_Q600_500::TOSetupUI_Q600_500;

protected:
    char GetColumn() const override { return 'L'; }
};

class TOSetupUI_Q700_600 : public TOSetupUI_Q700_500 {
public:
    using TOSetupUI_Q700_500::TOSetupUI_Q700_500;

protected:
    char GetColumn() const override { return 'M'; }
};

class TOSetupUI_Q200_600 : public TOSetupUI_Q200 {
public:
    using TOSetupUI_Q200::TOSetupUI_Q200;

protected:
    char GetColumn() const override { return 'N'; }
};

class TOSetupUI_Q610_600 : public TOSetupUI_Q700_600 {
public:
    using TOSetupUI_Q700_600::TOSetupUI_Q700_600;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'O'; }
};

class TOSetupUI_TAVIRO41_420 : public TOSetupUI_Q610_600 {
public:
    using TOSetupUI_Q610_600::TOSetupUI_Q610_600;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'P'; }
};

// Two versions no model selects.
class TOSetupUI_10 : public TOSetupUI {
public:
    using TOSetupUI::TOSetupUI;

protected:
    char GetColumn() const override { return 'Q'; }
};

// As the root, but without the keyboard beep by default.
class TOSetupUI_40 : public TOSetupUI {
public:
    using TOSetupUI::TOSetupUI;
    void SetDefaults(DSetupUI& ui) override;

protected:
    char GetColumn() const override { return 'R'; }
};

} // namespace td
