#pragma once
// The TOGrOPC converter: every model that supports its object type
// uses this one class.
//
// OBC objects (type 54, code "OP"): two symbols for a status word under a bit mask, and a
// command word with an off and an on code. Fields equal to a new object's travel as empty
// fields.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class DIOValue;
class DString;

class TOGrOPC : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an OBC object; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "OP"; }

    // The signal checks, the symbols and the security level in order; then 1040 on
    // "SymbolOff" when neither symbol is named (failing names the field).
    int32_t CheckAll(DBase& object, DDataField*& failing);
    // 1016 for fewer than 4 characters, 1015 for more, 1043 for one that is no
    // hexadecimal digit.
    int32_t CheckMask(DString& mask);
    // 1018 for a name neither of a built-in symbol of the model nor of the project.
    int32_t CheckSymbolOn(DString& name);
    int32_t CheckSymbolOff(DString& name);
    // 1009 for an address the driver refuses; 1012 for a set signal that is not a word.
    int32_t CheckCommandIO(DIOValue& io);
    int32_t CheckOPCIO(DIOValue& io);
    void SetDefaults(DBase& object);
    int32_t Write(TransferMessage& message, DBase& object);
    // Every non-empty field over the object's value; nothing where the record is spoilt.
    int32_t Read(TransferMessage& message, DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
