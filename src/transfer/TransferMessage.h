#pragma once
// One message of the transfer protocol with the terminal: a transmit frame and a receive
// frame, the field writers the converters fill a message with, the readers that take a
// received message apart, and the exchange with acknowledgement, time-outs and retries.
//
// Frame on the wire (data frame; the sequence field has 4 digits from ZEV90 on):
//   STX, address (2 digits), sequence, type (2 letters), data length (3 digits), data,
//   checksum (8-bit sum from STX through the data, 2 upper-case hex digits), ETX.
// Control frames (ACK, NAK, EOT): the control character, address, checksum, ETX.
//
// The subclasses per terminal family differ only in frame size, sequence width and record
// end. Everything runs in the user-interface thread; every wait calls the pump.

#include "transfer/BaseIO.h"

#include <any>
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class DBase;
class TransferPump;

// What a transfer is doing; the dialog shows its progress only while it is not idle.
enum class TransferDirection : int32_t { Idle = 0, Sending = 1, Receiving = 2 };

// Message type numbers; the comments give the two-letter code on the wire.
namespace MessageType {
inline constexpr int32_t None = 0;
inline constexpr int32_t Ack = 1;              // 0x06
inline constexpr int32_t Nak = 2;              // 0x15
inline constexpr int32_t Eot = 3;              // 0x04
inline constexpr int32_t VersionQuery = 4;     // VQ
inline constexpr int32_t DesignerInfo = 5;     // VS
inline constexpr int32_t Empty = 6;            // PM
inline constexpr int32_t StartReceive = 7;     // KD
inline constexpr int32_t LanguageReceive = 9;  // ML
inline constexpr int32_t ProjectInfo = 10;     // PR
inline constexpr int32_t Setup = 11;           // SU
inline constexpr int32_t SetupMore = 12;       // SN
inline constexpr int32_t Block = 14;           // TX
inline constexpr int32_t Alarm = 15;           // AO
inline constexpr int32_t TimeChannel = 16;     // TO
inline constexpr int32_t FunctionKeys = 17;    // FK
inline constexpr int32_t Modem = 20;           // MO
inline constexpr int32_t Symbol = 22;          // SY
inline constexpr int32_t EraseTrends = 23;     // ET
inline constexpr int32_t EraseRecipes = 24;    // ER
inline constexpr int32_t ToTransfer = 25;      // TF
inline constexpr int32_t ToRun = 26;           // RU
inline constexpr int32_t AlarmGroup = 27;      // AG
inline constexpr int32_t Passwords = 28;       // PW
inline constexpr int32_t Speed = 29;           // BS
inline constexpr int32_t EraseAlarms = 30;     // AD
inline constexpr int32_t EraseSymbols = 31;    // SD
inline constexpr int32_t TextLibrary = 32;     // TL
inline constexpr int32_t DriverLoad = 33;      // DL
inline constexpr int32_t DriverData = 34;      // DD
inline constexpr int32_t DriverReply = 35;     // DR
inline constexpr int32_t ExpansionPorts = 40;  // EX
inline constexpr int32_t SetClock = 41;        // SC
inline constexpr int32_t DataLoggers = 50;     // LG
inline constexpr int32_t Last = 50;
} // namespace MessageType

// One frame and its decoded header.
struct TransferFrame {
    std::vector<uint8_t> buffer;  // maximum frame + 1 bytes
    uint8_t* data = nullptr;      // buffer + header size
    int32_t address = 1;
    int32_t sequence = 0;
    int32_t type = 0;
    int32_t dataLength = 0;
    // Receive frame only.
    int32_t frameLength = 0;
    bool etxFound = false;
    bool checksumOK = false;

    void Clear();
    int32_t GetType() const { return type; }
};

// A received object that a reader left out, and where it stood: the step it came in (the
// status, which names its list), the block it stood in during the block step, and its
// number in its list or block.
struct LeftOutObject {
    std::string kind;     // its type's name, or the object code the model does not know (OEM)
    int32_t status = 0;
    int32_t block = 0;    // 0 outside the block step, and for a block left out whole
    // 0 when it has none; a number that came with the object is told as it came, also one
    // its list has no place for (-5, 70000)
    int32_t number = 0;
};

// What a received "PR" message tells about the terminal's project.
struct ProjectInformation {
    uint32_t totalBytes = 110000;
    std::array<int32_t, 4> numbers {};
};

class TransferMessage {
public:
    // Results of one exchange.
    static constexpr int32_t kAcknowledged = 0;  // or any well-formed reply but NAK
    static constexpr int32_t kNoReply = 1;
    static constexpr int32_t kNakReceived = 2;
    static constexpr int32_t kBadFrame = 3;
    static constexpr int32_t kWriteFailed = 4;
    static constexpr int32_t kCancelled = 5;     // also an aborted wait or an unknown type

    static constexpr uint8_t kAck = 0x06;
    static constexpr uint8_t kNak = 0x15;
    static constexpr uint8_t kEot = 0x04;
    // Escape of binary bytes: 0x00-0x07 and 0x15 travel as kEscape, byte | 0x80; 0x80
    // itself as kEscape, 'y'.
    static constexpr uint8_t kEscape = 0x80;
    static constexpr uint8_t kEscapedEscape = 'y';

    TransferMessage();
    TransferMessage(const TransferMessage&) = delete;
    TransferMessage& operator=(const TransferMessage&) = delete;
    virtual ~TransferMessage();

    // --- frame -------------------------------------------------------------------------
    // Starts a new transmit message of a type: address 1, sequence 0, no data.
    virtual void Reset(int32_t type);
    // Takes over another message's received frame (not its read cursor).
    virtual void CopyReceived(const TransferMessage& other);
    // Writes header, checksum and ETX around the data already written.
    virtual bool BuildFrame();
    // Decodes the receive buffer; returns whether a sound frame with a correct checksum
    // was found (type 0 and false for a bad frame).
    virtual bool ParseReply();

    virtual uint8_t GetSTX() const { return 0x02; }
    virtual uint8_t GetETX() const { return 0x03; }
    virtual uint8_t GetGroupStart() const { return 0x05; }
    virtual uint8_t GetGroupEnd() const { return 0x07; }
    virtual uint8_t GetFieldSeparator() const { return 0x0A; }
    virtual uint8_t GetRecordEnd() const { return '#'; }
    virtual int32_t GetMaxFrameSize() const { return 256; }
    // Bytes of data a frame can carry: maximum frame - header - checksum - ETX.
    virtual int32_t GetFreeDataSpace() const { return GetMaxFrameSize() - GetHeaderSize() - 3; }
    virtual int32_t GetHeaderSize() const;
    virtual int32_t GetAddressWidth() const { return 2; }
    virtual int32_t GetSequenceWidth() const { return 2; }
    virtual int32_t GetLengthWidth() const { return 3; }
    virtual int32_t GetChecksumWidth() const { return 2; }
    virtual int32_t GetMinFrameSize() const { return 6; }

    // Bytes up to and including the first ETX of a frame buffer; 0 when it starts with 0;
    // maximum frame + 1 when there is no ETX.
    int32_t GetFrameLength(const uint8_t* buffer) const;
    virtual uint8_t Checksum(const uint8_t* bytes, int32_t n) const;
    int32_t GetSequenceNo() const { return m_tx.sequence; }
    void SetSequenceNo(int32_t sequence) { m_tx.sequence = sequence; }
    bool IsChecksumOK() const { return m_rx.checksumOK; }
    const TransferFrame& GetTransmitFrame() const { return m_tx; }
    const TransferFrame& GetReceiveFrame() const { return m_rx; }
    // The bytes that go on the wire for the current transmit frame.
    std::string_view GetTransmitBytes() const;

    static const char* GetTypeName(int32_t type);
    static int32_t TypeFromName(std::string_view text);

    // Writable bytes left in the transmit data (0 for the control types).
    int32_t GetRemainingSpace() const;
    int32_t GetDataLength() const { return m_tx.dataLength; }
    int32_t TruncateData(int32_t length);

    // --- writers: 1 on success; 0 when the field does not fit, and then nothing of it is
    // written -------------------------------------------------------------------------------
    virtual bool AppendText(std::string_view text, bool withSeparator);
    bool AppendChar(char c, bool withSeparator);
    bool AddString(std::string_view text);
    bool AddUnsigned(uint32_t n);
    bool AddInt(int32_t n);
    bool AddWord(uint32_t n);
    bool AddShort(int32_t n);
    bool AddReal(double x);
    // The object code the terminal gives an object; an object without one (null or
    // empty code) is refused.
    bool AddObjectCode(const char* objectCode);
    bool AddRawBytes(const uint8_t* bytes, int32_t n);
    bool AddEscapedByte(uint8_t byte);
    bool BeginGroup();
    bool EndGroup();
    bool EndRecord();
    bool AddSeparator();

    // --- readers (received data) ------------------------------------------------------
    // Next field into buffer (at most size - 1 bytes, terminated). 1 when a field (maybe
    // empty) was read; 0 at the end of the data or in front of a record end or group mark.
    virtual bool ReadField(char* buffer, size_t size);
    bool ReadFieldN(char* buffer, size_t n) { return ReadField(buffer, n + 1); }
    bool ReadObjectCode(char* buffer, size_t n) { return ReadFieldN(buffer, n); }
    bool ReadString(std::string& text);
    bool ReadUnsigned(uint32_t& n);
    bool ReadUnsignedLong(uint32_t& n);
    bool ReadInt(int32_t& n);
    bool ReadAbsInt(int32_t& n);
    bool ReadReal(double& x);
    bool ReadUntil(char* buffer, size_t size, uint8_t c);
    bool SkipRecord();
    bool SkipToGroup();
    bool ReadRawByte(uint8_t& byte);
    bool ReadRawBytes(uint8_t* destination, int32_t n);
    bool ReadEscapedByte(uint8_t& byte);
    uint8_t PeekByte() const;
    bool WasFieldEmpty() const { return m_lastFieldEmpty; }
    // The last field read was a number that its number reader cannot give as it was sent
    // (beyond 32 bits; for ReadInt also -2147483648): its output holds the conversion's
    // nearest end, a value cut from the one sent, so the record's reader refuses the object
    // rather than keep it cut.
    bool WasNumberBeyond() const { return m_lastNumberBeyond; }
    // The number the last field read gave is the one sent and a word holds it (0 to 65535):
    // a field that travels as a word takes nothing else.
    bool WasWord(int64_t value) const { return !m_lastNumberBeyond && value >= 0 && value <= 0xFFFF; }
    int32_t GetUnreadCount() const { return m_readLeft; }

    // --- exchange ------------------------------------------------------------------------
    void ResetCounters();
    void SetMaxRetries(int32_t retries) { m_maxRetries = retries; }
    int32_t GetMaxRetries() const { return m_maxRetries; }
    void SetReplyTimeout(uint32_t ms) { m_replyTimeout = ms; }
    uint32_t GetReplyTimeout() const { return m_replyTimeout; }

    // Frames the message and sends it until acknowledged; adds progressBytes on success.
    // With reopen, leaves an empty message of the same type with the next sequence number.
    bool Send(uint32_t progressBytes, bool reopen);
    virtual int32_t SendAndWait();
    int32_t SendWithRetries(uint32_t timeoutMs, bool withBreak, int32_t pulses);
    // Waits for a frame from the terminal, acknowledges a good one and refuses a bad one.
    virtual int32_t ReceiveAndAcknowledge();
    virtual int32_t ClassifyReply();
    // Driver image blocks; the terminal answers a binary block with one byte.
    int32_t SendBinaryBlock(uint32_t address, int32_t length, const uint8_t* data, uint32_t timeoutMs);
    int32_t SendRawBlock(uint32_t address, int32_t length, const uint8_t* data, uint32_t timeoutMs);
    // CRC-16 of binary blocks (reflected polynomial 0xA001, initial 0).
    uint16_t BlockCrc(const uint8_t* bytes, int32_t n);

    bool ContinueTransfer();
    virtual int32_t PumpOrCancel();
    virtual int32_t PumpMessages(int32_t n);
    // Waits ms milliseconds, pumping; false when cancelled (status 37 set).
    bool Pause(uint32_t ms);
    // Stop: every wait ends with status 37 once it sees the flag. Safe from any thread.
    void Cancel() { m_cancel = true; }
    bool IsCancelled() const { return m_cancel; }
    void SetPump(TransferPump* pump);
    TransferPump* GetPump() const { return m_pump; }

    int32_t GetRetryCount() const { return m_retryCount; }
    int32_t GetErrorCount() const { return m_badFrames + m_noReplies + m_naks; }
    int32_t GetBadFrameCount() const { return m_badFrames; }
    int32_t GetNoReplyCount() const { return m_noReplies; }
    int32_t GetNakCount() const { return m_naks; }
    int32_t GetLastResult() const { return m_lastResult; }
    // Progress bytes against the total, 0 to 99 while running (a total of 0 or 1 counts
    // as 1), 100 once ready.
    int32_t GetProgressPercent() const;
    const std::string& GetTerminalVersionText() const { return terminalVersionText; }

    // --- channel -------------------------------------------------------------------------
    // Opens the serial channel (port 0 = COM1). On failure the status is 40 and
    // GetChannelErrorText says why.
    bool OpenSerial(int32_t port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits);
    // The same on a port named "COM1" to "COM9" or by its device's path.
    bool OpenSerial(const std::string& port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits);
    // Closes the channel (a file channel writes what it collected to its file and throws
    // FileException when that fails) and leaves file mode.
    void CloseChannel();
    // Opens the file channel on the existing file at path, in file mode, so that the
    // stream is appended behind what the file holds; returns the file's length found.
    // A file that cannot be opened throws FileException.
    int64_t OpenFile(const std::filesystem::path& path);
    // Opens the TCP/IP channel to the terminal's data port, with login the control port
    // first (see CTCPTransfer). 0 on success, else the channel's error code
    // (CTCPTransfer::GetErrorText gives its words, GetChannelErrorText too) with status 37
    // after Stop, 40 for a terminal that could not be reached, else 38 with the failure text
    // saying why the login failed.
    int32_t OpenTCP(const std::string& host, uint32_t dataPort, uint32_t controlPort, bool login,
                    const std::string& user, const std::string& password);
    // Ends a TCP/IP session (switching the terminal back into run mode when it logged in);
    // true for any other channel.
    bool CloseTCPSession();
    // Makes an opened channel the message's own, in place of the one it had, with the
    // message as its owner.
    void AttachChannel(std::unique_ptr<BaseIO> channel);
    BaseIO* GetChannel() const { return m_channel.get(); }
    const std::string& GetChannelErrorText() const { return m_channelError; }
    // What failed in the last exchange that found no terminal to take its frame, said with
    // the line it used: "no terminal answered on the serial port COM1 (/dev/ttyS0)",
    // "Connection lost (the TCP/IP connection to 10.0.0.5 port 2001)", a refused or
    // unreadable answer; empty after an exchange that went through and at the start of a
    // transfer. It outlives the channel, so a TCP/IP session closed after the failure
    // still says it. SetFailureText puts back a kept text or names a failure of the
    // caller's own.
    const std::string& GetFailureText() const { return m_failure; }
    void SetFailureText(std::string text) { m_failure = std::move(text); }
    // While set the message writes a transfer file: no replies exist.
    void SetFileMode(bool on) { m_fileMode = on; }
    bool IsFileMode() const { return m_fileMode; }

    // A record that does not fit into its message is not sent cut short: status 38 (the
    // transfer stops), the record named as the current item; answers 0 for the caller.
    int32_t FailCutRecord(std::string item);

    // --- objects a receive leaves out ------------------------------------------------------
    // A received object that cannot be read, or that has no place in the project, is left
    // out and the rest of the project is read. Its reader names what it was and its number
    // in its list or block (0 when it has none); the step in work, and during the block
    // step the block, say where. ResetCounters forgets them.
    void LeaveOut(std::string kind, int32_t number);
    int32_t GetLeftOutCount() const { return static_cast<int32_t>(leftOut.size()); }
    // The number of the next element of a list or block: the elements kept, those of that
    // kind (of any kind when empty) left out so far in the step in work and its block, and
    // 1.
    int32_t NextListNumber(const std::string& kind, int32_t kept) const;
    // Leaves out the next element of a list of objects of one type, told with the type's
    // name and its number there (NextListNumber of that kind).
    void LeaveOutOfList(int typeId, int32_t kept);

    // --- state the converters and the download keep in the message ----------------------
    // The project being sent or received (the received one during an upload).
    void SetProject(DBase* project) { m_project = project; }
    DBase* GetProject() const { return m_project; }
    void SetDirection(TransferDirection direction) { m_direction = direction; }
    TransferDirection GetDirection() const { return m_direction; }
    // The progress base: the project's size for a download, the size a "PR" frame
    // announces for an upload.
    void SetTotalBytes(uint32_t total) { projectInfo.totalBytes = total; }
    uint32_t GetTotalBytes() const { return projectInfo.totalBytes; }
    // A percentage set directly by loops that count their own progress (driver images).
    void SetPercent(int32_t value) { m_percent = value; }
    int32_t GetPercent() const { return m_percent; }
    // A received symbol whose size is not yet counted into the progress.
    void SetPendingSymbol(DBase* symbol) { m_pendingSymbol = symbol; }
    DBase* GetPendingSymbol() const { return m_pendingSymbol; }
    void ClearPendingSymbol() { m_pendingSymbol = nullptr; }
    // The number of the item in work: the block number while blocks are sent, read or fixed
    // up; while a list is read, the number of its element in work (1 for the first).
    void SetCurrentItemNumber(int32_t number) { blockNumber = number; }
    int32_t GetCurrentItemNumber() const { return blockNumber; }

    int32_t status = 0;
    uint32_t progressBytes = 0;
    std::vector<LeftOutObject> leftOut;
    int32_t uploadRow = 0;
    int32_t uploadColumn = 0;
    std::string currentItem;
    // The alarm group written or read last: the alarms that follow a received group take
    // its name as theirs. Cleared by ResetCounters.
    std::string alarmGroupName;
    // The alarm group read last was left out: the alarms that follow it are left out too.
    bool alarmGroupLeftOut = false;
    int32_t blockNumber = 0;
    std::string infoText;
    std::string terminalVersionText;
    ProjectInformation projectInfo;
    // Where a converter whose record spans several messages (a symbol's writer or
    // reader) stands between its calls; it lives as long as the message.
    std::any recordPosition;

protected:
    // Sizes the frame and scratch buffers from this class's maximum frame and points the
    // data at its header; each class whose geometry differs calls it in its constructor.
    void AllocateBuffers();
    // Points the frame data at this class's header size (same buffers).
    void PlaceDataPointers();

private:
    bool appendBytes(const uint8_t* bytes, int32_t n);
    bool readNumberField(std::string& text);
    // What answers a frame: a frame, one byte (binary block) or a control frame.
    enum class ReplyKind { Frame, BinaryBlock, RawBlock };
    // One attempt after the frame was written: waits for and judges the reply. ended is
    // set when the wait was cancelled or aborted, which ends the whole exchange.
    int32_t awaitReply(uint32_t timeoutMs, ReplyKind kind, bool& ended);
    // PumpMessages, with its pause of a millisecond after the events only when pause is
    // set.
    int32_t pump(int32_t n, bool pause);
    // Runs the attempt loop on the first frameBytes bytes of the transmit buffer.
    int32_t exchange(int32_t frameBytes, uint32_t timeoutMs, bool withBreak, int32_t pulses, ReplyKind kind);
    int32_t judgeBlockReply();
    void clearReceiveBuffer();
    void writeControlFrame(int32_t type);
    // Records what the exchange's result says failed (see GetFailureText).
    void noteFailure(int32_t result);

    TransferFrame m_tx;
    TransferFrame m_rx;
    std::vector<uint8_t> m_scratch;
    const uint8_t* m_readCursor = nullptr;
    int32_t m_readLeft = 0;
    bool m_lastFieldEmpty = false;
    bool m_lastNumberBeyond = false;
    bool m_fileMode = false;
    std::unique_ptr<BaseIO> m_channel;
    std::string m_channelError;
    std::string m_failure;

    std::atomic<bool> m_cancel {false};
    int32_t m_retryCount = 0;
    int32_t m_badFrames = 0;
    int32_t m_noReplies = 0;
    int32_t m_naks = 0;
    int32_t m_lastResult = 0;
    uint32_t m_replyTimeout = 4000;
    int32_t m_maxRetries = 3;

    DBase* m_project = nullptr;
    TransferDirection m_direction = TransferDirection::Idle;
    int32_t m_percent = 0;
    DBase* m_pendingSymbol = nullptr;

    TransferPump* m_pump = nullptr;
    bool m_pumpBusy = false;
    uint32_t m_lastRefreshMs = 0;
    uint32_t m_refreshedProgress = 0;
    int32_t m_refreshedPercent = 0;
    int32_t m_refreshedStatus = 0;

    std::unique_ptr<std::array<uint16_t, 256>> m_crcTable;
};

class ZEV90_TransferMessage : public TransferMessage {
public:
    ZEV90_TransferMessage();
    uint8_t GetRecordEnd() const override { return 0x01; }
    int32_t GetSequenceWidth() const override { return 4; }
};

class Q300_TransferMessage : public ZEV90_TransferMessage {
public:
    Q300_TransferMessage() { AllocateBuffers(); }
    int32_t GetMaxFrameSize() const override { return 512; }
};

class Q50_TransferMessage : public ZEV90_TransferMessage {
public:
    Q50_TransferMessage() { AllocateBuffers(); }
    int32_t GetMaxFrameSize() const override { return 100; }
};

class TransferMessage4k : public ZEV90_TransferMessage {
public:
    TransferMessage4k() { AllocateBuffers(); }
    int32_t GetMaxFrameSize() const override { return 1015; }
};

} // namespace td
