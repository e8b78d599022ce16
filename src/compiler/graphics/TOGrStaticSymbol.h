#pragma once
// The TOGrStaticSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Static symbols (type 56, code "SY", later "SB"): one symbol of the model or the
// project, or on models that take dynamic bitmaps a picture file, by name.

#include "compiler/graphics/TOGrObject.h"

#include <string_view>

namespace td {

class DString;

class TOGrStaticSymbol : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an object of the family's class; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SY"; }

    // The code of the first failing check (failing names its field), else 0.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // 1040 for no name; 1043 for a character no symbol name has; 1015 for a name longer
    // than the model's symbol converter takes (12 for a picture file); 1018 for a name
    // that is neither a picture file nor a symbol of the model or the project.
    virtual int32_t CheckSymbolName(DString& name);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);

    // The placeholder box of a picture file: a frame of colour 7 round the object's stored
    // size with the name inside at (x + 2, y + 2).
    void Paint(DBase& object) override;

    // Whether the model takes the name as a picture file (dynamic bitmap): at least five
    // characters ending in ".BMP" in any case, on a model that takes them.
    bool IsBitmapFileName(std::string_view name);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the record carries the resized extent.
    bool HasResizedExtent();
    // Reads the record; the later generations start from the defaults and keep them for
    // empty fields.
    int32_t ReadRecord(TransferMessage& message, DBase& object, bool keepDefaults);
};

class TOGrStaticSymbol_Q700 : public TOGrStaticSymbol {
public:
    using TOGrStaticSymbol::TOGrStaticSymbol;

    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SB"; }
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
