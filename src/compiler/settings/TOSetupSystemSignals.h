#pragma once
// The TOSetupSystemSignals converter family: which system signals a terminal model has,
// whether each must be a bit or a word signal, the length of the command line, the
// defaults and the check of all signals. The family sends nothing: the settings record
// carries the signals a model uses. Each version class derives from the version it
// continues and names its column of the support table (TOSetupSystemSignals.cpp).

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DDataField;
class DSetupSystemSignals;

class TOSetupSystemSignals : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The settings record carries the fields: nothing to write or read here, 1 for the
    // family's own record and 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;
    virtual bool IsIODimBackLightSupported();
    virtual bool IsIOPrinterStatusSupported();
    virtual bool IsIOCurrentRecipeDirectorySupported();
    virtual bool IsCommandsSupported();
    virtual bool IsIOLibraryIndexSupported();
    virtual bool IsIOCurrentRecipeSupported();
    virtual bool IsIORecipeCtrlSupported();
    virtual bool IsIOCursorMoveSupported();
    virtual bool IsIOCursorCtrlSupported();
    virtual bool IsIOBacklightSupported();
    virtual bool IsIOReverseSupported();
    virtual bool IsIONoProtCtrlSupported();
    virtual bool IsIOVFLumSupported();
    virtual bool IsIOBeepSupported();
    virtual bool IsIOPrinterSupported();
    virtual bool IsIONewDisplaySupported();
    virtual bool IsIODisplaySupported();
    // The display, new display, printer, beep, VF luminance, no-protocol control,
    // reverse and backlight signals, then the library index, each when supported, then
    // the commands: the first failing code with its field.
    virtual int32_t CheckAll(DSetupSystemSignals& systemSignals, DDataField** field);
    virtual int32_t CheckIODimBackLight(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckIOPrinterStatus(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckIOCurrentRecipeDirectory(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckIOLibraryIndex(DIOValue& io);
    virtual int32_t CheckIOCurrentRecipe(DIOValue&) { return kNothingToCheck; }
    virtual int32_t CheckIORecipeCtrl(DIOValue&) { return kNothingToCheck; }
    virtual int32_t CheckIOCursorMove(DIOValue&) { return kNothingToCheck; }
    virtual int32_t CheckIOCursorCtrl(DIOValue&) { return kNothingToCheck; }
    // 1015 for a text longer than GetCommandsMaxLength.
    virtual int32_t CheckCommands(DDataField& commands);
    virtual int32_t CheckIOBacklight(DIOValue&) { return kNothingToCheck; }
    virtual int32_t CheckIOReverse(DIOValue&) { return kNothingToCheck; }
    virtual int32_t CheckIONoProtCtrl(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckIOVFLum(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckIOBeep(DIOValue& io) { return CheckBitSignal(io); }
    virtual int32_t CheckIOPrinter(DIOValue& io) { return CheckBitSignal(io); }
    virtual int32_t CheckIONewDisplay(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckIODisplay(DIOValue& io) { return CheckWordSignal(io); }
    // Empties every signal and the commands; the printer status and dim backlight
    // signals keep their values.
    virtual void SetDefaults(DSetupSystemSignals& systemSignals);
    // The text columns of the model's display.
    virtual int32_t GetCommandsMaxLength();

    static constexpr int32_t kNothingToCheck = 1001;

protected:
    bool IsRecordBuilt() const override { return true; }
    // The version's column of the support table, 'A' for the root.
    virtual char GetColumn() const { return 'A'; }

private:
    bool isSupported(int signal);
};

class TOSetupSystemSignals_300 : public TOSetupSystemSignals {
public:
    using TOSetupSystemSignals::TOSetupSystemSignals;

protected:
    char GetColumn() const override { return 'B'; }
};

class TOSetupSystemSignals_90 : public TOSetupSystemSignals_300 {
public:
    using TOSetupSystemSignals_300::TOSetupSystemSignals_300;
    int32_t CheckIOVFLum(DIOValue&) override { return kNothingToCheck; }
    int32_t CheckIOReverse(DIOValue& io) override { return CheckBitSignal(io); }
    int32_t CheckIOBacklight(DIOValue& io) override { return CheckBitSignal(io); }

protected:
    char GetColumn() const override { return 'C'; }
};

class TOSetupSystemSignals_90_11 : public TOSetupSystemSignals_90 {
public:
    using TOSetupSystemSignals_90::TOSetupSystemSignals_90;
    int32_t CheckIOCursorCtrl(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'D'; }
};

// From here on the printer signal is not checked and the buzzer is a word signal.
class TOSetupSystemSignals_Q700 : public TOSetupSystemSignals_90_11 {
public:
    using TOSetupSystemSignals_90_11::TOSetupSystemSignals_90_11;
    int32_t CheckIOPrinter(DIOValue&) override { return kNothingToCheck; }
    int32_t CheckIOBeep(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'E'; }
};

class TOSetupSystemSignals_Q700_110 : public TOSetupSystemSignals_Q700 {
public:
    using TOSetupSystemSignals_Q700::TOSetupSystemSignals_Q700;
    int32_t CheckIORecipeCtrl(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'F'; }
};

class TOSetupSystemSignals_Q700_200 : public TOSetupSystemSignals_Q700_110 {
public:
    using TOSetupSystemSignals_Q700_110::TOSetupSystemSignals_Q700_110;
    int32_t CheckIOCurrentRecipe(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'G'; }
};

class TOSetupSystemSignals_Q200 : public TOSetupSystemSignals_Q700_200 {
public:
    using TOSetupSystemSignals_Q700_200::TOSetupSystemSignals_Q700_200;

protected:
    char GetColumn() const override { return 'H'; }
};

class TOSetupSystemSignals_TAVIRO20 : public TOSetupSystemSignals_Q200 {
public:
    using TOSetupSystemSignals_Q200::TOSetupSystemSignals_Q200;

protected:
    char GetColumn() const override { return 'I'; }
};

class TOSetupSystemSignals_Q200_600 : public TOSetupSystemSignals_TAVIRO20 {
public:
    using TOSetupSystemSignals_TAVIRO20::TOSetupSystemSignals_TAVIRO20;

protected:
    char GetColumn() const override { return 'J'; }
};

class TOSetupSystemSignals_TAVIRO12 : public TOSetupSystemSignals_Q200_600 {
public:
    using TOSetupSystemSignals_Q200_600::TOSetupSystemSignals_Q200_600;

protected:
    char GetColumn() const override { return 'K'; }
};

class TOSetupSystemSignals_Q50 : public TOSetupSystemSignals_Q200 {
public:
    using TOSetupSystemSignals_Q200::TOSetupSystemSignals_Q200;

protected:
    char GetColumn() const override { return 'L'; }
};

class TOSetupSystemSignals_TAVIRO30 : public TOSetupSystemSignals_Q700_200 {
public:
    using TOSetupSystemSignals_Q700_200::TOSetupSystemSignals_Q700_200;

protected:
    char GetColumn() const override { return 'M'; }
};

class TOSetupSystemSignals_Q600 : public TOSetupSystemSignals_TAVIRO30 {
public:
    using TOSetupSystemSignals_TAVIRO30::TOSetupSystemSignals_TAVIRO30;

protected:
    char GetColumn() const override { return 'N'; }
};

class TOSetupSystemSignals_Q600_600 : public TOSetupSystemSignals_Q600 {
public:
    using TOSetupSystemSignals_Q600::TOSetupSystemSignals_Q600;
    int32_t CheckIOCursorMove(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'O'; }
};

class TOSetupSystemSignals_Q300_600 : public TOSetupSystemSignals_TAVIRO30 {
public:
    using TOSetupSystemSignals_TAVIRO30::TOSetupSystemSignals_TAVIRO30;
    int32_t CheckIOCursorMove(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'P'; }
};

class TOSetupSystemSignals_TAVIRO70 : public TOSetupSystemSignals_Q700_200 {
public:
    using TOSetupSystemSignals_Q700_200::TOSetupSystemSignals_Q700_200;

protected:
    char GetColumn() const override { return 'Q'; }
};

class TOSetupSystemSignals_Q700_600 : public TOSetupSystemSignals_TAVIRO70 {
public:
    using TOSetupSystemSignals_TAVIRO70::TOSetupSystemSignals_TAVIRO70;
    int32_t CheckIOCursorMove(DIOValue& io) override { return CheckWordSignal(io); }

protected:
    char GetColumn() const override { return 'R'; }
};

class TOSetupSystemSignals_TAVIRO41 : public TOSetupSystemSignals_Q700_600 {
public:
    using TOSetupSystemSignals_Q700_600::TOSetupSystemSignals_Q700_600;

protected:
    char GetColumn() const override { return 'S'; }
};

// Two versions no model selects.
class TOSetupSystemSignals_10 : public TOSetupSystemSignals {
public:
    using TOSetupSystemSignals::TOSetupSystemSignals;

protected:
    char GetColumn() const override { return 'T'; }
};

class TOSetupSystemSignals_40 : public TOSetupSystemSignals {
public:
    using TOSetupSystemSignals::TOSetupSystemSignals;

protected:
    char GetColumn() const override { return 'U'; }
};

} // namespace td
