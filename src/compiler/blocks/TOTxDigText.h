#pragma once
// The TOTxDigText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A digital text shows one of two texts as a bit IO is set or clear and,
// with "Man", lets the operator toggle the bit.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxDigText;

// The oldest record: no place, Man as "Y"/"N".
class TOTxDigText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "1"; }
    int32_t GetCompiledSize(DBase&) override { return 27; }

    virtual bool IsTextOffSupported(DDataField&) { return true; }
    virtual bool IsTextOnSupported(DDataField&) { return true; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    // IO, TextOff, TextOn, Man, SecurityLevel; then 3 on TextOn when both texts are empty.
    virtual int32_t CheckAll(DTxDigText& digital, DDataField** failing);
    virtual int32_t CheckMan(DDataField&) { return 0; }
    virtual int32_t CheckTextOff(DDataField& text) { return CheckTextOf(text, GetMaxTextLength()); }
    virtual int32_t CheckTextOn(DDataField& text) { return CheckTextOf(text, GetMaxTextLength()); }
    // The bit IO check.
    int32_t CheckIO(DIOValue& io) override { return CheckBitIO(io); }
    // No IO, both texts empty, no toggling, security level 0.
    virtual void SetDefaults(DTxDigText& digital);
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
    // The characters a text may hold.
    virtual int32_t GetMaxTextLength() { return 7; }

protected:
    bool IsRecordBuilt() const override { return true; }
    void writeFields(TxFieldWriter& fields, DTxDigText& digital);
    void readFields(TxFieldReader& fields, DTxDigText& digital);
};

class TOTxDigText_50_3 : public TOTxDigText {
public:
    using TOTxDigText::TOTxDigText;
    int32_t GetCompiledSize(DBase&) override { return 28; }
};

// Row and column before the oldest record.
class TOTxDigText_90 : public TOTxDigText_50_3 {
public:
    using TOTxDigText_50_3::TOTxDigText_50_3;
    const char* GetTypeCode() override { return "TD"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// The place, the IO and its type, TextOff, TextOn and Man as 1/0; the reader starts from
// the defaults and skips empty fields.
class TOTxDigText_Q700 : public TOTxDigText_90 {
public:
    using TOTxDigText_90::TOTxDigText_90;
    // The attributes that differ from a new object; 0 where the model counts no sizes.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    // Whether the security level follows the seven fields.
    virtual bool sendsSecurityLevel() { return false; }
};

class TOTxDigText_Q700_200 : public TOTxDigText_Q700 {
public:
    using TOTxDigText_Q700::TOTxDigText_Q700;
    int32_t GetMaxTextLength() override { return 30; }
};

// The security level after the seven fields.
class TOTxDigText_Q300 : public TOTxDigText_Q700 {
public:
    using TOTxDigText_Q700::TOTxDigText_Q700;
    bool IsSecurityLevelSupported(DDataField&) override { return true; }
    int32_t GetMaxTextLength() override { return 30; }

protected:
    bool sendsSecurityLevel() override { return true; }
};

// Texts as long as the display is wide.
class TOTxDigText_Q200 : public TOTxDigText_Q300 {
public:
    using TOTxDigText_Q300::TOTxDigText_Q300;
    int32_t GetMaxTextLength() override { return GetDisplayColumns(); }
};

// Sends the security level it does not offer.
class TOTxDigText_Q50 : public TOTxDigText_Q300 {
public:
    using TOTxDigText_Q300::TOTxDigText_Q300;
    bool IsSecurityLevelSupported(DDataField&) override { return false; }
    int32_t GetMaxTextLength() override { return 8; }
};

} // namespace td
