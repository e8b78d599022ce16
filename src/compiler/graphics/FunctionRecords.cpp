/*
 * Computes the sizes of function records, writes the fields shared by the geometry functions, and
 * reads such records field by field. The reader's methods return the reader itself, so a record is
 * read as one chain in field order. Two shared flags steer that chain: once the text has ended or
 * a number was refused, later calls leave their targets as they are.
 */
#include "compiler/graphics/FunctionRecords.h"

#include "compiler/SharedConversions.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/DProp.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"

namespace td {

int32_t FunctionSizeEnd(Terminal& terminal, int32_t finalField)
{
    return terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + finalField;
}

int32_t PropertyHeadSize(Terminal& terminal, const DProp& prop)
{
    // With an IO reference size of 6, a property with an IO adds 10 to the size of its name, and
    // one without adds 3.
    return TextSize(prop.propertyName.Get(), 4, 1) + (prop.io.IsEmpty() ? 3 : terminal.GetIOReferenceSize() + 4);
}

int32_t GeometryFunctionSize(Terminal& terminal, const DIOValue& ioX, const DIOValue& ioY,
                             std::initializer_list<const DUnsigned*> numbers)
{
    const int32_t ioSize = terminal.GetIOReferenceSize();
    // With a reference size of 6, both IOs set and two numbers other than zero, this gives 8 + 7 +
    // 3 + 3 = 21 before the closing part.
    int32_t size = ioX.IsEmpty() ? 1 : ioSize + 2;
    if (!ioY.IsEmpty())
        size += ioSize + 1;
    for (const DUnsigned* number : numbers)
        size += number->GetValue() != 0 ? 3 : 0;
    return size + FunctionSizeEnd(terminal);
}

bool WriteGeometryNumbers(TransferMessage& message, DIOValue& ioX, DIOValue& ioY, const DUnsigned& number,
                          std::initializer_list<const DUnsigned*> numbers)
{
    // Both IO texts come first, then the first number as a word; the remaining numbers follow as
    // shorts in the order of the list.
    if (!message.AddString(GetTerminalIOText(ioX)) || !message.AddString(GetTerminalIOText(ioY)) ||
        !message.AddWord(number.GetValue()))
        return false;
    for (const DUnsigned* value : numbers)
        if (!message.AddShort(static_cast<int32_t>(value->GetValue())))
            return false;
    return true;
}

bool FunctionRecordReader::read(std::string& text)
{
    // Both flags are sticky, so callers can chain calls and look at the outcome once at the end.
    if (m_ended || m_refused)
        return false;
    if (!m_message.ReadString(text)) {
        m_ended = true;
        return false;
    }
    return true;
}

FunctionRecordReader& FunctionRecordReader::Text(DString& field)
{
    std::string text;
    if (read(text))
        field.SetText(text);
    return *this;
}

FunctionRecordReader& FunctionRecordReader::Text(std::string& text)
{
    // Read into a local first, so the caller's text survives when there is no field left.
    std::string read_;
    if (read(read_))
        text = read_;
    return *this;
}

FunctionRecordReader& FunctionRecordReader::IO(DIOValue& io)
{
    std::string text;
    if (read(text))
        io.SetText(TranslateIOText(text));
    return *this;
}

FunctionRecordReader& FunctionRecordReader::Number(uint32_t& value, uint32_t max)
{
    std::string text;
    if (!read(text))
        return *this;
    // Read as far as the text is a number (none reads as 0).
    const int64_t number = text.empty() ? 0 : ParseLongWide(text);
    // Compared in 64 bits before narrowing: with a maximum of 65535, 70000 is refused instead of
    // being cut to fit.
    if (number < 0 || number > int64_t(max)) {
        m_refused = true;
        return *this;
    }
    value = static_cast<uint32_t>(number);
    return *this;
}

FunctionRecordReader& FunctionRecordReader::Number(DUnsigned& field)
{
    // Starts from the present value, so a record that has already ended writes the same number
    // back.
    uint32_t value = field.GetValue();
    Number(value, field.GetMax());
    if (!m_refused)
        field.SetValue(value);
    return *this;
}

FunctionRecordReader& FunctionRecordReader::Numbers(std::initializer_list<DUnsigned*> fields)
{
    for (DUnsigned* field : fields)
        Number(*field);
    return *this;
}

FunctionRecordReader& FunctionRecordReader::Code(int32_t& value)
{
    std::string text;
    if (read(text))
        value = ParseLong32(text);
    return *this;
}

FunctionRecordReader& FunctionRecordReader::Skip()
{
    // Consumes one field, which keeps the following reads aligned with the record.
    std::string dropped;
    read(dropped);
    return *this;
}

} // namespace td
