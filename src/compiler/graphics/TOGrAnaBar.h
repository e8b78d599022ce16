#pragma once
// The TOGrAnaBar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Bar graphs (type 30, code "BG"): a bar growing with a word signal, with a scale, a box,
// indicator marks and a frame. The record carries the direction and the indicator as
// codes: Up and None travel as 0.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DEnumerated;

class TOGrAnaBar : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a bar graph; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "BG"; }
    // 45 x 100 for a vertical bar, 120 x 35 for a horizontal one.
    void SetDefaultSize(DBase& object) override;

    virtual bool IsPatternSupported(DDataField&) { return true; }
    virtual bool IsFillColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The signal, direction, indicator, scaling, limits, frame and colours in that order,
    // then the range and the scale; the failing field is named.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckPattern(DDataField&) { return 0; }
    // The terminal's frame check (1036).
    virtual int32_t CheckFrame(DDataField& frame);
    // Every colour passes.
    virtual int32_t CheckFillColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckMaxValue(DDataField& value);
    virtual int32_t CheckMinValue(DDataField& value);
    // 0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& value);
    virtual int32_t CheckOffset(DDataField& value);
    // A value outside 1 to 4 gives 1005.
    virtual int32_t CheckIndicator(DDataField& indicator);
    virtual int32_t CheckDirection(DDataField& direction);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    virtual int32_t CheckIOField(DDataField& io);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record; the bar's area it carries is skipped.
    virtual int32_t Read(TransferMessage& message, DBase& object);

    // 2, 3 and 4 travel as 1, 2 and 3; everything else as 0. Back, 1 to 3 give 2 to 4 and
    // every other code 1.
    static int32_t GetIndicatorCode(const DEnumerated& indicator);
    static int32_t GetDirectionCode(const DEnumerated& direction);
    static int32_t SetIndicatorFromCode(int64_t code, DEnumerated& indicator);
    static int32_t SetDirectionFromCode(int64_t code, DEnumerated& direction);

    // The area the bar itself fills inside frame, scale and marks, in the oldest
    // generation's 5 x 5 label font.
    bool GetBarRect(DBase& object, GrRect& area);
    // Keeps indicator marks on the screen, then stores the rectangle.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The rectangle, one pixel longer at both ends of the bar with indicator marks.
    virtual void GetOuterRect(DBase& object, GrRect& rect);
    // Through the oldest generation's renderer: a plain solid fill without scale and frame,
    // else frame, scale and, with the box, the bar's outline.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    // Moves edges that would put indicator marks off the screen; true when one moved.
    bool KeepMarksOnScreen(DBase& object, GrRect& rect);
};

class TOGrAnaBar_Q700 : public TOGrAnaBar {
public:
    using TOGrAnaBar::TOGrAnaBar;

    // Through the colour set: the rectangle filled with the background colour without
    // frame, outline and scale, else the bar in the layout's area and label font (which
    // the object takes).
    void Paint(DBase& object) override;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsPatternSupported(DDataField&) override { return false; }
    bool IsFillColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    int32_t CheckPattern(DDataField&) override { return kValidationOk; }
    // The terminal's colour check (1034).
    int32_t CheckFillColor(DDataField& color) override;
    int32_t CheckScaleColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // The root's, the model's colours, a raised frame, at (0, 0).
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // An empty field keeps the object's value.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // Grows the rectangle until the colour set's layout leaves the bar an area (at most ten
    // passes), keeping indicator marks on the screen, then stores it.
    void FitRect(DBase& object, const GrRect& rect) override;
};

class TOGrAnaBar_Q300 : public TOGrAnaBar_Q700 {
public:
    using TOGrAnaBar_Q700::TOGrAnaBar_Q700;

    bool IsPatternSupported(DDataField&) override { return true; }
    int32_t CheckPattern(DDataField&) override { return 0; }
    // The Q700 defaults growing right, without a frame.
    void SetDefaults(DBase& object) override;
    // As the colour classes through the two-colour set; the plain rectangle is filled in
    // the object's pattern.
    void Paint(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
};

} // namespace td
