#pragma once
// The TOTxJump converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A jump is one cell of a text from which the operator goes to the block
// "BlockNo".

#include "compiler/blocks/TOTxObject.h"

namespace td {

class DDataField;
class DTxJump;

class TOTxJump : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "3"; }
    int32_t GetCompiledSize(DBase&) override { return 9; }

    virtual bool IsBlockNoSupported(DDataField&) { return true; }
    // The block number's check, with that field when it fails.
    virtual int32_t CheckAll(DTxJump& jump, DDataField** failing);
    // Every block number passes.
    virtual int32_t CheckBlockNo(DDataField&) { return 0; }
    // Block number 0.
    virtual void SetDefaults(DTxJump& jump);
    // The block number.
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
    // The digits the property dialog lets the user type for the block number.
    virtual int32_t GetBlockNoDigits() { return 3; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOTxJump_50_3 : public TOTxJump {
public:
    using TOTxJump::TOTxJump;
};

// Row and column before the block number.
class TOTxJump_90 : public TOTxJump_50_3 {
public:
    using TOTxJump_50_3::TOTxJump_50_3;

    const char* GetTypeCode() override { return "TJ"; }
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// The reader starts from the defaults and needs all three fields; the size is the same for
// every jump.
class TOTxJump_Q700 : public TOTxJump_90 {
public:
    using TOTxJump_90::TOTxJump_90;

    // The object overhead and 6; 0 where the model does not count object sizes.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

} // namespace td
