#pragma once
// The TOTxMultipleChoice converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A multiple choice shows one of eight texts chosen by its signals (three
// bits on the older terminals, one word from the _Q300 terminals on) and, where a
// choice's "Man" flag is set, lets the operator pick that choice.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxMultipleChoice;

// The oldest record: no place, the flags as "Y"/"N".
class TOTxMultipleChoice : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "9"; }
    int32_t GetCompiledSize(DBase&) override { return 88; }

    virtual bool IsTextSupported(DDataField&) { return true; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    // SecurityLevel, the signals, each choice's text and flag; then 3 on the first text when
    // all eight texts are empty.
    virtual int32_t CheckAll(DTxMultipleChoice& choice, DDataField** failing);
    virtual int32_t CheckMan(DDataField&) { return 0; }
    virtual int32_t CheckText(DDataField& text) { return CheckTextOf(text, GetMaxTextLength()); }
    // The bit IO check.
    int32_t CheckIO(DIOValue& io) override { return CheckBitIO(io); }
    // No signals, eight empty texts, no flags; the security level stays.
    virtual void SetDefaults(DTxMultipleChoice& choice);
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
    // The characters a text may hold.
    virtual int32_t GetMaxTextLength() { return 7; }

protected:
    bool IsRecordBuilt() const override { return true; }
    // The signals the check and the record take.
    virtual int32_t signalCount() { return 3; }
    void writeFields(TxFieldWriter& fields, DTxMultipleChoice& choice);
    void readFields(TxFieldReader& fields, DTxMultipleChoice& choice);
};

class TOTxMultipleChoice_50_3 : public TOTxMultipleChoice {
public:
    using TOTxMultipleChoice::TOTxMultipleChoice;
    int32_t GetCompiledSize(DBase&) override { return 91; }
};

// Row and column before the oldest record.
class TOTxMultipleChoice_90 : public TOTxMultipleChoice_50_3 {
public:
    using TOTxMultipleChoice_50_3::TOTxMultipleChoice_50_3;
    const char* GetTypeCode() override { return "TM"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// The place, each signal with its type, the eight texts and the eight flags as 1/0; the
// reader starts from the defaults and skips empty fields.
class TOTxMultipleChoice_Q700 : public TOTxMultipleChoice_90 {
public:
    using TOTxMultipleChoice_90::TOTxMultipleChoice_90;
    // The attributes that differ from a new object.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// One word signal, and the security level at the end of the record.
class TOTxMultipleChoice_Q300 : public TOTxMultipleChoice_Q700 {
public:
    using TOTxMultipleChoice_Q700::TOTxMultipleChoice_Q700;
    bool IsSecurityLevelSupported(DDataField&) override { return true; }
    // The word IO check.
    int32_t CheckIO(DIOValue& io) override { return CheckWordIO(io); }
    int32_t GetMaxTextLength() override { return 30; }

protected:
    int32_t signalCount() override { return 1; }
};

// Texts as long as the display is wide.
class TOTxMultipleChoice_Q200 : public TOTxMultipleChoice_Q300 {
public:
    using TOTxMultipleChoice_Q300::TOTxMultipleChoice_Q300;
    int32_t GetMaxTextLength() override { return GetDisplayColumns(); }
};

class TOTxMultipleChoice_Q700_200 : public TOTxMultipleChoice_Q300 {
public:
    using TOTxMultipleChoice_Q300::TOTxMultipleChoice_Q300;
    bool IsSecurityLevelSupported(DDataField&) override { return false; }
};

} // namespace td
