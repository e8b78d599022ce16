#pragma once
// The TOTxDateTime converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. The record sends the weekday, the date and then the time, although the
// object holds weekday, time and date.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DDataField;
class DTxDateTime;

class TOTxDateTime : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "5"; }
    int32_t GetCompiledSize(DBase&) override { return 11; }

    // Every field passes its own check; an object that shows none of weekday, time and
    // date gives 1017 for the object as a whole (no field).
    virtual int32_t CheckAll(DTxDateTime& dateTime, DDataField** failing);
    // The time only; no entry on the terminal, level 0.
    virtual void SetDefaults(DTxDateTime& dateTime);
    // Weekday, date, time and "Man" as "Y"/"N".
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

// Row and column before the four fields.
class TOTxDateTime_90 : public TOTxDateTime {
public:
    using TOTxDateTime::TOTxDateTime;

    const char* GetTypeCode() override { return "TT"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// Flags as 1/0, the security level last where the version offers it; the reader starts
// from the defaults, and the size counts what differs from a new object.
class TOTxDateTime_Q700 : public TOTxDateTime_90 {
public:
    using TOTxDateTime_90::TOTxDateTime_90;

    // 0 where the model does not count object sizes.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

class TOTxDateTime_Q300 : public TOTxDateTime_Q700 {
public:
    using TOTxDateTime_Q700::TOTxDateTime_Q700;

    bool IsSecurityLevelSupported(DDataField&) override { return true; }
};

} // namespace td
