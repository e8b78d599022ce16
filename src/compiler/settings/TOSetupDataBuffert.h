#pragma once
// The TOSetupDataBuffert converter family: the data buffer of the ninety series, its
// control register and size, their checks and defaults, and the data buffer message
// ("DL") the converter sends on its own: the control register's address text as stored
// in the project and the buffer size. The read register is never sent. The size of the
// buffer in the terminal is the size of the whole settings of these models.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupDataBuffert;
class DUnsigned;

class TOSetupDataBuffert : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Status of the transfer while the data buffer goes.
    static constexpr int32_t kDataBufferStatus = 14;
    // The message's type number ("DL").
    static constexpr int32_t kMessageType = 21;

    // The DL message; 0, with status 38, when the terminal does not acknowledge it.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads a received DL message: every field it carries is stored, an empty one too (an
    // empty size as 0); a missing field, or a size above 65535, leaves its value. Adds the
    // buffer's compiled size to the progress.
    int32_t Get(TransferMessage& message, DBase& object) override;
    // 0 without a buffer; else 2 bytes an entry and 5 more.
    int32_t GetCompiledSize(DBase& object) override;
    virtual bool IsIOReadSupported(DDataField&) { return false; }
    // The control register, then the read register, whose 1001 ends the walk as valid:
    // the first code that is not 0 with its field. The size is checked where it is entered.
    virtual int32_t CheckAll(DSetupDataBuffert& buffer, DDataField** field);
    // At most half of the memory limit, else 1004.
    virtual int32_t CheckSize(DUnsigned& size);
    virtual int32_t CheckIORead(DIOValue&) { return kValidationOk; }
    // Empty, or a word signal the driver accepts.
    virtual int32_t CheckIOControl(DIOValue& io) { return CheckWordSignal(io); }
    // The terminal's project memory, counted as at most 65535 bytes.
    virtual int32_t GetMemoryLimit();
    // Both registers empty, size 0.
    virtual void SetDefaults(DSetupDataBuffert& buffer);
    // Called first by Put and Get; 1 goes on.
    virtual int32_t BeforePut() { return 1; }
    virtual int32_t BeforeGet() { return 1; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

// A version of larger buffers that no model uses: the project memory is not capped and
// the buffer takes 28 bytes more.
class TOSetupDataBuffert_12 : public TOSetupDataBuffert {
public:
    using TOSetupDataBuffert::TOSetupDataBuffert;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t GetMemoryLimit() override;
};

} // namespace td
