#pragma once
// The TOGrAnaSMeter converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Speedometers (type 34, code "SM"): a round scale of a chosen angle. The family owns the
// dial's geometry: the centre and radius a rectangle gives, the rectangle a centre and
// radius cover, and the fitting of a dragged rectangle.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class TOGrAnaSMeter : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a speedometer; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SM"; }
    // 64 x 64.
    void SetDefaultSize(DBase& object) override;

    virtual bool IsIndicatorSupported(DDataField&) { return false; }
    virtual bool IsBarValue2Supported(DDataField&) { return false; }
    virtual bool IsBarValue1Supported(DDataField&) { return false; }
    virtual bool IsBarColor3Supported(DDataField&) { return false; }
    virtual bool IsBarColor2Supported(DDataField&) { return false; }
    virtual bool IsBarColor1Supported(DDataField&) { return false; }
    virtual bool IsShowBarSupported(DDataField&) { return false; }
    virtual bool IsNeedleColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The signal, scaling, limits, frame and colours in that order, then the range and
    // the scale; the failing field is named. The angle and the bars have their own tests.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // Every value passes.
    virtual int32_t CheckIndicator(DDataField& indicator);
    virtual int32_t CheckBarValue2(DDataField& value);
    virtual int32_t CheckBarValue1(DDataField& value);
    // The terminal's colour check (1034).
    virtual int32_t CheckBarColor3(DDataField& color);
    virtual int32_t CheckBarColor2(DDataField& color);
    virtual int32_t CheckBarColor1(DDataField& color);
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckNeedleColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    // 0 gives 1005, above 360 1004.
    virtual int32_t CheckAngle(DDataField& angle);
    virtual int32_t CheckMaxValue(DDataField& value);
    virtual int32_t CheckMinValue(DDataField& value);
    // 0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& value);
    virtual int32_t CheckOffset(DDataField& value);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record; the outline it carries is skipped.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The dial's outline on the oldest generation's 240 x 128 display; false when the
    // centre or the outline leaves it.
    virtual bool GetOutline(DBase& object, GrRect& outline);
    // Fits a dragged rectangle: the width follows a height drag, the centre falls on a
    // pixel, the labels get room, the rectangle stays on the screen and the dial as large
    // as fits; then stores it. Without a valid centre nothing changes.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The dial's centre and radius for a rectangle, the centre placed so that the dial's
    // rectangle starts at the given corner; false when no dial fits.
    virtual bool GetCentre(DBase& object, const GrRect& rect, GrPoint& centre, int32_t& radius);
    // The rectangle a dial of the centre and radius covers.
    virtual bool GetRectFromCentre(DBase& object, GrRect& rect, const GrPoint& centre, int32_t radius);
    // The dial, its scale and the needle at the start, through the oldest generation's
    // renderer; nothing without a valid centre.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    // The least width and height of a dial: room for the widest scale label and a cell on
    // each side, and for the frame.
    virtual int32_t LeastSize(DBase& object);
    // The width a height drag gives.
    virtual int32_t ScaledWidth(int32_t width, int32_t height, int32_t currentHeight);
};

class TOGrAnaSMeter_Q700 : public TOGrAnaSMeter {
public:
    using TOGrAnaSMeter::TOGrAnaSMeter;

    // Through the colour set in the object's colours (the zone band in the bar colours when
    // the bars are shown), in the label font the layout picks.
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsNeedleColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    // The root's, then the model's colours and a raised frame.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Starts from the defaults; an empty field keeps the default (radius 30).
    int32_t Read(TransferMessage& message, DBase& object) override;
    bool GetCentre(DBase& object, const GrRect& rect, GrPoint& centre, int32_t& radius) override;
    // The colour set's outline; the label font follows the dial's size.
    bool GetRectFromCentre(DBase& object, GrRect& rect, const GrPoint& centre, int32_t radius) override;

protected:
    // Measured with the colour set's labels, and 24 more for shown bars.
    int32_t LeastSize(DBase& object) override;
    int32_t ScaledWidth(int32_t width, int32_t height, int32_t currentHeight) override;
    // Whether the record sends the bar block.
    bool SendsBars(DBase& object);
};

class TOGrAnaSMeter_Q300 : public TOGrAnaSMeter_Q700 {
public:
    using TOGrAnaSMeter_Q700::TOGrAnaSMeter_Q700;

    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
    // As the colour classes through the two-colour set; a meter whose box leaves the
    // display draws nothing.
    void Paint(DBase& object) override;
};

class TOGrAnaSMeter_Q700_600 : public TOGrAnaSMeter_Q700 {
public:
    using TOGrAnaSMeter_Q700::TOGrAnaSMeter_Q700;

    bool IsIndicatorSupported(DDataField&) override { return true; }
    bool IsBarValue2Supported(DDataField&) override { return true; }
    bool IsBarValue1Supported(DDataField&) override { return true; }
    bool IsBarColor3Supported(DDataField&) override { return true; }
    bool IsBarColor2Supported(DDataField&) override { return true; }
    bool IsBarColor1Supported(DDataField&) override { return true; }
    bool IsShowBarSupported(DDataField&) override { return true; }
};

class TOGrAnaSMeter_TAVIRO41_420 : public TOGrAnaSMeter_Q700_600 {
public:
    using TOGrAnaSMeter_Q700_600::TOGrAnaSMeter_Q700_600;

    // The Q700 defaults, then bar colours 0, 7 and 0.
    void SetDefaults(DBase& object) override;
};

} // namespace td
