#pragma once
// The TOGrDiagram converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// X-Y diagrams (type 40, code "DG"): one or two curves of register pairs plotted against
// a Y and an X scale. The family decides which fields a model has and how many curves it
// draws, checks and defaults them, writes and reads the record, lays out the curve area
// and fits a rectangle to it, and gives the bytes the object takes in the terminal.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DGrDiagram;

class TOGrDiagram : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // 50 on the oldest models.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "DG"; }
    // 100 x 50.
    void SetDefaultSize(DBase& object) override;

    // Whether a model has a field; the curve, range and scale fields are always there.
    virtual bool IsGraphNameSupported(DDataField&) { return false; }
    virtual bool IsYEditStepSupported(DDataField&) { return false; }
    virtual bool IsXEditStepSupported(DDataField&) { return false; }
    virtual bool IsCurrentCurveIOSupported(DDataField&) { return false; }
    virtual bool IsCurrentCursorIOSupported(DDataField&) { return false; }
    virtual bool IsCurveThicknessSupported(DDataField&) { return false; }
    virtual bool IsManSupported(DDataField&) { return false; }
    virtual bool IsGridColorSupported(DDataField&) { return false; }
    virtual bool IsGridSupported(DDataField&) { return false; }
    virtual bool IsFrameSupported(DDataField&) { return false; }
    virtual bool IsCurveColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }

    // The field checks (ranges and scales, then the style fields the model has, then each
    // drawn curve), the X and Y range relations (1006, 1049) and the X and Y scales
    // against the display's width; the first failing code with its field.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // Per-field checks; 1001 where the model does not test the field.
    virtual int32_t CheckGraphName(DDataField& name);
    virtual int32_t CheckYEditStep(DDataField& step);
    virtual int32_t CheckXEditStep(DDataField& step);
    virtual int32_t CheckCurrentCurveIO(DDataField& io);
    virtual int32_t CheckCurrentCursorIO(DDataField& io);
    virtual int32_t CheckCurveThickness(DDataField& thickness);
    virtual int32_t CheckGridColor(DDataField& color);
    virtual int32_t CheckGrid(DDataField& grid);
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckCurveColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    // "Line" and "Bar" pass, anything else gives 1005.
    virtual int32_t CheckValueForm(DDataField& form);
    // The range and scale values take any number.
    virtual int32_t CheckXScaleTic(DDataField&) { return 0; }
    virtual int32_t CheckXScaleDiv(DDataField&) { return 0; }
    virtual int32_t CheckXMaxValue(DDataField&) { return 0; }
    virtual int32_t CheckXMinValue(DDataField&) { return 0; }
    virtual int32_t CheckYScaleTic(DDataField&) { return 0; }
    virtual int32_t CheckYScaleDiv(DDataField&) { return 0; }
    virtual int32_t CheckYMaxValue(DDataField&) { return 0; }
    virtual int32_t CheckYMinValue(DDataField&) { return 0; }
    // The driver's check (1009); an empty signal passes; 1054 for a double word, 1012 for
    // anything but a 16-bit or BCD word.
    virtual int32_t CheckXIO(DDataField& io);
    virtual int32_t CheckYIO(DDataField& io);
    // 0 (or a count beyond 31 bits) gives 1003.
    virtual int32_t CheckRegCount(DDataField& count);

    // One curve of 10 points, both ranges 0 to 100 with division 20 and tick 10, "Line".
    virtual void SetDefaults(DBase& object);
    // The model's record; 0 at the first field that does not fit.
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Reads the model's record into the diagram; a record with a number its field cannot
    // hold, or with an edge before the position, answers 0 and changes nothing.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // Keeps the rectangle on the display and grows it until the curve area is not empty
    // or the rectangle fills the display, then stores it.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The oldest generation's preview: both axes with their scales around the curve area.
    void Paint(DBase& object) override;
    // The curves a diagram of the model draws.
    virtual int32_t GetCurveCount() { return 1; }
    // The longest graph name; 0 for no limit.
    virtual int32_t GetMaxGraphNameLength() { return 0; }
    // The longest text of the family's text fields (the graph names).
    int32_t GetMaxTextLength() { return GetMaxGraphNameLength(); }

    // The curve area inside the object's rectangle in the oldest generation's font 0:
    // room for the Y labels on the left, the X labels below and half an X label on the
    // right.
    GrRect GetCurveArea(const DGrDiagram& diagram);

    // "Bar" travels as 1, "Line" as 0; back, 1 gives "Bar" and every other code "Line".
    static int32_t EncodeValueForm(int32_t value);
    static int32_t DecodeValueForm(int64_t code);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOGrDiagram_Q700 : public TOGrDiagram {
public:
    using TOGrDiagram::TOGrDiagram;
    // The attributes that differ from a new diagram and the model's object overheads.
    int32_t GetCompiledSize(DBase& object) override;
    bool IsGridColorSupported(DDataField&) override;
    bool IsGridSupported(DDataField&) override { return true; }
    bool IsFrameSupported(DDataField&) override { return true; }
    bool IsCurveColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    int32_t CheckGridColor(DDataField& color) override;
    int32_t CheckGrid(DDataField&) override { return 0; }
    int32_t CheckFrame(DDataField& frame) override;
    int32_t CheckCurveColor(DDataField& color) override;
    int32_t CheckScaleColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    // The root's defaults with the model's colours, a frame, the grid and the second
    // curve's count, form and edit steps.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // Starts from a new diagram's values: an empty field keeps its default.
    int32_t Read(TransferMessage& message, DBase& object) override;
    // Width and height at least 30, on the display, then the bottom and right edges grow
    // by what the renderer's curve area lacks, stopping at the display's edges.
    void FitRect(DBase& object, const GrRect& rect) override;
    // Frame, chart well, both scales and the grid in the colour set.
    void Paint(DBase& object) override;

    // The curve area of the rectangle as the model's renderer lays it out, and the label
    // font it chose.
    virtual GrRect LayoutCurveArea(DGrDiagram& diagram, const GrRect& rect, uint32_t& font);
};

class TOGrDiagram_Q300 : public TOGrDiagram_Q700 {
public:
    using TOGrDiagram_Q700::TOGrDiagram_Q700;
    bool IsGridSupported(DDataField&) override { return false; }
    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;
    // The Q700 record up to the frame, then the object id.
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
    GrRect LayoutCurveArea(DGrDiagram& diagram, const GrRect& rect, uint32_t& font) override;
    // The two-colour set's diagram: frame and the axes that have steps.
    void Paint(DBase& object) override;
};

class TOGrDiagram_Q900 : public TOGrDiagram_Q700 {
public:
    using TOGrDiagram_Q700::TOGrDiagram_Q700;
    bool IsGraphNameSupported(DDataField&) override { return true; }
    bool IsYEditStepSupported(DDataField&) override { return true; }
    bool IsXEditStepSupported(DDataField&) override { return true; }
    bool IsCurrentCurveIOSupported(DDataField&) override { return true; }
    bool IsCurrentCursorIOSupported(DDataField&) override { return true; }
    bool IsCurveThicknessSupported(DDataField&) override { return true; }
    bool IsManSupported(DDataField&) override { return true; }
    // The Q700 checks, then the graph names (1015 on the first that is too long).
    int32_t CheckAll(DBase& object, DDataField*& failing) override;
    // 1015 above the longest name.
    int32_t CheckGraphName(DDataField& name) override;
    // 0 gives 1003; both edit steps take the same test.
    int32_t CheckYEditStep(DDataField& step) override;
    int32_t CheckXEditStep(DDataField& step) override;
    // The driver's check (1009); an empty signal passes; 1012 for one that is no word.
    int32_t CheckCurrentCurveIO(DDataField& io) override;
    int32_t CheckCurrentCursorIO(DDataField& io) override;
    // "Thin" and "Thick" pass, anything else gives 1005.
    int32_t CheckCurveThickness(DDataField& thickness) override;
    // The Q700 record, then the second curve, the thickness, the operator input fields,
    // the graph names and the object id, whether or not the model offers them.
    int32_t Write(TransferMessage& message, DBase& object) override;
    int32_t Read(TransferMessage& message, DBase& object) override;
    int32_t GetCurveCount() override { return 2; }
    int32_t GetMaxGraphNameLength() override { return 40; }

    // "Thick" travels as 1, "Thin" as 0; back, 1 gives "Thick" and every other code "Thin".
    static int32_t EncodeThickness(int32_t value);
    static int32_t DecodeThickness(int64_t code);
};

class TOGrDiagram_Q700_400 : public TOGrDiagram_Q900 {
public:
    using TOGrDiagram_Q900::TOGrDiagram_Q900;
    bool IsYEditStepSupported(DDataField&) override { return false; }
    bool IsXEditStepSupported(DDataField&) override { return false; }
    bool IsCurrentCurveIOSupported(DDataField&) override { return false; }
    bool IsCurrentCursorIOSupported(DDataField&) override { return false; }
    bool IsManSupported(DDataField&) override { return false; }
};

class TOGrDiagram_Q910_400 : public TOGrDiagram_Q700_400 {
public:
    using TOGrDiagram_Q700_400::TOGrDiagram_Q700_400;
};

} // namespace td
