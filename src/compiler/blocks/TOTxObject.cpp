/*
 * Carries text objects between their place in a block and their terminal record, and holds the
 * checks, field access and size sums the families share. Put looks up the place and passes it
 * through PutAt to Write; Get runs GetAt and Read and stores the place afterwards. Inside a
 * family's Write or Read, TxFieldWriter and TxFieldReader handle one field after another and
 * remember a failure, which becomes the result 0 at the end. The checks return 0 for a valid value
 * and a code otherwise.
 */
#include "compiler/blocks/TOTxObject.h"

#include "compiler/SharedConversions.h"
#include "compiler/blocks/TextObjectPlaceSeam.h"
#include "core/CharFilters.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/DTxObject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <cmath>
#include <string>

namespace td {

namespace {

constexpr double kSmallestMagnitude = 1e-37;
constexpr double kLargestMagnitude = 3.4e38;

// The parameter is unsigned so that bytes from 128 up pass; as negative signed values they would
// fall below 32. A tab, 9, fails.
bool IsTextChar(unsigned char c)
{
    return c >= 32;
}

} // namespace

int32_t TOTxObject::Put(TransferMessage& message, DBase& object)
{
    int32_t row = 0;
    int32_t column = 0;
    // An object without a place ends here, before anything is added to the message.
    if (!GetTextObjectPlace(object, row, column))
        return 0;
    return PutAt(message, object, row, column);
}

int32_t TOTxObject::Get(TransferMessage& message, DBase& object)
{
    int32_t row = 0;
    int32_t column = 0;
    const int32_t result = GetAt(message, object, row, column);
    // Only the place is held back on failure; Read may already have changed other fields of the
    // object.
    if (result)
        SetTextObjectPlace(object, row, column);
    return result;
}

int32_t TOTxObject::PutAt(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return Write(message, object, row, column);
}

int32_t TOTxObject::GetAt(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return Read(message, object, row, column);
}

// A family that does not override these reports failure, not an empty record.
int32_t TOTxObject::Write(TransferMessage&, DBase&, int32_t, int32_t) { return 0; }
int32_t TOTxObject::Read(TransferMessage&, DBase&, int32_t&, int32_t&) { return 0; }

// The answer depends on the terminal model alone; the field is ignored.
bool TOTxObject::IsManSupported(DDataField&)
{
    return GetTerminal()->GetTOGrTouchKey() == nullptr;
}

int32_t TOTxObject::CheckReal(double value)
{
    const double magnitude = std::fabs(value);
    // Zero must be accepted before the lower bound is tested, or it would count as too small. The
    // bounds themselves pass: 1e-37 gives 0, -5e-38 gives 1041 and 4e38 gives 1042.
    if (value == 0.0)
        return 0;
    if (magnitude < kSmallestMagnitude)
        return kTxAbsoluteTooSmall;
    return magnitude > kLargestMagnitude ? kTxAbsoluteTooLarge : 0;
}

int32_t TOTxObject::CheckBitIO(DIOValue& io)
{
    // The qualified call is needed: families override CheckIO to call this method, so a virtual
    // call would recurse without end.
    if (const int32_t code = TObject::CheckIO(io))
        return code;
    // An IO that is not set passes, so leaving a signal out is no error here.
    return !IsIOSet(io) || IsDigitalIO(io) ? 0 : kSetupNotBitSignal;
}

int32_t TOTxObject::CheckWordIO(DIOValue& io)
{
    // Qualified for the same reason as in CheckBitIO.
    if (const int32_t code = TObject::CheckIO(io))
        return code;
    return !IsIOSet(io) || IsAnalogIO(io) ? 0 : kSetupNotWordSignal;
}

int32_t TOTxObject::CheckRealField(DDataField& field)
{
    auto* real = dynamic_cast<DDouble*>(&field);
    return real ? CheckReal(real->GetValue()) : 0;
}

int32_t TOTxObject::CheckTextOf(DDataField& field, int32_t max)
{
    auto* text = dynamic_cast<DMultiLangString*>(&field);
    if (!text)
        return 0;
    // Length is tested before characters, so a text failing both reports its length. With a max of
    // 7, seven characters pass and eight fail; with 0, as GetDisplayColumns gives without a
    // display, every non-empty text fails.
    if (text->GetValue().GetLength() > max)
        return kSetupStringTooLong;
    return AllCharsMatch(text->GetCurrentText(), &IsTextChar) ? 0 : kSetupInvalidCharacter;
}

void TOTxObject::ClearIO(DIOValue& io)
{
    io.AssignFrom(DIOValue());
}

bool TOTxObject::IsTextDifferent(const DMultiLangString& text, const DMultiLangString& other)
{
    return text.GetStoredText() != other.GetStoredText() || text.GetCurrentText() != other.GetCurrentText();
}

int32_t TOTxObject::GetDisplayColumns()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    if (!display)
        return 0;
    return display->IsTextDisplay() ? display->GetTextColumns() : display->GetCharacterColumns();
}

int32_t TOTxObject::GetDisplayRows()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    if (!display)
        return 0;
    return display->IsTextDisplay() ? display->GetTextRows() : display->GetCharacterRows();
}

// ---- record fields ------------------------------------------------------------------------

TxFieldWriter& TxFieldWriter::add(bool written)
{
    // Once false, m_ok stays false. The field methods test it before touching the message, so a
    // shorter later field cannot slip in after one that did not fit. Fields written before the
    // failure remain in the message.
    m_ok = m_ok && written;
    return *this;
}

TxFieldWriter& TxFieldWriter::Position(int32_t row, int32_t column)
{
    return Word(static_cast<uint32_t>(row)).Word(static_cast<uint32_t>(column));
}

TxFieldWriter& TxFieldWriter::Word(uint32_t value)
{
    return add(m_ok && m_message.AddWord(value));
}

TxFieldWriter& TxFieldWriter::Short(int32_t value)
{
    return add(m_ok && m_message.AddShort(value));
}

TxFieldWriter& TxFieldWriter::Real(double value)
{
    return add(m_ok && m_message.AddReal(value));
}

TxFieldWriter& TxFieldWriter::YesNo(bool value)
{
    return add(m_ok && m_message.AddString(YesNoOf(value ? 1 : 0)));
}

TxFieldWriter& TxFieldWriter::Flag(bool value)
{
    // Going through Short keeps the flag under the same stop rule as the other fields.
    return Short(value ? 1 : 0);
}

TxFieldWriter& TxFieldWriter::IOText(DIOValue& io)
{
    return add(m_ok && m_message.AddString(GetTerminalIOText(io)));
}

TxFieldWriter& TxFieldWriter::IOType(DIOValue& io)
{
    return add(m_ok && m_message.AddShort(m_terminal.EncodeIOType(io)));
}

TxFieldWriter& TxFieldWriter::Text(const DMultiLangString& text)
{
    return add(m_ok && m_message.AddString(text.GetTransferText()));
}

void TxFieldReader::Position(int32_t& row, int32_t& column)
{
    if (!ReadTextPosition(Message(), row, column))
        Break();
}

void TxFieldReader::Real(DDouble& field)
{
    double value = 0.0;
    // An empty or unreadable number leaves the field alone and does not break the record.
    if (Message().ReadReal(value) && !Message().WasFieldEmpty())
        field.SetValue(value);
}

void TxFieldReader::YesNo(DBoolean& field)
{
    std::string text;
    if (Message().ReadString(text) && !Message().WasFieldEmpty())
        field.SetValue(IsYesText(text));
}

void TxFieldReader::Flag(DBoolean& field)
{
    uint32_t value = 0;
    if (!Message().ReadUnsignedLong(value) || Message().WasFieldEmpty())
        return;
    // Three outcomes: an empty field changes nothing, a number out of range breaks the record, any
    // other number sets the flag.
    if (Message().WasNumberBeyond())
        Break();
    else
        field.SetValue(value != 0);
}

void TxFieldReader::IOType(DIOValue& io)
{
    uint32_t code = 0;
    if (!Message().ReadUnsignedLong(code) || Message().WasFieldEmpty())
        return;
    // The range is tested before the cast to a signed code, so an oversized number never reaches
    // DecodeIOType.
    if (Message().WasNumberBeyond())
        Break();
    else
        m_terminal.DecodeIOType(io, static_cast<int32_t>(code));
}

void TxFieldReader::Text(DMultiLangString& field)
{
    std::string text;
    if (Message().ReadString(text) && !Message().WasFieldEmpty())
        field.SetTransferText(text);
}

void TxFieldReader::Skip()
{
    // Neither emptiness nor range is examined, so a dropped field cannot break the record here.
    uint32_t value = 0;
    Message().ReadUnsignedLong(value);
}

int32_t TxFieldReader::Result()
{
    return IsBroken() ? 0 : 1;
}

bool ReadTextPosition(TransferMessage& message, int32_t& row, int32_t& column)
{
    row = 0;
    column = 0;
    // The limits come from the object's own row and column fields, so whatever passes here fits
    // when the place is stored.
    const uint32_t limits[] = {DTxObject::TxRowField().GetMax(), DTxObject::TxColField().GetMax()};
    int32_t* places[] = {&row, &column};
    for (size_t n = 0; n < 2; ++n) {
        uint32_t value = 0;
        // An empty row is still consumed and stays 0, and the loop goes on to the column.
        if (!message.ReadUnsignedLong(value) || message.WasFieldEmpty())
            continue;
        // The limit itself is allowed: with a limit of 40, 40 passes and 41 fails. A bad row
        // returns at once, leaving the column unread and 0.
        if (value > limits[n])
            return false;
        *places[n] = static_cast<int32_t>(value);
    }
    return true;
}

// ---- sizes --------------------------------------------------------------------------------

TxObjectSize::TxObjectSize(Terminal& terminal, int32_t row, int32_t column)
    : m_terminal(terminal), m_size(1 + (row != 0 ? 3 : 0) + (column != 0 ? 3 : 0))
{
}

void TxObjectSize::IO(const DIOValue& io, const DIOValue& defaults)
{
    std::string text;
    std::string defaultText;
    io.GetText(text);
    defaults.GetText(defaultText);
    // Only the IO texts are compared, so a difference in data type alone adds nothing.
    Add(text != defaultText, m_terminal.GetIOReferenceSize() + 1);
}

int32_t TxObjectSize::Total() const
{
    // An object at row 2, column 0 with one changed flag has collected 1 + 3 + 2 = 6; the
    // terminal's two record parts and 1 are added to that.
    return m_size + m_terminal.GetRecordSizePartD() + m_terminal.GetRecordSizePartE() + 1;
}

} // namespace td
