#pragma once
// The TOTxAnaBar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A bar of characters shows a word signal scaled between a minimum and a
// maximum. A received bar starts from the read defaults, whose range is the whole word
// (-32768 to 32767), and the size on the later terminals counts against those.

#include "compiler/blocks/TOTxObject.h"
#include "compiler/settings/TOSetupObject.h"

namespace td {

class DDataField;
class DEnumerated;
class DTxAnaBar;

class TOTxAnaBar : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "6"; }
    int32_t GetCompiledSize(DBase&) override { return 31; }

    virtual bool IsDirectionSupported(DDataField&) { return true; }
    virtual bool IsGainSupported(DDataField&) { return true; }
    virtual bool IsOffsetSupported(DDataField&) { return true; }
    virtual bool IsMaxValueSupported(DDataField&) { return true; }
    virtual bool IsMinValueSupported(DDataField&) { return true; }
    virtual bool IsPositionsSupported(DDataField&) { return true; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    // The first failing check and its field: IO, positions, minimum, maximum, offset,
    // gain, direction; then a maximum below the minimum gives 1006 on the minimum.
    virtual int32_t CheckAll(DTxAnaBar& bar, DDataField** failing);
    // 1 or 2, else 1005.
    virtual int32_t CheckDirection(DDataField& direction);
    // 0.0 gives 1003; else the real check.
    virtual int32_t CheckGain(DDataField& gain);
    virtual int32_t CheckOffset(DDataField& offset) { return CheckRealField(offset); }
    virtual int32_t CheckMaxValue(DDataField& value) { return CheckRealField(value); }
    virtual int32_t CheckMinValue(DDataField& value) { return CheckRealField(value); }
    // 0 gives 1003; more than the display's text cells 1004.
    virtual int32_t CheckPositions(DDataField& positions);
    // No signal, the display's text columns as length, 0 to 100, no scaling, growing in
    // direction 2.
    virtual void SetDefaults(DTxAnaBar& bar);
    // The defaults with the range -32768 to 32767.
    virtual void SetReadDefaults(DTxAnaBar& bar);
    // Signal, type, positions, minimum, maximum, offset, gain, direction code.
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
    // Direction 1 goes out as 1, direction 2 as 0; any code but 1 comes back as 2.
    static int32_t GetDirectionCode(int32_t direction);
    static void SetDirectionFromCode(int32_t code, DEnumerated& direction);

protected:
    bool IsRecordBuilt() const override { return true; }
    // The length of a new bar.
    virtual uint32_t GetDefaultPositions();
};

class TOTxAnaBar_50_3 : public TOTxAnaBar {
public:
    using TOTxAnaBar::TOTxAnaBar;
};

// Row and column before the fields of the oldest record.
class TOTxAnaBar_90 : public TOTxAnaBar_50_3 {
public:
    using TOTxAnaBar_50_3::TOTxAnaBar_50_3;

    const char* GetTypeCode() override { return "TB"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// The direction moves before the positions; the reader skips empty fields, and the size
// counts what differs from a bar with the read defaults.
class TOTxAnaBar_Q700 : public TOTxAnaBar_90 {
public:
    using TOTxAnaBar_90::TOTxAnaBar_90;

    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// A new bar is 20 characters long.
class TOTxAnaBar_Q300 : public TOTxAnaBar_Q700 {
public:
    using TOTxAnaBar_Q700::TOTxAnaBar_Q700;

protected:
    uint32_t GetDefaultPositions() override { return 20; }
};

} // namespace td
