/*
 * Builds, sends and reads the frames of a request-and-reply protocol over a serial line, a TCP
 * socket or into a file. Reset opens a frame, the Add methods fill it, BuildFrame seals it with
 * length and checksum, and exchange writes it, waits for the reply and repeats it while retries
 * are left. ParseReply checks a reply and sets the read cursor on its data, from which the Read
 * methods take fields in order. Transmit and receive records have their own buffers, but one
 * scratch buffer serves both BuildFrame and the text readers. The waits pump the user's events,
 * and a set m_cancel ends them.
 */
#include "transfer/TransferMessage.h"

#include "core/DigitText.h"
#include "core/TypeRegistrySeam.h"
#include "platform/Numbers.h"
#include "transfer/CFileTransfer.h"
#include "transfer/MilliTimer.h"
#include "transfer/SIO.h"
#include "transfer/TCPTransfer.h"
#include "transfer/TransferPump.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

namespace td {

namespace {

// The TCP/IP channel's connection was closed or reset by the terminal.
bool connectionLost(const BaseIO* channel)
{
    // The cast gives null for a null pointer and for the other kinds of channel, so a serial or
    // file channel never counts as lost.
    const auto* tcp = dynamic_cast<const CTCPTransfer*>(channel);
    return tcp && tcp->GetError() == CTCPTransfer::kConnectionLost;
}

// Indexed by the type number. Entries 1 to 3 are single control bytes (ACK, NAK, EOT), the later
// ones two letters. "DL" stands at both 21 and 33, so a frame sent as type 33 cannot be told from
// type 21 by its letters.
constexpr const char* kTypeNames[] = {
    "??", "\x06", "\x15", "\x04", "VQ", "VS", "PM", "KD", "LM", "ML", "PR", "SU", "SN", "CM",
    "TX", "AO", "TO", "FK", "EK", "LD", "MO", "DL", "SY", "ET", "ER", "TF", "RU", "AG", "PW",
    "BS", "AD", "SD", "TL", "DL", "DD", "DR", "DZ", "DE", "DS", "DC", "EX", "SC", "MC", "RS",
    "DX", "NC", "NS", "NA", "UC", "KE", "LG",
};
// GetTypeName indexes the table with any type up to Last; a type added without its name would read
// past the end, so the build stops instead.
static_assert(std::size(kTypeNames) == MessageType::Last + 1);

// The order in which a received two-letter code is looked up; the first match wins, so
// "DL" reads as 21, and codes the terminal never sends are left out.
struct CodeEntry {
    const char* code;
    int32_t type;
};
// "VQ" and "VS" both read as 4, so code that looks at a received type tests one number for the
// pair.
constexpr CodeEntry kReceivedCodes[] = {
    {"VQ", 4},  {"VS", 4},  {"PM", 6},  {"KD", 7},  {"LM", 8},  {"ML", 9},  {"PR", 10},
    {"SU", 11}, {"CM", 13}, {"TX", 14}, {"AO", 15}, {"TO", 16}, {"AG", 27}, {"FK", 17},
    {"EK", 18}, {"LD", 19}, {"MO", 20}, {"DL", 21}, {"SY", 22}, {"ET", 23}, {"ER", 24},
    {"TF", 25}, {"RU", 26}, {"PW", 28}, {"TL", 32}, {"DL", 33}, {"DD", 34}, {"DR", 35},
    {"DZ", 36}, {"DE", 37}, {"DS", 38}, {"DC", 39}, {"SN", 12}, {"EX", 40}, {"SC", 41},
    {"NC", 45}, {"NS", 46}, {"NA", 47}, {"MC", 42}, {"RS", 43}, {"DX", 44}, {"KE", 49},
    {"LG", 50},
};

// The value as exactly width decimal digits: leading zeros, and only the lowest digits
// of a value too large for the width.
void writeDecimal(uint8_t* out, uint32_t value, int32_t width)
{
    // Filled from the right: 7 at width 3 gives "007", and 123 at width 2 gives "23".
    for (int32_t i = width - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>('0' + value % 10);
        value /= 10;
    }
}

// The leading decimal digits of a fixed-width header field.
int32_t readDecimal(const uint8_t* in, int32_t width)
{
    const auto count = static_cast<size_t>(width);
    return DecimalDigitsToInt(std::string_view(reinterpret_cast<const char*>(in), count), count);
}

void writeHexByte(uint8_t* out, uint8_t value)
{
    UIntToHexDigits(value, reinterpret_cast<char*>(out), 2);
}

std::string decimalText(uint64_t value)
{
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room and its
    // error code needs no test.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// Milliseconds on the monotonic clock, as the tick count the progress refresh compares.
uint32_t tickCount()
{
    using namespace std::chrono;
    // The cut to 32 bits makes the count start again at 0 after about 49.7 days; pump therefore
    // also refreshes when the count is lower than the last one.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool needsEscape(uint8_t byte)
{
    // The range takes in zero, which the field readers treat as the end of the data, and EOT and
    // ACK (4 and 6); 0x15 is NAK. The escape byte needs escaping too, or the reader would take it
    // for the start of a pair.
    return byte <= 0x07 || byte == 0x15 || byte == TransferMessage::kEscape;
}

} // namespace

// --- frame records --------------------------------------------------------------------

void TransferFrame::Clear()
{
    // One zero is enough to empty the frame, since GetFrameLength answers 0 when the first byte is
    // 0. The old bytes behind it stay until they are overwritten.
    if (!buffer.empty())
        buffer[0] = 0;
    address = 1;
    sequence = 0;
    type = 0;
    dataLength = 0;
    frameLength = 0;
    etxFound = false;
    checksumOK = false;
}

TransferMessage::TransferMessage()
{
    AllocateBuffers();
}

TransferMessage::~TransferMessage() = default;

// Calls made while the base constructor runs reach only the base class's sizes, so the data
// pointers are set again here. Without this, data would be written where the longer header
// belongs.
ZEV90_TransferMessage::ZEV90_TransferMessage()
{
    // Same buffer size, longer header.
    PlaceDataPointers();
}

// Has to run after each reallocation of the buffers and after a change of the header size. It also
// drops whatever was still unread.
void TransferMessage::PlaceDataPointers()
{
    m_tx.data = m_tx.buffer.data() + GetHeaderSize();
    m_rx.data = m_rx.buffer.data() + GetHeaderSize();
    m_readCursor = m_rx.data;
    m_readLeft = 0;
}

void TransferMessage::AllocateBuffers()
{
    // One byte more than the longest frame, for the zero behind ETX. GetFrameLength scans exactly
    // this many bytes, so the two sizes must change together.
    const auto size = static_cast<size_t>(GetMaxFrameSize() + 1);
    m_tx.buffer.assign(size, 0);
    m_rx.buffer.assign(size, 0);
    m_scratch.assign(size, 0);
    // Only after the assignments above, which may move the buffers and leave older pointers
    // dangling.
    PlaceDataPointers();
    m_tx.Clear();
    m_rx.Clear();
}

int32_t TransferMessage::GetHeaderSize() const
{
    // Must equal the number of bytes BuildFrame writes ahead of the data: start byte, address,
    // sequence, two type letters and length. The checksum width fills the place of the two type
    // letters in this sum, so the two agree only while it is 2.
    return 1 + GetAddressWidth() + GetSequenceWidth() + GetLengthWidth() + GetChecksumWidth();
}

void TransferMessage::Reset(int32_t type)
{
    // Address and sequence fall back to 1 and 0, so a caller that numbers its frames sets the
    // sequence after this call, as Send does.
    m_tx.Clear();
    m_tx.type = type;
    BuildFrame();
}

// Has to run again after any change to the data, address or sequence, because the length field and
// the checksum are computed only here.
bool TransferMessage::BuildFrame()
{
    uint8_t* frame = m_tx.buffer.data();
    if (m_tx.type == MessageType::None) {
        // No message: a frame that starts with 0 is never sent.
        frame[0] = 0;
        writeHexByte(frame + 1, 0);
        frame[3] = GetETX();
        return true;
    }
    // The short control frame: control byte, address, two hex digits and ETX, with no sequence,
    // letters or data. For ACK with the two-digit address 1 the sum is 0x06 + 0x30 + 0x31 = 0x67,
    // sent as "67".
    if (m_tx.type >= MessageType::Ack && m_tx.type <= MessageType::Eot) {
        frame[0] = static_cast<uint8_t>(kTypeNames[m_tx.type][0]);
        writeDecimal(frame + 1, static_cast<uint32_t>(m_tx.address), GetAddressWidth());
        const int32_t summed = 1 + GetAddressWidth();
        writeHexByte(frame + summed, Checksum(frame, summed));
        frame[summed + 2] = GetETX();
        frame[summed + 3] = 0;
        return true;
    }

    // The header goes through the scratch buffer: the data already sits behind it.
    uint8_t* header = m_scratch.data();
    int32_t at = 0;
    header[at++] = GetSTX();
    writeDecimal(header + at, static_cast<uint32_t>(m_tx.address), GetAddressWidth());
    at += GetAddressWidth();
    writeDecimal(header + at, static_cast<uint32_t>(m_tx.sequence), GetSequenceWidth());
    at += GetSequenceWidth();
    const char* name = GetTypeName(m_tx.type);
    header[at++] = static_cast<uint8_t>(name[0]);
    header[at++] = static_cast<uint8_t>(name[1]);
    writeDecimal(header + at, static_cast<uint32_t>(m_tx.dataLength), GetLengthWidth());
    at += GetLengthWidth();
    // Copies only the header bytes, which end where m_tx.data begins, so the data appended earlier
    // stays as it is.
    std::memcpy(frame, header, static_cast<size_t>(at));

    // The checksum covers everything from the start byte to the last data byte, but neither itself
    // nor ETX.
    const int32_t summed = GetHeaderSize() + m_tx.dataLength;
    writeHexByte(frame + summed, Checksum(frame, summed));
    frame[summed + 2] = GetETX();
    frame[summed + 3] = 0;
    return true;
}

// The length up to and including the first ETX, or 0 for an empty buffer. A data byte with the
// value of ETX would end the count early, which is why the block senders pass their own length to
// exchange.
int32_t TransferMessage::GetFrameLength(const uint8_t* buffer) const
{
    if (buffer[0] == 0)
        return 0;
    const int32_t scanned = GetMaxFrameSize() + 1;
    for (int32_t i = 0; i < scanned; ++i) {
        if (buffer[i] == GetETX())
            return i + 1;
    }
    // One more than the longest frame, by which ParseReply recognises that no ETX was found.
    return scanned;
}

// The sum is kept modulo 256: 0xFF and 0x02 together give 0x01.
uint8_t TransferMessage::Checksum(const uint8_t* bytes, int32_t n) const
{
    uint8_t sum = 0;
    for (int32_t i = 0; i < n; ++i)
        sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

std::string_view TransferMessage::GetTransmitBytes() const
{
    // The view points into the transmit buffer, so it holds only until the next Reset, append or
    // block changes that buffer.
    return {reinterpret_cast<const char*>(m_tx.buffer.data()),
            static_cast<size_t>(GetFrameLength(m_tx.buffer.data()))};
}

bool TransferMessage::ParseReply()
{
    // A file never answers, so the reply counts as an ACK without a look at the buffer.
    if (m_fileMode) {
        m_rx.etxFound = true;
        m_rx.checksumOK = true;
        m_rx.type = MessageType::Ack;
        return true;
    }
    uint8_t* frame = m_rx.buffer.data();
    const int32_t length = GetFrameLength(frame);
    m_rx.frameLength = length;
    // When no ETX was found, the length is one above the maximum, so the second test fails before
    // the last byte is looked at.
    m_rx.etxFound = length != 0 && length <= GetMaxFrameSize() && frame[length - 1] == GetETX();
    m_readCursor = m_rx.data;
    m_readLeft = 0;
    m_rx.dataLength = 0;
    m_rx.checksumOK = false;

    // The frame length is kept on purpose of the callers' judgement: ClassifyReply tells a garbled
    // reply from silence by it.
    auto badFrame = [this] {
        m_rx.etxFound = false;
        m_rx.checksumOK = false;
        m_rx.type = MessageType::None;
        return false;
    };
    // The minimum length is tested first, so that the three bytes counted back from the end lie
    // inside the frame.
    if (m_rx.etxFound && length >= GetMinFrameSize()) {
        const int high = HexDigitValue(static_cast<char>(frame[length - 3]));
        const int low = HexDigitValue(static_cast<char>(frame[length - 2]));
        // A character that is no hex digit fails the sign tests, so it cannot be mixed into a
        // number that happens to match. The digits "5C" give 5 * 16 + 12 = 92.
        m_rx.checksumOK = high >= 0 && low >= 0 && Checksum(frame, length - 3) == high * 16 + low;
    }
    if (!m_rx.etxFound || length < GetMinFrameSize() || !m_rx.checksumOK)
        return badFrame();

    const uint8_t first = frame[0];
    if (first == GetSTX()) {
        const int32_t header = GetHeaderSize();
        // The 3 stands for the two checksum digits and ETX; a shorter frame could not hold all the
        // header fields read below.
        if (length < header + 3)
            return badFrame();
        int32_t at = 1;
        m_rx.address = readDecimal(frame + at, GetAddressWidth());
        at += GetAddressWidth();
        m_rx.sequence = readDecimal(frame + at, GetSequenceWidth());
        at += GetSequenceWidth();
        m_rx.type = TypeFromName(std::string_view(reinterpret_cast<const char*>(frame + at), 2));
        at += 2;
        // With a header of 10 bytes and a length field of 20, the frame must have at least 10 + 20
        // + 3 = 33 bytes to pass the next test.
        const int32_t dataLength = readDecimal(frame + at, GetLengthWidth());
        // A length that reaches past the received bytes would make the readers run into
        // the checksum and beyond the frame.
        if (header + dataLength > length - 3)
            return badFrame();
        m_rx.dataLength = dataLength;
        // The zero lands on the first checksum digit, which has already been compared. It also
        // marks the end for CopyReceived, which copies up to the first zero.
        m_rx.data[dataLength] = 0;
        m_readCursor = m_rx.data;
        m_readLeft = dataLength;
    } else if (first == kAck || first == kNak || first == kEot) {
        // A control frame has no sequence field, so m_rx.sequence keeps the value of an earlier
        // frame. The data length stays 0.
        m_rx.address = readDecimal(frame + 1, GetAddressWidth());
        m_rx.type = first == kAck ? MessageType::Ack : first == kNak ? MessageType::Nak : MessageType::Eot;
    } else {
        return badFrame();
    }
    return m_rx.checksumOK;
}

void TransferMessage::CopyReceived(const TransferMessage& other)
{
    const auto& source = other.m_rx.buffer;
    // After ParseReply the first zero stands right behind the data, so the copy takes header and
    // data but not the checksum.
    const size_t sourceLength = std::find(source.begin(), source.end(), uint8_t(0)) - source.begin();
    // Leaves room for the closing zero when the source buffer is the larger one.
    const size_t copied = std::min(sourceLength, m_rx.buffer.size() - 1);
    std::memcpy(m_rx.buffer.data(), source.data(), copied);
    m_rx.buffer[copied] = 0;
    m_rx.address = other.m_rx.address;
    m_rx.sequence = other.m_rx.sequence;
    m_rx.type = other.m_rx.type;
    m_rx.frameLength = other.m_rx.frameLength;
    m_rx.etxFound = other.m_rx.etxFound;
    m_rx.checksumOK = other.m_rx.checksumOK;
    // A frame of a larger family may not fit: keep the data within what was copied.
    const auto available = static_cast<int32_t>(copied) - GetHeaderSize();
    // With 40 bytes copied, a header of 10 and a stated length of 50, the data length becomes 30.
    // When less than a header was copied, it becomes 0.
    m_rx.dataLength = std::clamp(other.m_rx.dataLength, 0, std::max(available, 0));
}

const char* TransferMessage::GetTypeName(int32_t type)
{
    // Numbers outside the table also give two characters, so BuildFrame can always take name[0]
    // and name[1].
    if (type < 1 || type > MessageType::Last)
        return "??";
    return kTypeNames[type];
}

int32_t TransferMessage::TypeFromName(std::string_view text)
{
    if (text.size() < 2)
        return 0;
    for (const auto& entry : kReceivedCodes) {
        if (text[0] == entry.code[0] && text[1] == entry.code[1])
            return entry.type;
    }
    // An unknown code does not make the frame bad: ParseReply still succeeds, with the type 0.
    return 0;
}

// --- writers --------------------------------------------------------------------------

int32_t TransferMessage::GetRemainingSpace() const
{
    // Control frames and the empty frame carry no data, so every non-empty append to them fails.
    if (m_tx.type <= MessageType::Eot)
        return 0;
    // The 4 bytes held back are the two checksum digits, ETX and the closing zero that BuildFrame
    // puts behind the data.
    return std::max(GetFreeDataSpace() - m_tx.dataLength - 4, 0);
}

int32_t TransferMessage::TruncateData(int32_t length)
{
    // Can only shorten. Cutting back to a length noted earlier takes back what was appended since;
    // a negative or larger length changes nothing.
    if (length >= 0 && m_tx.dataLength > length)
        m_tx.dataLength = length;
    return m_tx.dataLength;
}

bool TransferMessage::appendBytes(const uint8_t* bytes, int32_t n)
{
    // All or nothing: when the bytes do not fit, the frame stays unchanged.
    if (n > GetRemainingSpace())
        return false;
    if (n > 0)
        std::memcpy(m_tx.data + m_tx.dataLength, bytes, static_cast<size_t>(n));
    m_tx.dataLength += n;
    return true;
}

bool TransferMessage::AppendText(std::string_view text, bool withSeparator)
{
    // The separator is counted together with the text, so a text never goes in without the
    // separator that belongs to it.
    const auto length = static_cast<int64_t>(text.size()) + (withSeparator ? 1 : 0);
    if (length > GetRemainingSpace())
        return false;
    appendBytes(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()));
    if (withSeparator) {
        const uint8_t separator = GetFieldSeparator();
        appendBytes(&separator, 1);
    }
    return true;
}

bool TransferMessage::AppendChar(char c, bool withSeparator)
{
    // A zero character adds no byte of its own, only the separator when one is asked for, which
    // makes an empty field.
    if (c == 0)
        return AppendText({}, withSeparator);
    return AppendText(std::string_view(&c, 1), withSeparator);
}

bool TransferMessage::AddString(std::string_view text)
{
    return AppendText(text, true);
}

bool TransferMessage::AddUnsigned(uint32_t n)
{
    return AppendText(decimalText(n), true);
}

bool TransferMessage::AddInt(int32_t n)
{
    // Widened to 64 bits before the sign is turned, because the smallest 32-bit value has no
    // positive counterpart in 32 bits; it is sent as "-2147483648".
    const uint64_t magnitude = n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n);
    return AppendText((n < 0 ? "-" : "") + decimalText(magnitude), true);
}

namespace {

// At most five digits: a larger value keeps its lowest five, with leading zeros.
std::string fiveDigits(uint64_t value)
{
    // 42 stays "42" without padding, while 123456 becomes "23456" and 100007 becomes "00007".
    if (value <= 99999)
        return decimalText(value);
    uint8_t digits[5];
    writeDecimal(digits, static_cast<uint32_t>(value % 100000), 5);
    return std::string(reinterpret_cast<const char*>(digits), 5);
}

} // namespace

bool TransferMessage::AddWord(uint32_t n)
{
    return AppendText(fiveDigits(n), true);
}

bool TransferMessage::AddShort(int32_t n)
{
    // The sign is not one of the five digits: -123456 is sent as "-23456".
    const uint64_t magnitude = n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n);
    return AppendText((n < 0 ? "-" : "") + fiveDigits(magnitude), true);
}

bool TransferMessage::AddReal(double x)
{
    // "%g" keeps six significant digits, so 1234567 is sent as 1.23457e+06.
    return AppendText(FormatC("%g", x), true);
}

bool TransferMessage::AddObjectCode(const char* objectCode)
{
    // A missing or empty code is refused and adds nothing, whereas AddString writes an empty text
    // as a lone separator.
    if (!objectCode || !*objectCode)
        return false;
    return AppendText(objectCode, true);
}

bool TransferMessage::AddRawBytes(const uint8_t* bytes, int32_t n)
{
    // The room for all bytes is tested up front, so the loop does not stop half-way for lack of
    // space.
    if (n < 0 || n > GetRemainingSpace())
        return false;
    for (int32_t i = 0; i < n; ++i)
        AppendChar(static_cast<char>(bytes[i]), false);
    return true;
}

bool TransferMessage::AddEscapedByte(uint8_t byte)
{
    const int32_t room = GetRemainingSpace();
    if (room == 0)
        return false;
    if (!needsEscape(byte))
        return AppendChar(static_cast<char>(byte), false);
    // The pair goes in whole or not at all; half a pair would make the reader take the next byte
    // as its second half.
    if (room < 2)
        return false;
    // The byte 0x04 is sent as the escape byte and 0x84. The escape byte itself has its own second
    // byte, which ReadEscapedByte tests for first.
    const uint8_t pair[2] = {kEscape, byte == kEscape ? kEscapedEscape : static_cast<uint8_t>(byte | 0x80)};
    return appendBytes(pair, 2);
}

bool TransferMessage::BeginGroup()
{
    return AppendChar(static_cast<char>(GetGroupStart()), false);
}

bool TransferMessage::EndGroup()
{
    return AppendChar(static_cast<char>(GetGroupEnd()), false);
}

bool TransferMessage::EndRecord()
{
    return AppendChar(static_cast<char>(GetRecordEnd()), false);
}

bool TransferMessage::AddSeparator()
{
    return AppendChar(static_cast<char>(GetFieldSeparator()), false);
}

// --- readers --------------------------------------------------------------------------

uint8_t TransferMessage::PeekByte() const
{
    // The end of the data and a stored zero look the same here; the field readers stop at either.
    return m_readLeft > 0 ? *m_readCursor : 0;
}

// Takes one field together with its separator. At the end of the data, a record end or a group
// mark it returns false and consumes nothing, so the caller moves on with SkipRecord or
// SkipToGroup.
bool TransferMessage::ReadField(char* buffer, size_t size)
{
    m_lastNumberBeyond = false;
    if (size == 0)
        return false;
    buffer[0] = 0;
    // A 0 byte ends the data: no field can hold it.
    const uint8_t next = PeekByte();
    if (next == 0 || next == GetRecordEnd() || next == GetGroupStart() || next == GetGroupEnd())
        return false;
    // A separator in first place is an empty field, which counts as read and is told from a
    // missing one by m_lastFieldEmpty. With ";" as the separator, "A;;B" gives "A", an empty field
    // and "B".
    if (next == GetFieldSeparator()) {
        ++m_readCursor;
        --m_readLeft;
        m_lastFieldEmpty = true;
        return true;
    }
    m_lastFieldEmpty = false;
    size_t stored = 0;
    while (m_readLeft > 0) {
        const uint8_t c = *m_readCursor;
        // Group marks are not tested here: they stop a read only when they stand in first place.
        if (c == 0 || c == GetFieldSeparator() || c == GetRecordEnd())
            break;
        // A field too long for the buffer is cut to size - 1 characters but still consumed in
        // full, so the next read starts at the next field.
        if (stored + 1 < size)
            buffer[stored++] = static_cast<char>(c);
        ++m_readCursor;
        --m_readLeft;
    }
    // Only a separator is consumed. A record end stays in place, so further reads in this record
    // fail until SkipRecord passes it.
    if (m_readLeft > 0 && *m_readCursor == GetFieldSeparator()) {
        ++m_readCursor;
        --m_readLeft;
    }
    buffer[stored] = 0;
    return true;
}

bool TransferMessage::ReadString(std::string& text)
{
    if (m_fileMode)
        return false;
    // The scratch buffer is shared with BuildFrame, so the text is copied out before anything else
    // can use the buffer.
    char* buffer = reinterpret_cast<char*>(m_scratch.data());
    if (!ReadField(buffer, m_scratch.size()))
        return false;
    text = buffer;
    return true;
}

bool TransferMessage::readNumberField(std::string& text)
{
    char* buffer = reinterpret_cast<char*>(m_scratch.data());
    if (!ReadField(buffer, m_scratch.size()))
        return false;
    text = buffer;
    return true;
}

bool TransferMessage::ReadUnsigned(uint32_t& n)
{
    std::string text;
    if (!readNumberField(text))
        return false;
    // A text that is no number gives 0 and still counts as read; false means only that there was
    // no field.
    n = ParseULong32(text).value_or(0);
    const int64_t wide = ParseLongWide(text);
    // Set after the read, because ReadField clears the flag. Negative texts down to -4294967295 do
    // not count as beyond the range.
    m_lastNumberBeyond = wide > int64_t(UINT32_MAX) || wide < -int64_t(UINT32_MAX);
    return true;
}

bool TransferMessage::ReadUnsignedLong(uint32_t& n)
{
    return ReadUnsigned(n);
}

bool TransferMessage::ReadInt(int32_t& n)
{
    std::string text;
    if (!readNumberField(text))
        return false;
    // The minus is taken off first and the digits are limited to 32 bits before it is put back:
    // "-9999999999" gives -2147483647 and sets m_lastNumberBeyond.
    const bool negated = !text.empty() && text[0] == '-';
    const std::string_view remainder = negated ? std::string_view(text).substr(1) : std::string_view(text);
    const int64_t wide = ParseLongWide(remainder);
    n = negated ? static_cast<int32_t>(-int64_t(SaturateInt32(wide))) : SaturateInt32(wide);
    m_lastNumberBeyond = wide > INT32_MAX || wide < INT32_MIN;
    return true;
}

bool TransferMessage::ReadAbsInt(int32_t& n)
{
    std::string text;
    if (!readNumberField(text))
        return false;
    std::string_view digits = text;
    // One leading minus is dropped, so "-12" reads as 12.
    if (!digits.empty() && digits[0] == '-')
        digits.remove_prefix(1);
    const int64_t wide = ParseLongWide(digits);
    n = SaturateInt32(wide);
    m_lastNumberBeyond = wide > INT32_MAX;
    return true;
}

bool TransferMessage::ReadReal(double& x)
{
    std::string text;
    if (!readNumberField(text))
        return false;
    // As with the whole numbers, an unreadable text gives 0 and the field is still consumed.
    x = ParseDouble(text).value_or(0.0);
    return true;
}

bool TransferMessage::ReadUntil(char* buffer, size_t size, uint8_t c)
{
    if (size == 0)
        return false;
    buffer[0] = 0;
    m_lastFieldEmpty = false;
    const uint8_t next = PeekByte();
    // False also when c comes first. Unlike ReadField, this method never consumes the end byte, so
    // the next read starts on it.
    if (next == 0 || next == c)
        return false;
    size_t stored = 0;
    while (m_readLeft > 0 && *m_readCursor != 0 && *m_readCursor != c) {
        if (stored + 1 < size)
            buffer[stored++] = static_cast<char>(*m_readCursor);
        ++m_readCursor;
        --m_readLeft;
    }
    buffer[stored] = 0;
    return true;
}

// True once a record end has been passed. A group mark stops the search and stays unread, so a
// loop over records ends at the edge of its group.
bool TransferMessage::SkipRecord()
{
    while (m_readLeft > 0) {
        const uint8_t c = *m_readCursor;
        if (c == GetGroupStart() || c == GetGroupEnd())
            return false;
        ++m_readCursor;
        --m_readLeft;
        if (c == GetRecordEnd())
            return true;
    }
    return false;
}

bool TransferMessage::SkipToGroup()
{
    while (m_readLeft > 0) {
        const uint8_t c = *m_readCursor;
        // The group end stays unread, so a search for an inner group cannot run out of the group
        // that surrounds it.
        if (c == GetGroupEnd())
            return false;
        ++m_readCursor;
        --m_readLeft;
        if (c == GetGroupStart())
            return true;
    }
    return false;
}

bool TransferMessage::ReadRawByte(uint8_t& byte)
{
    // Here a zero byte is ordinary data, so only the return value tells the end of the data from a
    // byte that was read as 0.
    if (m_readLeft <= 0) {
        byte = 0;
        return false;
    }
    byte = *m_readCursor++;
    --m_readLeft;
    return true;
}

bool TransferMessage::ReadRawBytes(uint8_t* destination, int32_t n)
{
    // All or nothing: with fewer than n bytes left, the cursor does not move.
    if (n < 0 || m_readLeft < n)
        return false;
    std::memcpy(destination, m_readCursor, static_cast<size_t>(n));
    m_readCursor += n;
    m_readLeft -= n;
    return true;
}

bool TransferMessage::ReadEscapedByte(uint8_t& byte)
{
    if (m_readLeft <= 0)
        return false;
    const uint8_t first = *m_readCursor++;
    --m_readLeft;
    if (first != kEscape) {
        byte = first;
        return true;
    }
    if (m_readLeft <= 0)
        return false;
    const uint8_t second = *m_readCursor++;
    --m_readLeft;
    // Undoes AddEscapedByte by overflow: 0x84 + 0x80 = 0x104, which is cut to 0x04.
    byte = second == kEscapedEscape ? kEscape : static_cast<uint8_t>(second + 0x80);
    return true;
}

// --- binary block CRC -----------------------------------------------------------------

uint16_t TransferMessage::BlockCrc(const uint8_t* bytes, int32_t n)
{
    // Built on the first call and kept, so later blocks pay only for the loop at the end.
    if (!m_crcTable) {
        // Entry i is the XOR of v_k over the set bits k of i, v_0 = 0xC0C1 and
        // v_(k+1) = v_k * 2 XOR 0x4003: the table of the reflected polynomial 0xA001.
        auto table = std::make_unique<std::array<uint16_t, 256>>();
        uint16_t powers[8];
        powers[0] = 0xC0C1;
        for (int k = 1; k < 8; ++k)
            powers[k] = static_cast<uint16_t>((powers[k - 1] << 1) ^ 0x4003);
        for (int i = 0; i < 256; ++i) {
            // Entry 3 has bits 0 and 1 set: 0xC0C1 XOR 0xC181 = 0x0140.
            uint16_t entry = 0;
            for (int k = 0; k < 8; ++k) {
                if (i & (1 << k))
                    entry ^= powers[k];
            }
            (*table)[static_cast<size_t>(i)] = entry;
        }
        m_crcTable = std::move(table);
    }
    uint16_t crc = 0;
    // The low byte of the running value and the data byte pick the entry. From the start value 0,
    // the single byte 0x01 picks entry 1 and gives 0xC0C1.
    for (int32_t i = 0; i < n; ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ (*m_crcTable)[(crc ^ bytes[i]) & 0xFF]);
    return crc;
}

// --- exchange -------------------------------------------------------------------------

void TransferMessage::ResetCounters()
{
    status = TransferStatus::None;
    // A Stop left over from an earlier transfer would otherwise abort the next one at its first
    // wait.
    m_cancel = false;
    m_retryCount = 0;
    m_badFrames = 0;
    m_noReplies = 0;
    m_naks = 0;
    m_failure.clear();
    leftOut.clear();
    progressBytes = 0;
    blockNumber = 0;
    m_percent = 0;
    m_pendingSymbol = nullptr;
    projectInfo = ProjectInformation();
    currentItem.clear();
    alarmGroupName.clear();
    alarmGroupLeftOut = false;
}

void TransferMessage::LeaveOut(std::string kind, int32_t number)
{
    // Outside the block step the number is recorded as 0. NextListNumber uses the same expression
    // and compares the results, so the two must stay alike.
    const int32_t block = status == TransferStatus::Block ? blockNumber : 0;
    leftOut.push_back(LeftOutObject {std::move(kind), status, block, number});
}

int32_t TransferMessage::NextListNumber(const std::string& kind, int32_t kept) const
{
    const int32_t block = status == TransferStatus::Block ? blockNumber : 0;
    const auto before = std::count_if(leftOut.begin(), leftOut.end(), [&](const LeftOutObject& object) {
        return object.status == status && object.block == block && (kind.empty() || object.kind == kind);
    });
    // The position counts the kept objects and those left out before in the same step and block: 3
    // kept and 2 left out give 6. An empty kind counts objects of every kind.
    return kept + static_cast<int32_t>(before) + 1;
}

void TransferMessage::LeaveOutOfList(int typeId, int32_t kept)
{
    std::string kind = GetTypeDisplayName(typeId);
    // Taken before LeaveOut adds the entry, which would otherwise count itself, and before the
    // kind is moved away.
    const int32_t number = NextListNumber(kind, kept);
    LeaveOut(std::move(kind), number);
}

void TransferMessage::SetPump(TransferPump* pump)
{
    m_pump = pump;
    m_pumpBusy = false;
    m_lastRefreshMs = tickCount();
    // The present values count as already shown, so the first refresh waits for a change or for a
    // second to pass.
    m_refreshedProgress = progressBytes;
    m_refreshedPercent = m_percent;
    m_refreshedStatus = status;
}

int32_t TransferMessage::PumpMessages(int32_t n)
{
    return pump(n, true);
}

int32_t TransferMessage::pump(int32_t n, bool pause)
{
    // Events handled below can lead back into this method; the inner call returns at once instead
    // of dispatching again.
    if (m_pumpBusy)
        return 0;
    m_pumpBusy = true;
    const int32_t dispatched = m_pump ? m_pump->DispatchEvents(n) : 0;
    // A negative count ends this round without a refresh or a pause, and is not passed on as a
    // cancel.
    if (dispatched < 0) {
        m_pumpBusy = false;
        return 0;
    }
    // Progress is drawn only in a round that found no event to handle.
    if (dispatched == 0) {
        const uint32_t now = tickCount();
        // A new step is shown at once: its first wait may be all the user sees of it.
        if (progressBytes != m_refreshedProgress || m_percent != m_refreshedPercent || status != m_refreshedStatus ||
            now - m_lastRefreshMs > 1000 || now < m_lastRefreshMs) {
            m_refreshedProgress = progressBytes;
            m_refreshedPercent = m_percent;
            m_refreshedStatus = status;
            if (!m_fileMode && m_pump)
                m_pump->UpdateProgress(*this);
            // The clock is read again, so that the second is counted from the end of the drawing,
            // however long it took.
            m_lastRefreshMs = tickCount();
        }
    }
    if (pause)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_pumpBusy = false;
    // Looked at last, because the events just handled may have set it.
    return m_cancel ? -1 : 0;
}

int32_t TransferMessage::PumpOrCancel()
{
    // The channels call this inside their own waits, which sleep on the line and wake
    // as soon as a byte comes: a pause here would only hold each byte back.
    if (m_cancel)
        return -1;
    return pump(1, false);
}

bool TransferMessage::ContinueTransfer()
{
    // Between two steps of a transfer the user's events are pumped without a pause: the
    // steps are not waiting for anything.
    if (m_cancel || pump(1, false) < 0) {
        status = TransferStatus::Aborted;
        return false;
    }
    // A status from FirstFinal on is an end state: the transfer stops there and the status stays
    // as it is.
    return status < TransferStatus::FirstFinal;
}

int32_t TransferMessage::GetProgressPercent() const
{
    if (status == TransferStatus::None)
        return 0;
    if (status == TransferStatus::Ready)
        return 100;
    // A total of 0 or 1 counts as 1, which keeps the division defined.
    const uint64_t total = projectInfo.totalBytes < 2 ? 1 : projectInfo.totalBytes;
    // Multiplied in 64 bits, since 50,000,000 bytes times 100 does not fit 32. Limited to 99, so
    // that 100 appears only with the status Ready, even when more bytes went out than the total
    // says.
    return static_cast<int32_t>(std::min<uint64_t>(uint64_t(progressBytes) * 100 / total, 99));
}

bool TransferMessage::Pause(uint32_t ms)
{
    CMilliTimer timer;
    // The events are pumped at least once, even for a pause of 0 ms.
    do {
        if (m_cancel || PumpMessages(1) < 0) {
            status = TransferStatus::Aborted;
            return false;
        }
    } while (timer.Elapsed() < ms);
    return true;
}

void TransferMessage::clearReceiveBuffer()
{
    // The whole buffer is cleared, because an ETX left from an earlier, longer frame would give a
    // cut-off reply a false end.
    std::fill(m_rx.buffer.begin(), m_rx.buffer.end(), uint8_t(0));
}

int32_t TransferMessage::ClassifyReply()
{
    int32_t result;
    if (ParseReply()) {
        // A frame that passes its checks but has the type None is not an answer to anything, so it
        // does not count as acknowledged.
        if (m_rx.type == MessageType::None) {
            result = kCancelled;
        } else if (m_rx.type == MessageType::Nak) {
            ++m_naks;
            result = kNakReceived;
        } else {
            // Data frames and EOT land here too. A caller that needs a real ACK also tests
            // m_rx.type, as Send does.
            result = kAcknowledged;
        }
    } else if (m_rx.frameLength == 0) {
        ++m_noReplies;
        result = kNoReply;
    } else {
        ++m_badFrames;
        result = kBadFrame;
    }
    m_lastResult = result;
    return result;
}

int32_t TransferMessage::judgeBlockReply()
{
    // The terminal answers a block with one byte; it is judged by its own value, since
    // the rest of the receive buffer holds nothing of this reply.
    const uint8_t reply = m_rx.buffer[0];
    m_rx.buffer[1] = 0;
    int32_t result;
    if (reply == kAck) {
        m_rx.type = MessageType::Ack;
        result = kAcknowledged;
    } else if (reply == kNak) {
        m_rx.type = MessageType::Nak;
        ++m_naks;
        result = kNakReceived;
    } else {
        ++m_badFrames;
        // The remaining bytes are dropped, so that the next attempt does not take them for its own
        // reply.
        m_channel->PurgeInput();
        result = kBadFrame;
    }
    m_lastResult = result;
    return result;
}

int32_t TransferMessage::awaitReply(uint32_t timeoutMs, ReplyKind kind, bool& ended)
{
    // Setting ended tells exchange to make no further attempt, whatever retries are left.
    auto cancelled = [&] {
        status = TransferStatus::Aborted;
        ended = true;
        return kCancelled;
    };
    // The frame leaves the line before the reply's time starts. The queue is asked every
    // tenth of a millisecond (a pause of a whole millisecond a frame would add up over a
    // download), the user's events are pumped every millisecond.
    CMilliTimer pumped;
    for (bool first = true; m_channel->GetOutQueueCount() > 0; first = false) {
        if (first || pumped.Elapsed() >= 1) {
            if (m_cancel || pump(1, false) < 0)
                return cancelled();
            pumped.Restart();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The reply ends the pause between the pumps as soon as its first bytes arrive.
    m_rx.type = MessageType::None;
    CMilliTimer timer;
    // Waits for the first byte only; ReadUntil below gets the full time-out again for the rest of
    // the reply.
    while (m_channel->GetInQueueCount() == 0 && timer.Elapsed() < timeoutMs) {
        if (m_cancel || pump(1, false) < 0)
            return cancelled();
        m_channel->WaitForInput(1);
    }
    if (m_channel->GetInQueueCount() == 0)
        return kNoReply;

    clearReceiveBuffer();
    // A binary block is answered by one byte and a raw block by a frame of the shortest size.
    // Asking for more would hold up each reply without ETX until the time-out.
    const int32_t limit = kind == ReplyKind::BinaryBlock ? 1
                        : kind == ReplyKind::RawBlock    ? GetMinFrameSize()
                                                         : GetMaxFrameSize();
    const int32_t count = m_channel->ReadUntil(m_rx.buffer.data(), limit, GetETX(), timeoutMs);
    if (count < 0 || m_cancel) {
        if (m_cancel)
            return cancelled();
        // The read ended without a Stop: the exchange is over, but the status is left for the
        // caller to set.
        ended = true;
        return kCancelled;
    }
    if (count == 0)
        return kNoReply;
    if (kind == ReplyKind::BinaryBlock)
        return judgeBlockReply();
    const int32_t result = ClassifyReply();
    if (result == kBadFrame)
        m_channel->PurgeInput();
    return result;
}

int32_t TransferMessage::exchange(int32_t frameBytes, uint32_t timeoutMs, bool withBreak, int32_t pulses,
                                  ReplyKind kind)
{
    int32_t result = kNoReply;
    // The frame goes out at most m_maxRetries + 1 times: with 3 retries, attempts 0 to 3.
    for (int32_t attempt = 0;; ++attempt) {
        if (withBreak && m_channel) {
            for (int32_t pulse = 0; pulse < pulses; ++pulse) {
                m_channel->SetBreak();
                const bool held = Pause(50);
                // Released before the result of the pause is looked at, so a Stop does not leave
                // the line held in the break state.
                m_channel->ClearBreak();
                // A single pulse is followed by a full second, several by half a second each: two
                // pulses take about 2 * (50 + 500) = 1100 ms.
                if (!held || !Pause(pulses <= 1 ? 1000 : 500))
                    return m_lastResult = kCancelled;
            }
            // What came before or during the break belongs to no request, so it must not be read
            // as the reply to this one.
            m_channel->PurgeOutput();
            m_channel->PurgeInput();
        }
        if (attempt > 0)
            ++m_retryCount;

        bool ended = false;
        if (!m_channel || !m_channel->Write(m_tx.buffer.data(), frameBytes)) {
            result = kWriteFailed;
        } else if (m_fileMode) {
            // Nothing answers from a file, so a successful write is the acknowledgement.
            m_rx.type = MessageType::Ack;
            result = kAcknowledged;
        } else {
            result = awaitReply(timeoutMs, kind, ended);
        }
        // A connection the terminal closed or reset reaches no terminal again: the
        // transfer ends at once with the channel's words for it.
        if (result != kAcknowledged && connectionLost(m_channel.get()))
            ended = true;
        // A cancel ends the exchange at once: another attempt would only send the frame
        // again to a terminal the user has given up on.
        if (ended || result == kAcknowledged || attempt + 1 > m_maxRetries)
            break;
    }
    // Called after a success as well, where it only clears the words of an earlier failure.
    noteFailure(result);
    m_lastResult = result;
    return result;
}

int32_t TransferMessage::SendWithRetries(uint32_t timeoutMs, bool withBreak, int32_t pulses)
{
    if (m_fileMode && m_tx.type == MessageType::VersionQuery) {
        // A transfer file has no terminal to ask: the query counts as answered.
        m_rx.type = MessageType::VersionQuery;
        return m_lastResult = kAcknowledged;
    }
    // The length is read from the buffer, so BuildFrame must have run. A frame of type None has
    // the length 0.
    return exchange(GetFrameLength(m_tx.buffer.data()), timeoutMs, withBreak, pulses, ReplyKind::Frame);
}

int32_t TransferMessage::SendAndWait()
{
    return SendWithRetries(m_replyTimeout, false, 1);
}

bool TransferMessage::Send(uint32_t progress, bool reopen)
{
    // Type and sequence are noted for the reopening below, where Reset puts the sequence back to
    // 0.
    const int32_t type = m_tx.type;
    const int32_t sequence = m_tx.sequence;
    if (m_cancel) {
        status = TransferStatus::Aborted;
        return false;
    }
    BuildFrame();
    const int32_t result = SendAndWait();
    // kAcknowledged alone is not enough, since ClassifyReply also gives it for a data frame.
    if (result != kAcknowledged || m_rx.type != MessageType::Ack) {
        // A Stop keeps its own status, so the user reads "aborted", not an error.
        status = m_cancel ? TransferStatus::Aborted : TransferStatus::Error;
        return false;
    }
    // Counted only after the ACK, so a frame that had to be repeated adds its bytes once.
    progressBytes += progress;
    if (reopen) {
        Reset(type);
        m_tx.sequence = sequence + 1;
    }
    return true;
}

void TransferMessage::writeControlFrame(int32_t type)
{
    // Uses the transmit record, so a frame being put together there is lost.
    Reset(type);
    if (!m_channel)
        return;
    // The rest of the bad frame is dropped before the NAK goes out; afterwards the purge could hit
    // the repeated frame.
    if (type == MessageType::Nak)
        m_channel->PurgeInput();
    m_channel->Write(m_tx.buffer.data(), GetFrameLength(m_tx.buffer.data()));
}

int32_t TransferMessage::ReceiveAndAcknowledge()
{
    if (m_fileMode)
        return 0;
    int32_t result = kCancelled;
    int32_t count = 0;
    for (int32_t attempt = 0;; ++attempt) {
        if (attempt > 0)
            ++m_retryCount;
        m_rx.type = MessageType::None;
        clearReceiveBuffer();
        count =
            m_channel ? m_channel->ReadUntil(m_rx.buffer.data(), GetMaxFrameSize(), GetETX(), m_replyTimeout) : 0;
        // Tested before the bytes are judged, so that neither ACK nor NAK is sent once the user
        // has stopped.
        if (m_cancel) {
            status = TransferStatus::Aborted;
            return m_lastResult = kCancelled;
        }
        // A read without a byte counts as kCancelled here but still leads to the next attempt.
        // After the last one the caller gets kCancelled, while noteFailure is given kNoReply.
        result = count > 0 ? ClassifyReply() : kCancelled;
        if (result == kBadFrame)
            writeControlFrame(MessageType::Nak);
        if (result == kAcknowledged) {
            writeControlFrame(MessageType::Ack);
            m_failure.clear();
            return m_lastResult = kAcknowledged;
        }
        if (attempt + 1 > m_maxRetries)
            break;
    }
    // A wait that ended without a byte: the terminal sent nothing.
    noteFailure(result == kCancelled && count == 0 ? kNoReply : result);
    return m_lastResult = result;
}

int32_t TransferMessage::SendBinaryBlock(uint32_t address, int32_t length, const uint8_t* data, uint32_t timeoutMs)
{
    // The length travels in one byte and the whole block must fit the frame buffer.
    if (length < 0 || length > 255 || length + 8 > GetMaxFrameSize())
        return m_lastResult = kWriteFailed;
    // The block is the start byte, three address bytes with the highest first, one length byte,
    // the data, ETX and two CRC bytes: length + 8 in all. The address 0x012345 is sent as 01 23
    // 45. This overwrites any frame in the transmit buffer.
    uint8_t* frame = m_tx.buffer.data();
    frame[0] = GetSTX();
    frame[1] = static_cast<uint8_t>(address >> 16);
    frame[2] = static_cast<uint8_t>(address >> 8);
    frame[3] = static_cast<uint8_t>(address);
    frame[4] = static_cast<uint8_t>(length);
    if (length > 0)
        std::memcpy(frame + 5, data, static_cast<size_t>(length));
    frame[5 + length] = GetETX();
    // Covers the three address bytes, the length byte and the data, but neither the start byte nor
    // ETX.
    const uint16_t crc = BlockCrc(frame + 1, length + 4);
    frame[6 + length] = static_cast<uint8_t>(crc >> 8);
    frame[7 + length] = static_cast<uint8_t>(crc);
    // The length is passed on directly, because the binary bytes may contain ETX, at which
    // GetFrameLength would stop.
    return exchange(length + 8, timeoutMs, false, 1, ReplyKind::BinaryBlock);
}

int32_t TransferMessage::SendRawBlock(uint32_t address, int32_t length, const uint8_t* data, uint32_t timeoutMs)
{
    (void)address; // the raw block carries no address
    // The 4 bytes around the data are the start byte, two checksum digits and ETX. There is no
    // length field, so the limit of 255 does not apply.
    if (length < 0 || length + 4 > GetMaxFrameSize())
        return m_lastResult = kWriteFailed;
    uint8_t* frame = m_tx.buffer.data();
    frame[0] = GetSTX();
    if (length > 0)
        std::memcpy(frame + 1, data, static_cast<size_t>(length));
    // Unlike the CRC of the binary block, this sum includes the start byte.
    writeHexByte(frame + 1 + length, Checksum(frame, length + 1));
    frame[3 + length] = GetETX();
    return exchange(length + 4, timeoutMs, false, 1, ReplyKind::RawBlock);
}

// --- channel --------------------------------------------------------------------------

bool TransferMessage::OpenSerial(int32_t port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits)
{
    return OpenSerial(SerialIO::PortName(port), baud, parity, dataBits, stopBits);
}

bool TransferMessage::OpenSerial(const std::string& port, uint32_t baud, int32_t parity, int32_t dataBits,
                                 int32_t stopBits)
{
    m_fileMode = false;
    // The old channel goes first, as it may still hold the very port that is opened below.
    m_channel.reset();
    m_channelError.clear();
    auto channel = std::make_unique<TransSIO>();
    if (!channel->Open(port, baud, parity, dataBits, stopBits)) {
        // The text is fetched while the channel still exists; on return it is destroyed and
        // m_channel stays empty.
        m_channelError = channel->GetErrorText();
        status = TransferStatus::PortFailed;
        return false;
    }
    AttachChannel(std::move(channel));
    return true;
}

void TransferMessage::noteFailure(int32_t result)
{
    // In a file, or without a channel, there is no place to name, so no failure text is made.
    const std::string place = m_channel && !m_fileMode ? m_channel->GetPlace() : std::string();
    m_failure.clear();
    if (result == kAcknowledged || place.empty())
        return;
    // Comes before the result is looked at: a lost connection shows up as a failed write or a
    // missing reply, and its own words say more.
    if (connectionLost(m_channel.get())) {
        m_channelError = CTCPTransfer::GetErrorText(CTCPTransfer::kConnectionLost);
        m_failure = m_channelError + " (" + place + ")";
        return;
    }
    switch (result) {
    case kNoReply: m_failure = "no terminal answered on " + place; break;
    case kNakReceived: m_failure = "the terminal refused what came on " + place; break;
    case kBadFrame: m_failure = "the answer on " + place + " could not be read"; break;
    case kWriteFailed: m_failure = "nothing could be written to " + place; break;
    default: break;
    }
}

int32_t TransferMessage::OpenTCP(const std::string& host, uint32_t dataPort, uint32_t controlPort, bool login,
                                 const std::string& user, const std::string& password)
{
    m_fileMode = false;
    m_channel.reset();
    m_channelError.clear();
    std::unique_ptr<CTCPTransfer> channel(new (std::nothrow) CTCPTransfer);
    if (!channel) {
        m_channelError = CTCPTransfer::GetErrorText(CTCPTransfer::kOutOfMemory);
        return CTCPTransfer::kOutOfMemory;
    }
    // Kept as a plain pointer, because the next line hands the ownership to m_channel.
    CTCPTransfer* tcp = channel.get();
    // Attached before Open, so that the channel already has its owner, whose events it pumps and
    // whose time-out it uses, while it connects and logs in.
    AttachChannel(std::move(channel));
    if (tcp->Open(host, dataPort, controlPort, login, user, password))
        return 0;
    const int32_t error = tcp->GetError();
    m_channelError = CTCPTransfer::GetErrorText(error);
    // The channel left "Connecting" or "Logging in": the status tells how it ended. Stop
    // aborted it; a terminal that could not be reached is a port that failed to open; a
    // login that failed says why, as "Wrong password".
    if (error == CTCPTransfer::kCancelled) {
        status = TransferStatus::Aborted;
    } else if (error == CTCPTransfer::kConnectRefused || error == CTCPTransfer::kOutOfMemory) {
        status = TransferStatus::PortFailed;
    } else {
        status = TransferStatus::Error;
        m_failure = m_channelError;
    }
    return error;
}

bool TransferMessage::CloseTCPSession()
{
    auto* tcp = dynamic_cast<CTCPTransfer*>(m_channel.get());
    // Any other channel, or none, has no session to end and counts as closed. The channel stays
    // attached until CloseChannel.
    return tcp ? tcp->Close() : true;
}

void TransferMessage::AttachChannel(std::unique_ptr<BaseIO> channel)
{
    // The owner is set before the channel goes into use. A null pointer is accepted and just
    // releases the present channel.
    if (channel)
        channel->SetOwner(this);
    m_channel = std::move(channel);
}

int64_t TransferMessage::OpenFile(const std::filesystem::path& path)
{
    m_fileMode = false;
    m_channel.reset();
    m_channelError.clear();
    // The file channel has no owner: nothing waits on it.
    auto channel = std::make_unique<CFileTransfer>();
    channel->Open(path);
    const int64_t length = channel->SeekToEnd();
    m_channel = std::move(channel);
    // From here on each successful write counts as acknowledged, and the text reader and the waits
    // for received frames return at once.
    m_fileMode = true;
    return length;
}

void TransferMessage::CloseChannel()
{
    // Moved out first, so that m_channel is already empty while the file is closed; the channel
    // itself is destroyed on return.
    std::unique_ptr<BaseIO> channel = std::move(m_channel);
    m_fileMode = false;
    // Only a file is closed explicitly. CloseTCPSession is the method that tells whether a TCP
    // session ended well, and it needs the channel still attached.
    if (auto* file = dynamic_cast<CFileTransfer*>(channel.get()))
        file->Close();
}

int32_t TransferMessage::FailCutRecord(std::string item)
{
    // The result is always 0, so a caller can set the error, name the item and leave in one return
    // statement.
    status = TransferStatus::Error;
    currentItem = std::move(item);
    return 0;
}

} // namespace td
