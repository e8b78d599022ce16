#pragma once
// What the four shape converters (rectangle, ellipse, line, arc) share: the checks of the
// drawing style, the pattern's code on the wire, the reading of their records and the
// points of the outline of an ellipse.

#include "core/GrRect.h"
#include "objects/graphics/DGrPrimitive.h"

#include <cstdint>
#include <string>

namespace td {

class Terminal;
class TransferMessage;

// "Pattern" 2 (dashed) travels as 1, every other pattern as 0; back, 1 is dashed and
// everything else solid.
int32_t PatternToCode(int32_t pattern);
int32_t PatternFromCode(int64_t code);

// 0 for a line width of 1 to 10, else 1032.
int32_t CheckShapeLineWidth(const DUnsigned& lineWidth);
// One step of a whole-object check (see CheckRun): true when the code ends the walk, with
// failing naming the field.
bool FailsWith(int32_t code, DDataField& field, DDataField*& failing);
// 1038 for a line wider than 1 pixel drawn with a supported pattern other than solid.
int32_t CheckLineWidthAndPattern(const DGrPrimitive& object, bool patternSupported);

// The style checks every shape family makes first: the line width, then the pattern and
// the colour where the model has them. 0 when they pass, else the first failing code with
// failing naming its field; patternSupported tells the later combination check.
template <class Family>
int32_t CheckPrimitiveStyle(Family& family, DGrPrimitive& object, DDataField*& failing, bool& patternSupported)
{
    int32_t code = family.CheckLineWidth(object.LineWidth());
    if (FailsWith(code, object.LineWidth(), failing))
        return code;
    patternSupported = family.IsPatternSupported(object.Pattern());
    if (patternSupported && FailsWith(code = family.CheckPattern(object.Pattern()), object.Pattern(), failing))
        return code;
    if (family.IsFgColorSupported(object.FgColor()) && FailsWith(code = family.CheckFgColor(object.FgColor()), object.FgColor(), failing))
        return code;
    return 0;
}

// The compiled size of a shape on the later generations: four coordinates, the object
// overhead and the family's fixed part.
int32_t ShapeRecordSize(Terminal& terminal, int32_t fixedPart);
// Whether the model can give the object dynamics (it has digital properties).
bool HasDynamics(Terminal& terminal);
// The model's default text colour, for the later generations' defaults.
uint32_t DefaultTextColor(Terminal& terminal);

// x = cx + radius * cos / aspect and y = cy + radius * sin, the angle in degrees, with the
// firmware's sine table.
GrPoint EllipsePoint(int32_t cx, int32_t cy, int32_t radius, double aspect, int32_t degrees);

// The ellipse inscribed in an object's rectangle as the outline is measured: the centre,
// the vertical radius grown by the outer half of the line width, and the ratio of the
// vertical to the horizontal radius (each radius at least 1, so the ratio is always finite).
struct InscribedEllipse {
    int32_t cx = 0;
    int32_t cy = 0;
    int32_t radius = 0;
    double aspect = 1;

    explicit InscribedEllipse(DGrPrimitive& object);
    GrPoint PointAt(int32_t degrees) const { return EllipsePoint(cx, cy, radius, aspect, degrees); }
};

// Half a size as a radius of the records: at least 1.
int32_t RadiusOf(int32_t size);

// Reads the fields of one record in order. A reader of the older generation reads an
// empty field as 0; one of the later generations keeps the value it was given (the
// family's default). A record that ends early leaves the fields after its end as they
// were: a terminal with an older firmware sends fewer fields. A record whose value a field
// cannot hold is refused; its block then drops that one object and counts it as skipped.
class ShapeRecordReader {
public:
    ShapeRecordReader(TransferMessage& message, bool keepEmptyFields);

    ShapeRecordReader& Short(int64_t& value);
    ShapeRecordReader& Word(int64_t& value);
    // A word that an empty field leaves as it was in either generation.
    ShapeRecordReader& KeptWord(int64_t& value);
    // A real, read as far as its text is a number (none reads as 0); the older generation
    // reads an empty field as 0. A value beyond what a real can hold spoils the record.
    ShapeRecordReader& Real(double& value);
    // A text; the older generation reads an empty field as the empty text.
    ShapeRecordReader& Text(std::string& value);
    // Spoils the record when the value lies outside the range a field of it can hold.
    void Require(int64_t value, int64_t lowest, int64_t highest);
    // Spoils the record unless the value fits a signed (unsigned) 16-bit field.
    void RequireInteger(int64_t value) { Require(value, -32768, 32767); }
    void RequireUnsigned(int64_t value) { Require(value, 0, 65535); }
    // Spoils the record when it ended before every field read so far: for the readers
    // whose result needs those fields.
    void RequireFieldsSoFar();
    // Whether the record ended before a field that was asked for.
    bool Ended() const { return m_ended; }
    // True for a sound record; a spoilt one answers false and the caller changes nothing.
    bool Accept() const { return m_sound; }

private:
    ShapeRecordReader& read(int64_t& value, bool isSigned, bool keepEmpty);

    TransferMessage& m_message;
    bool m_keepEmptyFields;
    bool m_sound = true;
    bool m_ended = false;
};

} // namespace td
