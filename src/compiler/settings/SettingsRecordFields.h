#pragma once
// The field kinds every settings record ("SU", "SN") is made of, written and read one after
// the other. The writer appends while every earlier field fitted: the first field that does
// not fit clears its success flag and every later field is skipped, so a record is either
// whole or known to be cut. The reader takes the fields in the same order: a field the
// frame lacks (it ended early) is never taken and leaves its setting unchanged, and so do
// all fields after it; with the empty-field rule an empty field is read and skipped too,
// unless the record says to take that field even when empty. A number its reader cannot
// give as it was sent (beyond 32 bits) is not taken either: its setting stays, and the
// message counts a setting left out. Nothing is read past the frame.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace td {

class DBoolean;
class DDouble;
class DEnumerated;
class DInteger;
class DIOValue;
class DString;
class DUnsigned;
class DUnsignedLong;
class Terminal;
class TransferMessage;

// Says that a received setting was not taken, its number being one its field cannot hold:
// the setting keeps its value, and the receive counts a setting left out.
void LeaveOutSetting(TransferMessage& message);

class SettingsRecordWriter {
public:
    explicit SettingsRecordWriter(TransferMessage& message) : m_message(message) {}

    // IO: the address as the terminal reads it; empty for an empty IO.
    void IO(DIOValue& io);
    // IO as the project stores it (the records that take the project's own notation).
    void IOAsStored(const DIOValue& io);
    // YN: "Y" or "N".
    void YesNo(bool value);
    // S: an optional sign and at most five digits.
    void Short(int32_t n);
    // U: every digit.
    void Unsigned(uint32_t n);
    // W: at most five digits, no sign.
    void Word(uint32_t n);
    // R: the real's "%g" text.
    void Real(double x);
    // T: a text as it is.
    void Text(std::string_view text);
    // T: a text the project holds in the ANSI code page, sent in the OEM code page.
    void OemText(const DString& text);
    // The clock source of UseTermClock: "M" for 0; on a terminal with two controllers "P"
    // for 1, "2" for 2 and an empty text otherwise, else "P" for any other value.
    void ClockSource(Terminal* terminal, uint32_t useTermClock);
    // The CPU family code of controller 1's driver, plus offset (the records that send it
    // reduced by 1 pass -1).
    void CPUFamily(int32_t offset);
    // A part that a sub-object converter appended itself: its result counts like a field's.
    void Part(bool appended);

    // True while every field fitted.
    bool Ok() const { return m_ok; }
    TransferMessage& Message() { return m_message; }

private:
    void take(bool appended) { m_ok = m_ok && appended; }

    TransferMessage& m_message;
    bool m_ok = true;
};

class SettingsRecordReader {
public:
    // keepOnEmpty: the empty-field rule (an empty field leaves its setting unchanged);
    // without it an empty field is stored as read (an empty text, a number 0).
    SettingsRecordReader(TransferMessage& message, bool keepOnEmpty) : m_message(message), m_keepOnEmpty(keepOnEmpty) {}

    // Each reads one field; the setters store it, the others answer the value to store
    // (none when the field is missing, or empty under the empty-field rule).
    // IO: the terminal's address through the project's notation. takeEmpty: an empty field
    // clears the IO even under the empty-field rule.
    void IO(DIOValue& io, bool takeEmpty = false);
    // IO stored as read.
    void IOAsStored(DIOValue& io, bool takeEmpty = false);
    // YN: true when the text begins with 'Y' or 'y'.
    void YesNo(DBoolean& field);
    void Text(DString& field);
    // A text sent in the OEM code page, stored in the ANSI code page.
    void OemText(DString& field);
    // A number stored into its field (S, U, W, R). A number the field cannot hold (beyond its
    // range, a choice its table lacks) keeps the setting and is told as a setting left out.
    void Number(DUnsigned& field);
    void Number(DUnsignedLong& field);
    void Number(DInteger& field);
    // A choice sent as its value less codeOffset.
    void Number(DEnumerated& field, int32_t codeOffset = 0);
    void Number(DDouble& field);
    // An unsigned setting that travels as a signed number (S): a negative one is refused.
    void SignedNumber(DUnsigned& field);
    // How a record's clock-source text reads back.
    enum class ClockTexts {
        PlainP,     // "P" sets UseTermClock to 1, any other text to 0
        TwoSources, // "M" 0, "P" 1, "2" 2; any other text leaves the setting
    };
    void ClockSource(DUnsigned& useTermClock, ClockTexts texts = ClockTexts::PlainP);
    // The CPU family code, minus offset (the records that send it reduced by 1 pass -1),
    // selects controller 1's driver when that differs.
    void CPUFamily(int32_t offset);
    std::optional<std::string> Text();
    std::optional<uint32_t> Unsigned();
    std::optional<int32_t> Int();
    std::optional<double> Real();
    // A filler: read and dropped.
    void Skip();

    // False once a field was missing: the frame ended before the record did.
    bool IsWhole() const { return !m_ended; }
    TransferMessage& Message() { return m_message; }

private:
    // Whether a field just read (read: the message had one) is to be stored.
    bool take(bool read, bool takeEmpty = false);
    template <class Field, class Value>
    void store(Field& field, const std::optional<Value>& n);

    TransferMessage& m_message;
    bool m_keepOnEmpty;
    bool m_ended = false;
};

} // namespace td
