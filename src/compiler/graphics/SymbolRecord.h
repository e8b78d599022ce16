#pragma once
// What the symbol converters (static, digital and multiple symbols) and the digital fill
// share: the checks of their signals and symbol names, and the parts of their records: a
// signal as its address text and the terminal's type code, and the resized extent of a
// symbol shown scaled.

#include "compiler/graphics/ShapeRecord.h"

#include <cstdint>
#include <string>

namespace td {

class DBase;
class DDataField;
class DGrDynResize;
class DIOValue;
class DString;
class TObject;
class Terminal;
class TransferMessage;

// The longest symbol name a record may carry: a picture file's name, the longest name any
// model's symbol converter accepts.
inline constexpr size_t kLongestSymbolName = 12;

// The converter's check of the address (1009), then 1010 for a set signal that is not a bit.
int32_t CheckBitIO(TObject& converter, DIOValue& io);
// The converter's check of the address (1009), then 1012 for a set signal that is not a word.
int32_t CheckWordIO(TObject& converter, DIOValue& io);
// 0 for an empty name or one of a built-in symbol of the model or a symbol of the project,
// else 1018.
int32_t CheckSymbolReference(const DString& name);

// A signal as the address text in the terminal's notation and the terminal's type code.
bool WriteTypedIO(TransferMessage& message, Terminal& terminal, DIOValue& io);
// The resized extent: the right and the bottom edge of a symbol shown scaled, 0 for an
// axis in the symbol's own size.
bool WriteResizedExtent(TransferMessage& message, DGrDynResize& object);

// The 3 bytes a record's function container reference costs where the model gives objects
// dynamics and the object has functions.
int32_t FunctionsReferenceSize(Terminal& terminal, DBase& object);

// A signal as a record carries it; applied once the whole record has been read.
struct TypedIOField {
    std::string text;
    int64_t typeCode = 0;
    // False for a signal that a record carries without its type code.
    bool typed = true;

    // Reads the text and the type code.
    void Read(ShapeRecordReader& reader);
    // Sets the signal: the received text in the project's notation and its type. An empty
    // text leaves an empty signal.
    void Apply(Terminal& terminal, DIOValue& io) const;
};

// The resized extent as a record carries it. An edge before the position or one that makes
// a size beyond what the object can store spoils the record.
struct ResizedExtentField {
    int64_t right = 0;
    int64_t bottom = 0;

    void Read(ShapeRecordReader& reader);
    // Checks both edges against the position that the record gives.
    void Require(ShapeRecordReader& reader, int64_t x, int64_t y) const;
    // Sets the stored sizes from the edges and the object's position.
    void Apply(DGrDynResize& object) const;
};

// Reads a symbol name; one longer than any model holds spoils the record.
void ReadSymbolName(ShapeRecordReader& reader, std::string& name);

} // namespace td
