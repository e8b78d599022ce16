/*
 * Checks the drawing style of a primitive, translates its pattern code, computes outline points of
 * its ellipse and reads record fields one after another. The reader keeps two states: a spoilt
 * record and an ended one. Once either is set, further reads leave their targets alone, so a
 * caller can fill its values with defaults, chain all reads and ask Accept once before changing
 * the object. An early end does not spoil the record by itself; RequireFieldsSoFar makes it do so.
 */
#include "compiler/graphics/ShapeRecord.h"

#include "compiler/blocks/CheckRun.h"
#include "core/SineTable.h"
#include "core/Validation.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr int32_t kLineWidthNotValid = 1032;
constexpr int32_t kLineWidthAndPatternNotValid = 1038;
constexpr int32_t kDashedCode = 1;
constexpr uint32_t kThinnest = 1;
constexpr uint32_t kWidest = 10;

} // namespace

int32_t PatternToCode(int32_t pattern)
{
    return pattern == DGrPrimitive::kDashed ? kDashedCode : 0;
}

int32_t PatternFromCode(int64_t code)
{
    return code == kDashedCode ? DGrPrimitive::kDashed : DGrPrimitive::kSolid;
}

int32_t CheckShapeLineWidth(const DUnsigned& lineWidth)
{
    return lineWidth.GetValue() >= kThinnest && lineWidth.GetValue() <= kWidest ? 0 : kLineWidthNotValid;
}

bool FailsWith(int32_t code, DDataField& field, DDataField*& failing)
{
    // When the walk goes on, failing stays untouched, so it names a field only after a true
    // result.
    if (!EndsCheckWalk(code))
        return false;
    failing = &field;
    return true;
}

int32_t CheckLineWidthAndPattern(const DGrPrimitive& object, bool patternSupported)
{
    // The cast is needed because the accessors are not const; the object is only read.
    auto& self = const_cast<DGrPrimitive&>(object);
    // Any width except 1 counts as wide, 0 included; CheckShapeLineWidth is the check that refuses
    // 0.
    const bool wide = self.LineWidth().GetValue() != 1;
    return wide && patternSupported && self.Pattern().GetValue() != DGrPrimitive::kSolid
               ? kLineWidthAndPatternNotValid
               : 0;
}

int32_t ShapeRecordSize(Terminal& terminal, int32_t fixedPart)
{
    return 4 * terminal.GetGraphicExtraSize() + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE()
           + fixedPart;
}

bool HasDynamics(Terminal& terminal)
{
    return terminal.GetTODigitalProperty() != nullptr;
}

uint32_t DefaultTextColor(Terminal& terminal)
{
    return static_cast<uint32_t>(terminal.GetDefaultTextColor());
}

GrPoint EllipsePoint(int32_t cx, int32_t cy, int32_t radius, double aspect, int32_t degrees)
{
    // The sine table has three steps to a degree. The cosine is the sine a quarter turn further
    // on.
    const int64_t angle = int64_t(3) * degrees;
    const double dx = double(radius) * Sine(angle + kSineQuarterTurn) / (double(kSineScale) * aspect);
    // The product is formed in 64 bits so that it cannot overflow, and the division drops the
    // fraction. With radius 10 and aspect 0.5, 0 degrees lies 20 to the right of the centre and 90
    // degrees lies 10 below it.
    const int64_t dy = int64_t(radius) * Sine(angle) / kSineScale;
    return {cx + static_cast<int32_t>(dx), cy + static_cast<int32_t>(dy)};
}

int32_t RadiusOf(int32_t size)
{
    // Sizes 0 and 1 give 1 and size 7 gives 3. Callers divide by the result, so the lower bound
    // must stay.
    return std::max(1, size / 2);
}

InscribedEllipse::InscribedEllipse(DGrPrimitive& object)
{
    const int32_t lineWidth = static_cast<int32_t>(object.LineWidth().GetValue());
    const int32_t vertical = RadiusOf(object.GetYSize());
    cx = (object.GetX() + object.GetRight()) / 2;
    cy = (object.GetY() + object.GetBottom()) / 2;
    // With a height of 40, line widths 1 and 2 leave the radius at 20, while 3 and 4 make it 21.
    radius = vertical + lineWidth - lineWidth / 2 - 1;
    // Uses the radius before its growth, so the line width does not alter the shape's proportions.
    aspect = double(vertical) / RadiusOf(object.GetXSize());
}

ShapeRecordReader::ShapeRecordReader(TransferMessage& message, bool keepEmptyFields)
    : m_message(message), m_keepEmptyFields(keepEmptyFields)
{
}

ShapeRecordReader& ShapeRecordReader::Short(int64_t& value)
{
    return read(value, true, m_keepEmptyFields);
}

ShapeRecordReader& ShapeRecordReader::Word(int64_t& value)
{
    return read(value, false, m_keepEmptyFields);
}

ShapeRecordReader& ShapeRecordReader::KeptWord(int64_t& value)
{
    return read(value, false, true);
}

ShapeRecordReader& ShapeRecordReader::Text(std::string& value)
{
    if (!m_sound || m_ended)
        return *this;
    // Read into a local first, so a failed read or a kept empty field leaves the caller's value as
    // it was.
    std::string text;
    if (!m_message.ReadString(text)) {
        m_ended = true;
        return *this;
    }
    if (!(m_keepEmptyFields && m_message.WasFieldEmpty()))
        value = text;
    return *this;
}

ShapeRecordReader& ShapeRecordReader::Real(double& value)
{
    if (!m_sound || m_ended)
        return *this;
    std::string text;
    if (!m_message.ReadString(text)) {
        m_ended = true;
        return *this;
    }
    if (text.empty()) {
        if (!m_keepEmptyFields)
            value = 0.0;
        return *this;
    }
    // As far as the text is a number, as the terminal's own reader takes it.
    const double parsed = ParseDouble(text).value_or(0.0);
    // Tested before the assignment, so a spoilt record never puts an infinity or NaN into the
    // caller's value.
    if (!std::isfinite(parsed)) {
        m_sound = false;
        return *this;
    }
    value = parsed;
    return *this;
}

ShapeRecordReader& ShapeRecordReader::read(int64_t& value, bool isSigned, bool keepEmpty)
{
    if (!m_sound || m_ended)
        return *this;
    int32_t signedValue = 0;
    uint32_t unsignedValue = 0;
    const bool present = isSigned ? m_message.ReadInt(signedValue) : m_message.ReadUnsigned(unsignedValue);
    if (!present) {
        m_ended = true;
        return *this;
    }
    // Asks about the field just read, so it has to come before any further read from the message.
    if (keepEmpty && m_message.WasFieldEmpty())
        return *this;
    // A number beyond 32 bits is no value of any field: the record is refused, not cut.
    if (m_message.WasNumberBeyond()) {
        m_sound = false;
        return *this;
    }
    // Widening to 64 bits keeps a large unsigned word positive: 4294967295 does not turn into -1.
    value = isSigned ? int64_t(signedValue) : int64_t(unsignedValue);
    return *this;
}

void ShapeRecordReader::Require(int64_t value, int64_t lowest, int64_t highest)
{
    // Only ever clears the flag, so a later value within range cannot make a spoilt record sound
    // again.
    if (value < lowest || value > highest)
        m_sound = false;
}

void ShapeRecordReader::RequireFieldsSoFar()
{
    if (m_ended)
        m_sound = false;
}

} // namespace td
