#pragma once
// The TOGrJump converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Jumps (type 46, code "JM"): a text field that shows another block when the operator
// selects it.

#include "compiler/graphics/TOGrObject.h"
#include "compiler/graphics/TextRecord.h"

namespace td {

class DGrJump;

class TOGrJump : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a jump; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "JM"; }
    // The oldest generation's preview: the text in a field of the positions.
    void Paint(DBase& object) override;
    // The record: position, block, the constant 1, font, positions, alignment, text, frame.
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record; an empty field reads as 0 or the empty text.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    virtual int32_t GetConstant3() { return 3; }

    // The most character positions, and the longest text, of a jump.
    virtual int32_t GetMaxPositions() { return 18; }
    virtual bool IsTextColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // Whether the text may be aligned to the right.
    virtual bool SupportsRightAlign() { return false; }
    // Nothing to check where the model has no colours: 1001.
    virtual int32_t CheckTextColor(DDataField&) { return kValidationOk; }
    virtual int32_t CheckBgColor(DDataField&) { return kValidationOk; }
    // 1004 above GetMaxPositions, 1021 for 0.
    virtual int32_t CheckPositions(DDataField& positions);
    // The model's frame rule (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Left and centred always pass, right only where SupportsRightAlign; else 1020.
    virtual int32_t CheckAdjust(DDataField& adjust);
    // The code of the first failing check (failing names its field), else 0: positions,
    // frame, background and text colour, alignment, then 1015 for a text longer than
    // GetMaxPositions.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // Block 0, 10 positions, centred, raised frame, no text.
    virtual void SetDefaults(DBase& object);
    // Digits of the block number entry.
    int32_t GetBlockNoDigits() { return 3; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrJump_Q700 : public TOGrJump {
public:
    using TOGrJump::TOGrJump;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    int32_t GetMaxPositions() override { return 30; }
    // The colours exist on colour displays and take the model's colour check.
    bool IsTextColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    int32_t CheckTextColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // The root's defaults, the model's first font and its default colours.
    void SetDefaults(DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    // Without the constant; the colours, the resizable-font block, the object id and the
    // reserved length follow the frame.
    int32_t Write(TransferMessage& message, DBase& object) override;
    // An empty field keeps the object's value; the reserved length is dropped.
    int32_t Read(TransferMessage& message, DBase& object) override;

protected:
    // Whether the record carries the colours after the frame.
    virtual bool HasColorFields() const { return true; }

private:
    TrailingFields::Layout GetTrailingLayout(DGrJump& jump) const;
};

class TOGrJump_Q300 : public TOGrJump_Q700 {
public:
    using TOGrJump_Q700::TOGrJump_Q700;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    int32_t GetMaxPositions() override { return 46; }

protected:
    bool HasColorFields() const override { return false; }
};

class TOGrJump_Q700_610 : public TOGrJump_Q700 {
public:
    using TOGrJump_Q700::TOGrJump_Q700;

    bool SupportsRightAlign() override { return true; }
};

class TOGrJump_Q300_610 : public TOGrJump_Q300 {
public:
    using TOGrJump_Q300::TOGrJump_Q300;

    bool SupportsRightAlign() override { return true; }
};

} // namespace td
