#pragma once
// The TOGrAnaVU converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// VU meters (type 35, code "VU"): a needle over a short linear or logarithmic arc. Only
// the oldest generation's record carries the scale form, as a code: logarithmic 1,
// linear 0.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DEnumerated;

class TOGrAnaVU : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a VU meter; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "VU"; }
    // 93 x 49.
    void SetDefaultSize(DBase& object) override;

    virtual bool IsNeedleColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The signal, scale form, scaling, limits, frame and colours in that order, then the
    // range and the scale; the failing field is named.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every colour passes.
    virtual int32_t CheckNeedleColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckMaxValue(DDataField& value);
    virtual int32_t CheckMinValue(DDataField& value);
    // 0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& value);
    virtual int32_t CheckOffset(DDataField& value);
    // Linear and logarithmic pass; anything else gives 1005.
    virtual int32_t CheckValueForm(DDataField& form);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record; the needle area it carries is skipped.
    virtual int32_t Read(TransferMessage& message, DBase& object);

    // Logarithmic travels as 1, everything else as 0; back, 1 is logarithmic and every
    // other code linear. Answers the value set.
    virtual int32_t GetValueFormCode(const DEnumerated& form);
    virtual int32_t SetValueFormFromCode(int64_t code, DEnumerated& form);

    // The window the needle swings in, in the oldest generation's 5 x 5 label font.
    virtual void GetNeedleArea(DBase& object, GrRect& area);
    // Widens the rectangle to its labels, then grows it until the needle's arc fits its
    // window, within the screen, and stores it.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // Through the oldest generation's renderer: frame, arc, ticks with their labels and the
    // needle at the start.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrAnaVU_Q700 : public TOGrAnaVU {
public:
    using TOGrAnaVU::TOGrAnaVU;

    // Through the colour set in the object's colours (the zone band in the bar colours when
    // the bars are shown), in the label font the layout picks.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsNeedleColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    // The terminal's colour check (1034).
    int32_t CheckNeedleColor(DDataField& color) override;
    int32_t CheckScaleColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // The root's, then the model's colours and a raised frame.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Starts from the defaults; an empty field keeps the default.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // As the root's, with the colour set's window and label font; the font follows.
    void FitRect(DBase& object, const GrRect& rect) override;
};

class TOGrAnaVU_Q300 : public TOGrAnaVU_Q700 {
public:
    using TOGrAnaVU_Q700::TOGrAnaVU_Q700;

    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
    // As the colour classes through the two-colour set.
    void Paint(DBase& object) override;
};

} // namespace td
