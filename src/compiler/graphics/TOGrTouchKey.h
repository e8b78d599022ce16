#pragma once
// The TOGrTouchKey converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Touch keys (type 58, code "TK"). Each version accepts what the one it continues accepts,
// plus its additions: functions, signal events, analog signals, the macro's values and,
// from the 620 firmware, texts, a symbol and their places. Fields equal to a new key's
// travel as empty fields.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

#include <string>

namespace td {

class DEnumerated;
class DIOValue;

class TOGrTouchKey : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a touch key; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "TK"; }

    // The texts, the symbol, their places, the text colour, adjustment and font, and the
    // analog input's four reals.
    virtual bool IsTextSupported() { return false; }
    // "Value" (the macro number) and "EventValue".
    virtual bool IsValueSupported() { return false; }

    // 1005 for a function the model does not offer.
    virtual int32_t CheckType(DDataField& type);
    // 1005 for an event the model does not offer.
    virtual int32_t CheckIOEventType(DDataField& event);
    // 1009 for an address the driver refuses; 1010 for a set signal that is not a bit
    // where the model drives bits only.
    virtual int32_t CheckKeyIO(DIOValue& io);
    // 1005 outside 1 to 3.
    int32_t CheckButtonType(DDataField& button);
    // The terminal's colour check.
    int32_t CheckBgColor(DDataField& color);
    // 1048 for a number neither a user block's nor a system block's of the model.
    int32_t CheckBlockNo(DDataField& blockNo);
    // 1003 for a gain of 0, else as CheckReal.
    int32_t CheckGain(DDataField& gain);
    // 0 passes; 1041 below 1e-37, 1042 above 3.4e38 in absolute value.
    int32_t CheckReal(DDataField& real);
    // 1018 for a name neither of a built-in symbol of the model nor of the project.
    int32_t CheckSymbol(DDataField& symbol);
    // The checks in order, stopping at the first failure (failing names its field).
    int32_t CheckAll(DBase& object, DDataField*& failing);

    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);

    // Enlarges the rectangle to the minimum the texts and the symbol need, then stores it.
    void FitRect(DBase& object, const GrRect& rect);
    // The key as it stands released, outlined in colour 0 for the outlined button type.
    void Paint(DBase& object) override;
    // The longest text a key shows: 0 where the model has no texts.
    virtual int32_t GetMaxTextLength() { return 0; }

    // The record's values. The keyword of functions 2 to 35 ("BL" for 11), empty for 32
    // and any other value.
    static std::string ActionToKeyword(int32_t action);
    // The function a record's action text names: "BL..." 11, "MACRO..." 32, a keyword its
    // function, anything else 1 (an address). Sets the field; true.
    static bool KeywordToAction(const std::string& text, DEnumerated& type);
    // 1 -> 2, 2 -> 1, others 0; back 0 -> 3, 1 -> 2, 2 -> 1, others false.
    static int32_t ButtonTypeToCode(const DEnumerated& button);
    static bool ButtonTypeFromCode(int64_t code, DEnumerated& button);
    // 2..9 -> 1..8, others 0; back 0..8 -> 1..9, other codes unchanged.
    static int32_t EventTypeToCode(const DEnumerated& event);
    static int64_t EventTypeFromCode(int64_t code);
    // 1..7 -> 2..8, anything else 1; sets the field and answers the value.
    static int32_t EventTypeFromCode7(int64_t code, DEnumerated& event);
    // 1..10 -> 0..9, others -1; back 0..9 -> 1..10, others false.
    static int32_t PositionToCode(const DEnumerated& position);
    static bool PositionFromCode(int64_t code, DEnumerated& position);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the model offers a function.
    virtual bool AcceptsAction(int32_t action);
    // The highest signal event the model offers.
    virtual int32_t GetLastEvent() { return 4; }
    virtual uint32_t GetDefaultBgColor() { return 7; }
};

class TOGrTouchKey_Q710_200 : public TOGrTouchKey {
public:
    using TOGrTouchKey::TOGrTouchKey;

protected:
    bool AcceptsAction(int32_t action) override;
};

class TOGrTouchKey_Q710_400 : public TOGrTouchKey_Q710_200 {
public:
    using TOGrTouchKey_Q710_200::TOGrTouchKey_Q710_200;

protected:
    bool AcceptsAction(int32_t action) override;
};

class TOGrTouchKey_Q910_500 : public TOGrTouchKey_Q710_400 {
public:
    using TOGrTouchKey_Q710_400::TOGrTouchKey_Q710_400;

protected:
    // The TCP/IP connection; appending recipes while the setting "AppendRecipe" of
    // section "General" is exactly "Yes".
    bool AcceptsAction(int32_t action) override;
};

class TOGrTouchKey_Q910_600 : public TOGrTouchKey_Q910_500 {
public:
    using TOGrTouchKey_Q910_500::TOGrTouchKey_Q910_500;

    bool IsValueSupported() override { return true; }
    // Analog signals as well.
    int32_t CheckKeyIO(DIOValue& io) override;

protected:
    // Appending recipes and macros always; the recipe directories while the project's
    // recipe settings enable them.
    bool AcceptsAction(int32_t action) override;
    int32_t GetLastEvent() override { return 8; }
};

class TOGrTouchKey_Q910_620 : public TOGrTouchKey_Q910_600 {
public:
    using TOGrTouchKey_Q910_600::TOGrTouchKey_Q910_600;

    bool IsTextSupported() override { return true; }
    int32_t GetMaxTextLength() override { return 40; }

protected:
    int32_t GetLastEvent() override { return 9; }
};

class TOGrTouchKey_TAVIRO41_420 : public TOGrTouchKey_Q910_620 {
public:
    using TOGrTouchKey_Q910_620::TOGrTouchKey_Q910_620;

protected:
    uint32_t GetDefaultBgColor() override { return 15; }
};

} // namespace td
