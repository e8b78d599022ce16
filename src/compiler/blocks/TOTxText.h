#pragma once
// The TOTxText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A string text object shows the characters held in a word IO over a
// number of positions and, with "Man", lets the operator enter a text.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DTxText;

// The oldest record: no place, Man as "Y"/"N".
class TOTxText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "8"; }
    int32_t GetCompiledSize(DBase&) override { return 13; }

    virtual bool IsPositionsSupported(DDataField&) { return true; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    // IO, Positions, Man, SecurityLevel.
    virtual int32_t CheckAll(DTxText& text, DDataField** failing);
    // 0 gives 1003, above the version's limit 1004.
    virtual int32_t CheckPositions(DDataField& positions);
    // The word IO check.
    int32_t CheckIO(DIOValue& io) override { return CheckWordIO(io); }
    // No IO, eight positions, no entry, security level 0.
    virtual void SetDefaults(DTxText& text);
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    // The most positions: the display's text cells.
    virtual int32_t maxPositions();
    void writeFields(TxFieldWriter& fields, DTxText& text);
    void readFields(TxFieldReader& fields, DTxText& text);
};

class TOTxText_50_3 : public TOTxText {
public:
    using TOTxText::TOTxText;
    int32_t GetCompiledSize(DBase&) override { return 14; }
};

// Row and column before the oldest record; at most 30 positions.
class TOTxText_90 : public TOTxText_50_3 {
public:
    using TOTxText_50_3::TOTxText_50_3;
    const char* GetTypeCode() override { return "TX"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    int32_t maxPositions() override { return 30; }
};

// The place, the IO and its type, Positions and Man as 1/0; the reader starts from the
// defaults and skips empty fields.
class TOTxText_Q700 : public TOTxText_90 {
public:
    using TOTxText_90::TOTxText_90;
    const char* GetTypeCode() override { return "TE"; }
    // The attributes that differ from a new object.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    // Whether the security level follows the six fields.
    virtual bool sendsSecurityLevel() { return false; }
};

// The security level after the six fields.
class TOTxText_Q300 : public TOTxText_Q700 {
public:
    using TOTxText_Q700::TOTxText_Q700;
    bool IsSecurityLevelSupported(DDataField&) override { return true; }

protected:
    bool sendsSecurityLevel() override { return true; }
};

// At most the display's text columns.
class TOTxText_Q200 : public TOTxText_Q300 {
public:
    using TOTxText_Q300::TOTxText_Q300;

protected:
    int32_t maxPositions() override { return GetDisplayColumns(); }
};

// Neither entry nor security level; the record of _Q700.
class TOTxText_Q50 : public TOTxText_Q200 {
public:
    using TOTxText_Q200::TOTxText_Q200;
    bool IsSecurityLevelSupported(DDataField&) override { return false; }
    bool IsManSupported(DDataField&) override { return false; }

protected:
    bool sendsSecurityLevel() override { return false; }
};

} // namespace td
