#pragma once
// The TOGrLibText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Messages (type 103, code "DL"): the text of a message library whose number a word
// signal holds. Every version writes and reads the one record, with the fields its
// predicates support.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrLibText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    // Write and Read for a message; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "DL"; }
    // Position, signal, library, positions, font, alignment, frame, then the colours on
    // colour displays, the security level and the indices where supported, the
    // resizable-font block and the object id.
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // The same fields; an empty field keeps the object's value.
    virtual int32_t Read(TransferMessage& message, DBase& object);

    virtual bool IsFrameSupported(DDataField&) { return true; }
    virtual bool IsPositionsSupported(DDataField&) { return true; }
    virtual bool IsTextColorSupported(DDataField&);
    virtual bool IsBgColorSupported(DDataField&);
    virtual bool IsSecurityLevelSupported(DDataField&) { return false; }
    virtual bool IsStartIndexSupported(DDataField&) { return false; }
    virtual bool IsEndIndexSupported(DDataField&) { return false; }
    // Whether Right alignment is offered.
    virtual bool SupportsRightAlign() { return false; }
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    // Left and Center; Right only where the model aligns right; else 1020.
    virtual int32_t CheckAdjust(DDataField& adjust);
    // The terminal's frame and colour checks (1036, 1034).
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckTextColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    // 1062 for a library the project's text library has no table of.
    virtual int32_t CheckTableNo(DDataField& number);
    // Above 150 on models with multi-language settings, above 40 on the others, 1002; 0
    // while the library index signal is set 1073.
    virtual int32_t CheckPositions(DDataField& positions);
    // Below 65536, else 1004.
    virtual int32_t CheckIndex(DDataField& index);
    // The supported fields in order (signal, colours, frame, library, positions, indices,
    // alignment); then an end index below the start gives 1006 and 64 or more indices
    // 1002, both on the object without a field.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual void SetDefaults(DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrLibText_Q300_400 : public TOGrLibText {
public:
    using TOGrLibText::TOGrLibText;

    bool IsSecurityLevelSupported(DDataField&) override { return true; }
    bool IsStartIndexSupported(DDataField&) override { return true; }
    bool IsEndIndexSupported(DDataField&) override { return true; }
};

class TOGrLibText_Q700_120z : public TOGrLibText {
public:
    using TOGrLibText::TOGrLibText;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    // The root's defaults with the terminal's colours and a frame.
    void SetDefaults(DBase& object) override;
};

class TOGrLibText_Q300_610 : public TOGrLibText_Q300_400 {
public:
    using TOGrLibText_Q300_400::TOGrLibText_Q300_400;

    bool SupportsRightAlign() override { return true; }
};

class TOGrLibText_Q700_400 : public TOGrLibText_Q700_120z {
public:
    using TOGrLibText_Q700_120z::TOGrLibText_Q700_120z;

    bool IsSecurityLevelSupported(DDataField&) override { return true; }
    bool IsStartIndexSupported(DDataField&) override { return true; }
    bool IsEndIndexSupported(DDataField&) override { return true; }
};

class TOGrLibText_Q700_610 : public TOGrLibText_Q700_400 {
public:
    using TOGrLibText_Q700_400::TOGrLibText_Q700_400;

    bool SupportsRightAlign() override { return true; }
};

} // namespace td
