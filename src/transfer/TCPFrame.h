#pragma once
// One frame of the terminal's control (login) port. Three kinds travel there:
//   binary  "RDATA:" + 2-byte payload length, most significant first + payload (1 to 65535 bytes)
//   text    "ADATA:" + text + LF
//   command "CMD:" + command name + LF
// A received command name is taken by prefix: the first table name that begins with it
// gives the command (so "ACC" is ACCEPT), and a name that begins none is refused.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class CTCPFrame {
public:
    enum Type : int32_t { Empty = 0, Binary = 1, Text = 2, Command = 3 };
    enum CommandNumber : int32_t {
        SwitchToTransfer = 1,
        SwitchToRun = 2,
        Challenge = 3,
        Response = 4,
        Accept = 5,
        Reject = 6,
    };

    static constexpr std::string_view kBinaryPrefix = "RDATA:";
    static constexpr std::string_view kTextPrefix = "ADATA:";
    static constexpr std::string_view kCommandPrefix = "CMD:";
    static constexpr int32_t kMaxBinaryPayload = 65535;
    static constexpr uint8_t kLineEnd = 0x0A;

    // Makes a frame of a type: the payload bytes for a binary frame, the text for a text
    // frame, the command number for a command frame (payload unused). False, and the
    // frame empty, for an unknown type or command, an empty or oversized binary payload,
    // or a text holding a line feed (it would end the frame early).
    bool Build(int32_t type, const uint8_t* payload, int32_t length, int32_t command);
    bool Build(int32_t type, std::string_view text) {
        return Build(type, reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()), 0);
    }
    // Takes a received frame apart; false, and the frame empty, when the bytes are not one.
    // Bytes after the frame's end are not part of it.
    bool Parse(const uint8_t* bytes, int32_t length);
    void Clear();

    int32_t GetType() const { return m_type; }
    int32_t GetCommand() const { return m_command; }
    int32_t GetFrameLength() const { return static_cast<int32_t>(m_bytes.size()); }
    int32_t GetPayloadLength() const { return m_payloadLength; }
    int32_t GetHeaderLength() const { return m_headerLength; }
    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    const uint8_t* GetPayload() const { return m_bytes.data() + m_headerLength; }
    std::string GetText() const { return {reinterpret_cast<const char*>(GetPayload()), size_t(m_payloadLength)}; }

    // The table name of a command number; empty for a number outside the table.
    static std::string_view GetCommandName(int32_t command);
    // The command a received name stands for (prefix rule above); 0 for none.
    static int32_t LookupCommand(std::string_view name);

private:
    int32_t m_type = Empty;
    int32_t m_command = 0;
    int32_t m_payloadLength = 0;
    int32_t m_headerLength = 0;
    std::vector<uint8_t> m_bytes;
};

} // namespace td
