#pragma once
// What the bar graph and slide converters share: the checks of their range, scaling and
// scale, and the parts of their records: the rectangle as its four edges, the label font
// as its index in the model's font list and the six reals of the scale.

#include "compiler/graphics/ShapeRecord.h"
#include "compiler/graphics/SymbolRecord.h"
#include "core/GrRect.h"
#include "render/BarSlideLayouts.h"

#include <cstdint>

namespace td {

class DDouble;
class DGrDynFontFreeSize;
class TObject;
class TOGrObject;
class Terminal;
class TransferMessage;

// The real range check (0 passes; 1041 below 1e-37, 1042 above 3.4e38).
int32_t CheckScaleReal(DDataField& value);
// 1003 for a gain of 0, else the real range check.
int32_t CheckScaleGain(DDataField& value);
// 1005 for a value outside first to last.
int32_t CheckChoiceRange(DDataField& value, int32_t first, int32_t last);
// The range's relation: a maximum below the minimum gives 1006, equal ones 1049, both on
// the minimum; a sound range goes on to the scale's check against the display's width.
int32_t CheckRangeAndScale(TOGrObject& converter, DDouble& min, DDouble& max, DDouble& division, DDouble& tic,
                           DDataField*& failing);

// The driver's check (1009); an empty signal passes; a set one gives 1054 for a double word
// and 1012 for anything but a 16-bit or BCD word.
int32_t CheckSixteenBitIOField(TObject& converter, DDataField& field);

// The display's size in pixels; 0 without a display.
int32_t DisplayWidthOf(Terminal& terminal);
int32_t DisplayHeightOf(Terminal& terminal);

LayoutBox BoxOf(const GrRect& rect);

// The label font's position in the model's font list.
int32_t LabelFontIndex(Terminal& terminal, const DGrDynFontFreeSize& object);

bool WriteEdges(TransferMessage& message, const DGrDynFontFreeSize& object);
bool WriteFontIndex(TransferMessage& message, Terminal& terminal, const DGrDynFontFreeSize& object);

// The rectangle as a record carries it: position, right and bottom edge. An edge before
// the position or beyond 16 bits spoils the record.
struct EdgesField {
    int64_t x = 0;
    int64_t y = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    explicit EdgesField(const DGrDynFontFreeSize& object);
    void Read(ShapeRecordReader& reader);
    void Apply(DGrDynFontFreeSize& object) const;
};

// The six reals of a scale in record order: minimum, maximum, division, tic, offset, gain.
bool WriteScaleReals(TransferMessage& message, const DDouble& min, const DDouble& max, const DDouble& division,
                     const DDouble& tic, const DDouble& offset, const DDouble& gain);
template <class Object>
bool WriteScaleReals(TransferMessage& message, const Object& object)
{
    return WriteScaleReals(message, object.minValue, object.maxValue, object.scaleDiv, object.scaleTic, object.offset,
                           object.gain);
}

struct ScaleRealsField {
    double values[6] = {};

    template <class Object>
    explicit ScaleRealsField(const Object& object)
        : values {object.minValue.GetValue(), object.maxValue.GetValue(), object.scaleDiv.GetValue(),
                  object.scaleTic.GetValue(),  object.offset.GetValue(),   object.gain.GetValue()}
    {
    }
    void Read(ShapeRecordReader& reader);
    template <class Object>
    void Apply(Object& object) const
    {
        object.minValue.SetValue(values[0]);
        object.maxValue.SetValue(values[1]);
        object.scaleDiv.SetValue(values[2]);
        object.scaleTic.SetValue(values[3]);
        object.offset.SetValue(values[4]);
        object.gain.SetValue(values[5]);
    }
};

// A font index of a record; applied through the model's font list.
void ApplyFontIndex(Terminal& terminal, DGrDynFontFreeSize& object, int64_t index);

// What the later generations' compiled size counts alike for bars and slides, against a
// new object of the class: each edge, the font, the signal and each real that differs.
int32_t ScaleObjectSize(Terminal& terminal, const DGrDynFontFreeSize& object, const DGrDynFontFreeSize& fresh,
                        const DDataField& io, const DDataField& freshIO);
template <class Object>
int32_t ScaleObjectSize(Terminal& terminal, const Object& object, const Object& fresh)
{
    int32_t size = ScaleObjectSize(terminal, object, fresh, object.io, fresh.io);
    const DDataField* reals[][2] = {{&object.minValue, &fresh.minValue}, {&object.maxValue, &fresh.maxValue},
                                    {&object.offset, &fresh.offset},     {&object.gain, &fresh.gain},
                                    {&object.scaleDiv, &fresh.scaleDiv}, {&object.scaleTic, &fresh.scaleTic}};
    for (const auto& pair : reals)
        size += pair[0]->IsEqual(*pair[1]) ? 0 : 5;
    return size;
}

} // namespace td
