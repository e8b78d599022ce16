#pragma once
// The TOGrAnaSlide converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Slides (type 33, code "SL"): a knob on a track showing, and where maneuverable setting,
// a word signal. The record carries the direction as a code: Right travels as 1, Up as 0.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DEnumerated;

class TOGrAnaSlide : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a slide; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SL"; }
    // 120 x 35 for a horizontal slide, 40 x 100 for a vertical one.
    void SetDefaultSize(DBase& object) override;

    virtual bool IsButtonColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The signal, direction, scaling, limits, frame, colours and security level in that
    // order, then the range and the scale; the failing field is named.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every colour passes.
    virtual int32_t CheckButtonColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckMaxValue(DDataField& value);
    virtual int32_t CheckMinValue(DDataField& value);
    // 0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& value);
    virtual int32_t CheckOffset(DDataField& value);
    // A value outside 1 to 2 gives 1005.
    virtual int32_t CheckDirection(DDataField& direction);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record; the area it carries is skipped.
    virtual int32_t Read(TransferMessage& message, DBase& object);

    // Right travels as 1, everything else as 0; back, 1 is Right and every other code Up.
    static int32_t GetDirectionCode(const DEnumerated& direction);
    static void SetDirectionFromCode(int64_t code, DEnumerated& direction);

    // The area the knob travels in, in the oldest generation's 5 x 5 label font.
    virtual void GetSlideArea(DBase& object, GrRect& area);
    // Raises the rectangle to the smallest a slide can be drawn in, then stores it.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // Through the oldest generation's renderer: the scale along the slide area, the frame,
    // the track and the knob at the minimum.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrAnaSlide_110 : public TOGrAnaSlide {
public:
    using TOGrAnaSlide::TOGrAnaSlide;

    // The oldest generation's slider layout.
    void GetSlideArea(DBase& object, GrRect& area) override;
};

class TOGrAnaSlide_Q700 : public TOGrAnaSlide_110 {
public:
    using TOGrAnaSlide_110::TOGrAnaSlide_110;

    // Through the colour set: frame, track well, scale, slot and the knob at the minimum,
    // in the layout's track and label font (which the object takes).
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsButtonColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    // The terminal's colour check (1034).
    int32_t CheckButtonColor(DDataField& color) override;
    int32_t CheckScaleColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // The root's, a raised frame, the model's colours, security level 0.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // An empty field keeps the object's value.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // Grows the size until the colour set's layout leaves the knob 7 pixels each way.
    void FitRect(DBase& object, const GrRect& rect) override;
};

class TOGrAnaSlide_Q300 : public TOGrAnaSlide_Q700 {
public:
    using TOGrAnaSlide_Q700::TOGrAnaSlide_Q700;

    // The Q700 defaults, horizontal.
    void SetDefaults(DBase& object) override;
    // As the colour classes through the two-colour set.
    void Paint(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
