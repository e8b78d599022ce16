#pragma once
// What the converters of an object's attached functions (events, digital and analog
// properties, size and move functions) share: each writes its record into the record of
// the object that carries it, starting with a record end and its code, and reads it back
// after the code. A record that ends early keeps the values its fields had; a number that
// its field cannot hold refuses the record.

#include "compiler/TObject.h"
#include "core/DDataField.h"
#include "transfer/TransferMessage.h"

#include <initializer_list>
#include <string>

namespace td {

class DIOValue;
class DProp;
class Terminal;

// The compiled size of a text field: its length plus the field's overhead, or whenEmpty.
inline int32_t TextSize(const std::string& text, int32_t overhead, int32_t whenEmpty = 0)
{
    return text.empty() ? whenEmpty : static_cast<int32_t>(text.size()) + overhead;
}

// The last term of a function's compiled size: the model's per-object overhead and the
// record's final field.
int32_t FunctionSizeEnd(Terminal& terminal, int32_t finalField = 1);

// The compiled size of a property's name and signal.
int32_t PropertyHeadSize(Terminal& terminal, const DProp& prop);

// The compiled size of a size or move function: its signals and every number (the
// function number first) that differs from a new function's (no signal, 0).
int32_t GeometryFunctionSize(Terminal& terminal, const DIOValue& ioX, const DIOValue& ioY,
                             std::initializer_list<const DUnsigned*> numbers);
// The signals, the function number and the numbers of a size or move function.
bool WriteGeometryNumbers(TransferMessage& message, DIOValue& ioX, DIOValue& ioY, const DUnsigned& number,
                          std::initializer_list<const DUnsigned*> numbers);

// The start of a function's record: a record end and the code.
inline bool BeginFunctionRecord(TransferMessage& message, const char* code)
{
    return message.EndRecord() && message.AddString(code);
}

// Reads the fields of a function record in order. Once a read finds the record ended, the
// remaining fields keep their values; a number below 0 or beyond its field refuses the
// record, which its block then leaves out.
class FunctionRecordReader {
public:
    explicit FunctionRecordReader(TransferMessage& message) : m_message(message) {}

    FunctionRecordReader& Text(DString& field);
    FunctionRecordReader& Text(std::string& text);
    FunctionRecordReader& IO(DIOValue& io);
    FunctionRecordReader& Number(DUnsigned& field);
    FunctionRecordReader& Number(uint32_t& value, uint32_t max);
    FunctionRecordReader& Numbers(std::initializer_list<DUnsigned*> fields);
    // A code that every number answers (its decoder maps the ones it does not know), read
    // as far as the text is a number; none reads as 0.
    FunctionRecordReader& Code(int32_t& value);
    // Reads a field and drops it.
    FunctionRecordReader& Skip();
    // 1 unless a number was refused.
    int32_t Result() const { return m_refused ? 0 : 1; }
    bool HasEnded() const { return m_ended; }

private:
    bool read(std::string& text);

    TransferMessage& m_message;
    bool m_ended = false;
    bool m_refused = false;
};

} // namespace td
