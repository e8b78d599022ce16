#pragma once
// The TOGrMultiSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Multiple symbols (type 52, code "MS"): one of up to sixteen named symbols chosen by a
// word signal, moved by up to two further word signals. The object keeps sixteen names;
// a record carries GetSymbolCount of them in its main part and, where the version sends
// more, the rest up to GetMaxSymbolCount at its end.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class DString;

class TOGrMultiSymbol : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "MS"; }

    virtual bool IsIOMoveYSupported() { return false; }
    // The code of the first failing check (failing names its field), else 0.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // 0 for no name or that of a symbol of the model or the project, else 1018.
    virtual int32_t CheckSymbolName(DString& name);
    virtual int32_t CheckIOMoveY(DIOValue&) { return kValidationOk; }
    virtual int32_t CheckIOMove(DIOValue& io);
    virtual int32_t CheckMainIO(DIOValue& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // 1009 for an address the driver refuses, 1012 for a set signal that is not a word.
    virtual int32_t CheckMultiIO(DIOValue& io);
    // The symbols of the record's main part.
    virtual int32_t GetSymbolCount() { return 8; }
    // The symbols the record carries after its main part.
    virtual int32_t GetExtraSymbolCount() { return 0; }
    // The symbols the model uses.
    virtual int32_t GetMaxSymbolCount() { return 8; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrMultiSymbol_Q700 : public TOGrMultiSymbol {
public:
    using TOGrMultiSymbol::TOGrMultiSymbol;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsIOMoveYSupported() override { return true; }
    int32_t CheckAll(DBase& object, DDataField*& failing) override;
    int32_t CheckIOMoveY(DIOValue& io) override;
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;

protected:
    // Whether the vertical move signal follows the horizontal one's type code with a type
    // code of its own (else its text comes before that code and it has none).
    virtual bool HasTypedIOMoveY() { return false; }
    // Whether the record carries the resized extent.
    virtual bool HasResizedExtent();
};

class TOGrMultiSymbol_Q300 : public TOGrMultiSymbol_Q700 {
public:
    using TOGrMultiSymbol_Q700::TOGrMultiSymbol_Q700;

protected:
    bool HasTypedIOMoveY() override { return true; }
    bool HasResizedExtent() override;
};

class TOGrMultiSymbol_Q700_620 : public TOGrMultiSymbol_Q700 {
public:
    using TOGrMultiSymbol_Q700::TOGrMultiSymbol_Q700;

    int32_t GetExtraSymbolCount() override { return 8; }
    int32_t GetMaxSymbolCount() override { return 16; }
};

} // namespace td
