/*
 * Appends and takes the single fields of a settings record, converting addresses, yes/no texts,
 * code pages and numbers on the way. On the writing side each field method ends in take, which
 * keeps one success flag that never returns to true. On the reading side Text, Unsigned, Int and
 * Real fetch a raw value through the reader's take, and the setters build on them. A record's
 * reader must call for the same fields in the same order as its writer, since nothing in a field
 * names it.
 */
#include "compiler/settings/SettingsRecordFields.h"

#include "compiler/SharedConversions.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// What a receive names a setting it left out.
constexpr uint32_t kSettingKind = 29126;

} // namespace

void LeaveOutSetting(TransferMessage& message)
{
    message.LeaveOut(AnsiToOem(LoadResString(kSettingKind)), 0);
}

void SettingsRecordWriter::IO(DIOValue& io)
{
    Text(GetTerminalIOText(io));
}

void SettingsRecordWriter::IOAsStored(const DIOValue& io)
{
    std::string text;
    io.GetText(text);
    Text(text);
}

void SettingsRecordWriter::YesNo(bool value)
{
    Text(YesNoOf(value ? 1 : 0));
}

void SettingsRecordWriter::Short(int32_t n)
{
    // After one failure nothing more is appended, not even a shorter field that would fit;
    // otherwise later fields would move into the place of the lost one.
    if (m_ok)
        take(m_message.AddShort(n));
}

void SettingsRecordWriter::Unsigned(uint32_t n)
{
    if (m_ok)
        take(m_message.AddUnsigned(n));
}

void SettingsRecordWriter::Word(uint32_t n)
{
    if (m_ok)
        take(m_message.AddWord(n));
}

void SettingsRecordWriter::Real(double x)
{
    if (m_ok)
        take(m_message.AddReal(x));
}

void SettingsRecordWriter::Text(std::string_view text)
{
    if (m_ok)
        take(m_message.AddString(text));
}

void SettingsRecordWriter::OemText(const DString& text)
{
    Text(text.GetOemText());
}

void SettingsRecordWriter::ClockSource(Terminal* terminal, uint32_t useTermClock)
{
    // 0 is tested first and gives "M" on any terminal. The value 2 gives "P" with one controller
    // or a null terminal, but "2" with two controllers; 3 gives "P" and an empty text
    // respectively.
    if (useTermClock == 0)
        Text("M");
    else if (!terminal || !terminal->SupportsTwoControllers() || useTermClock == 1)
        Text("P");
    else
        Text(useTermClock == 2 ? "2" : "");
}

void SettingsRecordWriter::CPUFamily(int32_t offset)
{
    Short(GetControllerCPUFamily() + offset);
}

void SettingsRecordWriter::Part(bool appended)
{
    // The part was appended, or failed, before this call, so an earlier failure cannot hold it
    // back here. A caller that must not append after a failure asks Ok() first.
    take(appended);
}

bool SettingsRecordReader::take(bool read, bool takeEmpty)
{
    if (!read) {
        // Never cleared again: every later read tests it first and leaves the message alone.
        m_ended = true;
        return false;
    }
    // A number cut to 32 bits is not the one sent: the setting keeps its value, and the
    // receive says that it left one out.
    if (m_message.WasNumberBeyond()) {
        LeaveOutSetting(m_message);
        return false;
    }
    // An empty field is stored when the caller asks for it or the reader was made without the
    // empty-field rule.
    return takeEmpty || !m_keepOnEmpty || !m_message.WasFieldEmpty();
}

void SettingsRecordReader::IO(DIOValue& io, bool takeEmpty)
{
    std::string text;
    if (!m_ended && take(m_message.ReadString(text), takeEmpty))
        io.SetText(TranslateIOText(text));
}

void SettingsRecordReader::IOAsStored(DIOValue& io, bool takeEmpty)
{
    std::string text;
    if (!m_ended && take(m_message.ReadString(text), takeEmpty))
        io.SetText(text);
}

void SettingsRecordReader::YesNo(DBoolean& field)
{
    if (auto text = Text())
        field.SetValue(IsYesText(*text));
}

void SettingsRecordReader::Text(DString& field)
{
    if (auto text = Text())
        field.SetText(*text);
}

void SettingsRecordReader::OemText(DString& field)
{
    if (auto text = Text())
        field.SetText(OemToAnsi(*text));
}

template <class Field, class Value>
void SettingsRecordReader::store(Field& field, const std::optional<Value>& n)
{
    // Nothing to report here: if the number was too large, take has already counted the setting as
    // left out.
    if (!n)
        return;
    // A number its field cannot hold would be kept cut, or as a choice the field lacks: the
    // setting keeps its value, and the receive says that it left one out.
    if (field.Holds(*n))
        field.SetValue(*n);
    else
        LeaveOutSetting(m_message);
}

void SettingsRecordReader::Number(DUnsigned& field)
{
    store(field, Unsigned());
}

void SettingsRecordReader::Number(DUnsignedLong& field)
{
    store(field, Unsigned());
}

void SettingsRecordReader::SignedNumber(DUnsigned& field)
{
    // Read as signed so that -1 reaches Holds as -1 and not as a large positive number.
    store(field, Int());
}

void SettingsRecordReader::Number(DInteger& field)
{
    // A field whose own range refuses negatives (the clock's intervals) cannot hold one.
    std::optional<int32_t> n = Int();
    // Only negatives are held to the field's range here. A positive number outside it goes on to
    // store, which asks no more than Holds.
    if (n && *n < 0 && !field.IsInRange(*n)) {
        LeaveOutSetting(m_message);
        return;
    }
    store(field, n);
}

void SettingsRecordReader::Number(DEnumerated& field, int32_t codeOffset)
{
    std::optional<int64_t> value;
    // Added in 64 bits, so a code of 2147483647 with offset 1 does not overflow and Holds can
    // judge the true sum. A code of 2 with offset 1 is stored as 3.
    if (auto code = Int())
        value = int64_t(*code) + codeOffset;
    store(field, value);
}

void SettingsRecordReader::Number(DDouble& field)
{
    if (auto x = Real())
        field.SetValue(*x);
}

void SettingsRecordReader::ClockSource(DUnsigned& useTermClock, ClockTexts texts)
{
    const std::optional<std::string> text = Text();
    if (!text)
        return;
    if (*text == "P")
        useTermClock.SetValue(1);
    else if (texts == ClockTexts::PlainP || *text == "M")
        useTermClock.SetValue(0);
    else if (*text == "2")
        useTermClock.SetValue(2);
}

void SettingsRecordReader::CPUFamily(int32_t offset)
{
    if (auto code = Int())
        SelectDriverOfCPUFamily(*code - offset);
}

std::optional<std::string> SettingsRecordReader::Text()
{
    std::string text;
    if (!m_ended && take(m_message.ReadString(text)))
        return text;
    return std::nullopt;
}

std::optional<uint32_t> SettingsRecordReader::Unsigned()
{
    uint32_t n = 0;
    if (!m_ended && take(m_message.ReadUnsignedLong(n)))
        return n;
    return std::nullopt;
}

std::optional<int32_t> SettingsRecordReader::Int()
{
    int32_t n = 0;
    if (!m_ended && take(m_message.ReadInt(n)))
        return n;
    return std::nullopt;
}

std::optional<double> SettingsRecordReader::Real()
{
    double x = 0;
    if (!m_ended && take(m_message.ReadReal(x)))
        return x;
    return std::nullopt;
}

void SettingsRecordReader::Skip()
{
    // Read through Text, so a missing filler also marks the frame as ended.
    Text();
}

} // namespace td
