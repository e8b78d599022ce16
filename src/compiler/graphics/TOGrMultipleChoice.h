#pragma once
// The TOGrMultipleChoice converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Multiple choices (type 51, code "ML", "GM" from the Q700 generation on): one of eight
// texts chosen by the value of a word signal.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrMultipleChoice : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a multiple choice; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "ML"; }
    // The oldest generation's preview: the first text that is not empty, each cut to the
    // most characters, "MULTX" when all are empty.
    void Paint(DBase& object) override;

    virtual bool IsFrameSupported(DDataField&) { return true; }
    virtual bool IsTextColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // Whether Right alignment is offered; it also makes the reserved length non-zero.
    virtual bool SupportsRightAlign() { return false; }
    // Left and Center; Right only where the model aligns right; else 1020.
    virtual int32_t CheckAdjust(DDataField& adjust);
    // The signal, the colours, the security level and the frame where the model has
    // them, the alignment, then the eight texts (the failing text is reported).
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckTextColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    // Beyond the most characters 1015, a control character 1043; an empty text passes.
    virtual int32_t CheckText(DDataField& text);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    virtual int32_t GetMaxTextLength() { return 7; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrMultipleChoice_Q700 : public TOGrMultipleChoice {
public:
    using TOGrMultipleChoice::TOGrMultipleChoice;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "GM"; }
    bool IsTextColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    int32_t CheckTextColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // An empty field keeps the object's value.
    int32_t Read(TransferMessage& message, DBase& object) override;
    int32_t GetMaxTextLength() override { return 30; }

protected:
    // Whether the record carries the colours after the frame.
    virtual bool HasColorFields() const { return true; }
};

class TOGrMultipleChoice_Q300 : public TOGrMultipleChoice_Q700 {
public:
    using TOGrMultipleChoice_Q700::TOGrMultipleChoice_Q700;

    // The preview of the object in the drawing set of the class.
    void Paint(DBase& object) override;

    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;

protected:
    bool HasColorFields() const override { return false; }
};

class TOGrMultipleChoice_Q700_610 : public TOGrMultipleChoice_Q700 {
public:
    using TOGrMultipleChoice_Q700::TOGrMultipleChoice_Q700;

    bool SupportsRightAlign() override { return true; }
};

class TOGrMultipleChoice_Q300_610 : public TOGrMultipleChoice_Q300 {
public:
    using TOGrMultipleChoice_Q300::TOGrMultipleChoice_Q300;

    bool SupportsRightAlign() override { return true; }
};

} // namespace td
