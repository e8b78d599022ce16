#pragma once
// The TOGrAscii converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// ASCII texts (type 37, code "AS"): a string held two characters a word in consecutive
// words of the controller.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAscii : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an ASCII text; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AS"; }
    // The record: position, signal, positions, Man, alignment, font, frame.
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The oldest generation's preview: a field of letters "A".
    void Paint(DBase& object) override;

    virtual bool IsTextColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // Whether Right alignment is offered.
    virtual bool SupportsRightAlign() { return false; }
    // 0 gives 1003, more than the version's limit 1004.
    virtual int32_t CheckPositions(DDataField& positions);
    // The driver's check of the address (1009); a set signal must be a word, and of the
    // 16-bit word kind where a loadable driver describes its data type; else 1012.
    virtual int32_t CheckIOField(DDataField& io);
    // Left and Center; Right only where the model aligns right; else 1020.
    virtual int32_t CheckAdjust(DDataField& adjust);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckTextColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    // The signal, the positions, the colours and the security level where the model has
    // them, the alignment; then the string's last word must be a valid address (1068).
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual void SetDefaults(DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
    // The most positions: 45.
    virtual int64_t GetPositionsLimit() { return 45; }
};

class TOGrAscii_Q700 : public TOGrAscii {
public:
    using TOGrAscii::TOGrAscii;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    bool IsTextColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    int32_t CheckTextColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    void SetDefaults(DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    // The colours, the security level, the resizable-font block and the object id follow
    // the frame.
    int32_t Write(TransferMessage& message, DBase& object) override;
    // An empty field keeps the object's value.
    int32_t Read(TransferMessage& message, DBase& object) override;

protected:
    // 80, or 62 on displays less than 640 pixels wide.
    int64_t GetPositionsLimit() override;
    // Whether the record carries the colours after the frame.
    virtual bool HasColorFields() const { return true; }
};

class TOGrAscii_Q300 : public TOGrAscii_Q700 {
public:
    using TOGrAscii_Q700::TOGrAscii_Q700;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;

protected:
    bool HasColorFields() const override { return false; }
};

class TOGrAscii_Q700_610 : public TOGrAscii_Q700 {
public:
    using TOGrAscii_Q700::TOGrAscii_Q700;

    bool SupportsRightAlign() override { return true; }
};

class TOGrAscii_Q300_610 : public TOGrAscii_Q300 {
public:
    using TOGrAscii_Q300::TOGrAscii_Q300;

    bool SupportsRightAlign() override { return true; }
};

} // namespace td
