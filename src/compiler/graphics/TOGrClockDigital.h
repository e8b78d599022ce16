#pragma once
// The TOGrClockDigital converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Digital clocks (type 39, code "DC"): the terminal's date and time as a text of the
// chosen parts; the editor sizes it by the sample text of the current time.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrClockDigital : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a digital clock; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "DC"; }

    virtual bool IsAMPMSupported(DDataField&) { return false; }
    virtual bool IsTextColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The frame, the supported colours, then the security level where the model has
    // levels; the failing field is named.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every colour passes.
    virtual int32_t CheckTextColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The oldest generation's preview: the clock text of the chosen parts.
    void Paint(DBase& object) override;
    // The characters of the sample clock text of the chosen parts, at least 1.
    virtual int32_t GetTextLength(DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrClockDigital_Q700 : public TOGrClockDigital {
public:
    using TOGrClockDigital::TOGrClockDigital;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsAMPMSupported(DDataField&) override { return true; }
    bool IsTextColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    // The terminal's colour check (1034).
    int32_t CheckTextColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // The root's, then the model's colours and its font of index 1.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Starts from the defaults; an empty field keeps the default.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // With a twelve-hour time where "AMPM" is set.
    int32_t GetTextLength(DBase& object) override;
    // Through the colour set: the frame of the text field, then the clock's text for the
    // time of the clock texts' source in the object's colours.
    void Paint(DBase& object) override;

protected:
    // Whether the record sends the colours (else the security level follows the frame).
    virtual bool SendsColors() const { return true; }
};

class TOGrClockDigital_Q300 : public TOGrClockDigital_Q700 {
public:
    using TOGrClockDigital_Q700::TOGrClockDigital_Q700;

    // As the colour classes through the two-colour set.
    void Paint(DBase& object) override;

protected:
    bool SendsColors() const override { return false; }
};

} // namespace td
