#pragma once
// The TOGrDigSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Digital symbols (type 42, code "DS"): one of two named symbols chosen by a bit signal.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class DString;

class TOGrDigSymbol : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "DS"; }

    // The code of the first failing check (failing names its field), else 0.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // 0 for no name or that of a symbol of the model or the project, else 1018.
    virtual int32_t CheckSymbolOn(DString& name);
    virtual int32_t CheckSymbolOff(DString& name);
    // 1009 for an address the driver refuses, 1010 for a set signal that is not a bit.
    virtual int32_t CheckDigIO(DIOValue& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrDigSymbol_Q700 : public TOGrDigSymbol {
public:
    using TOGrDigSymbol::TOGrDigSymbol;

    int32_t GetCompiledSize(DBase& object) override;
    int32_t CheckAll(DBase& object, DDataField*& failing) override;
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
