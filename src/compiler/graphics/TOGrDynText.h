#pragma once
// The TOGrDynText converter family: the root and one version class per terminal
// generation that changed how text objects are measured, each deriving from the version
// it continues.
//
// It sends nothing of its own: it measures every text object from its font, character
// count, rows and frame, chooses the font that fits a rectangle the user drew, keeps the
// object on the display and checks the text objects' fonts.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DFFixedFont;
class DFFont;

class TOGrDynText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Size of the object from its font, character count and frame: the characters, plus a
    // margin of 12 less the font's width (height) class when framed.
    virtual int32_t GetWidth(DBase& object);
    virtual int32_t GetHeight(DBase& object);
    // Places the object at the rectangle's corner with the largest font the model accepts
    // that fits it ("5x5" when none does), then moves it back onto the display.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The model's font check (1037).
    virtual int32_t CheckFont(DFFont& font);
    // Position of the first character inside the object.
    virtual int32_t GetTextInsetX(DBase& object);
    virtual int32_t GetTextInsetY(DBase& object);
    // The same for objects with a fixed-size font, measured and fitted as the root does.
    virtual int32_t GetWidthFixedFont(DBase& object);
    virtual int32_t GetHeightFixedFont(DBase& object);
    virtual void FitRectFixedFont(DBase& object, const GrRect& rect);
    virtual int32_t CheckFixedFont(DFFixedFont& font);

    // The family sends no record of its own: put and get succeed writing and reading
    // nothing, and every field of its objects (the font among them) is supported.
    int32_t Put(TransferMessage&, DBase&) override { return 1; }
    int32_t Get(TransferMessage&, DBase&) override { return 1; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrDynText_Q700 : public TOGrDynText {
public:
    using TOGrDynText::TOGrDynText;

    // The resizable font's own size plus 10, else the framed field box of the drawing
    // set; 10 less without a frame. The height counts every row.
    int32_t GetWidth(DBase& object) override;
    int32_t GetHeight(DBase& object) override;
    // The resizable font takes the rectangle's size; any other font is chosen as the
    // root does, by the object's measured size (the smallest accepted when none fits).
    void FitRect(DBase& object, const GrRect& rect) override;
    // 5 and 5 inside a frame.
    int32_t GetTextInsetX(DBase& object) override;
    int32_t GetTextInsetY(DBase& object) override;

protected:
    // The field box of the generation's drawing set from (x1, y1), one row, framed.
    virtual void GetFieldBox(int32_t x1, int32_t y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length);
    // Whether the height counts the rows of the object.
    virtual bool CountsRows() const { return true; }
};

class TOGrDynText_Q300 : public TOGrDynText_Q700 {
public:
    using TOGrDynText_Q700::TOGrDynText_Q700;

protected:
    void GetFieldBox(int32_t x1, int32_t y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length) override;
    bool CountsRows() const override { return false; }
};

} // namespace td
