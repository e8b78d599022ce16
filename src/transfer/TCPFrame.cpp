/*
 * Builds and takes apart the three kinds of control-port frame, holding each as one run of bytes
 * plus the header and payload lengths that locate the payload inside it. Build and Parse both
 * begin with Clear and set the type only once the frame is accepted, so a refusal leaves the
 * object empty. One table of command names serves both directions: a number picks the name to
 * send, and a prefix search turns a received name back into its number.
 */
#include "transfer/TCPFrame.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace td {

namespace {

// A name's position plus one is its CommandNumber, so the order must match that enum; it also
// decides which command an ambiguous prefix gives.
constexpr std::array<std::string_view, 6> kCommandNames = {
    "SWITCH_TO_TR", "SWITCH_TO_RUN", "CHALLENGE", "RESPONSE", "ACCEPT", "REJECT",
};

bool startsWith(const uint8_t* bytes, int32_t length, std::string_view prefix)
{
    // The length test must come first, as memcmp would otherwise read past the end of a short
    // input.
    return length >= static_cast<int32_t>(prefix.size()) && std::memcmp(bytes, prefix.data(), prefix.size()) == 0;
}

} // namespace

std::string_view CTCPFrame::GetCommandName(int32_t command)
{
    if (command < 1 || command > static_cast<int32_t>(kCommandNames.size()))
        return {};
    return kCommandNames[static_cast<size_t>(command - 1)];
}

int32_t CTCPFrame::LookupCommand(std::string_view name)
{
    for (size_t i = 0; i < kCommandNames.size(); ++i) {
        // The received name may be shorter than the table name but not longer: "RE" gives 4, since
        // RESPONSE stands before REJECT, while "ACCEPTED" gives 0.
        if (kCommandNames[i].starts_with(name))
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

void CTCPFrame::Clear()
{
    m_type = Empty;
    m_command = 0;
    m_payloadLength = 0;
    m_headerLength = 0;
    m_bytes.clear();
}

bool CTCPFrame::Build(int32_t type, const uint8_t* payload, int32_t length, int32_t command)
{
    // The old bytes are dropped before the payload is read, so payload must not point into this
    // same frame.
    Clear();
    std::string_view prefix;
    std::string_view text;
    switch (type) {
    case Binary:
        if (length < 1 || length > kMaxBinaryPayload || !payload)
            return false;
        m_bytes.assign(kBinaryPrefix.begin(), kBinaryPrefix.end());
        // High byte first: a length of 300 (0x012C) is stored as 0x01, then 0x2C.
        m_bytes.push_back(static_cast<uint8_t>(length >> 8));
        m_bytes.push_back(static_cast<uint8_t>(length));
        m_bytes.insert(m_bytes.end(), payload, payload + length);
        m_type = Binary;
        m_headerLength = static_cast<int32_t>(kBinaryPrefix.size()) + 2;
        m_payloadLength = length;
        return true;
    case Text:
        if (length < 0 || (length > 0 && !payload))
            return false;
        prefix = kTextPrefix;
        text = {reinterpret_cast<const char*>(payload), static_cast<size_t>(length)};
        break;
    case Command:
        text = GetCommandName(command);
        if (text.empty())
            return false;
        prefix = kCommandPrefix;
        m_command = command;
        break;
    default:
        return false;
    }
    if (text.find(static_cast<char>(kLineEnd)) != std::string_view::npos) {
        // m_type is not set yet, but a full Clear keeps the rule that a refused frame is empty.
        Clear();
        return false;
    }
    m_bytes.assign(prefix.begin(), prefix.end());
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.push_back(kLineEnd);
    m_type = type;
    m_headerLength = static_cast<int32_t>(prefix.size());
    m_payloadLength = static_cast<int32_t>(text.size());
    return true;
}

bool CTCPFrame::Parse(const uint8_t* bytes, int32_t length)
{
    Clear();
    if (!bytes || length <= 0)
        return false;
    if (startsWith(bytes, length, kBinaryPrefix)) {
        const int32_t header = static_cast<int32_t>(kBinaryPrefix.size()) + 2;
        // Both length bytes must have arrived before they are read below.
        if (length < header)
            return false;
        const int32_t payload = (bytes[header - 2] << 8) | bytes[header - 1];
        if (payload < 1 || length < header + payload)
            return false;
        m_bytes.assign(bytes, bytes + header + payload);
        m_type = Binary;
        m_headerLength = header;
        m_payloadLength = payload;
        return true;
    }
    const bool isText = startsWith(bytes, length, kTextPrefix);
    if (!isText && !startsWith(bytes, length, kCommandPrefix))
        return false;
    const int32_t header = static_cast<int32_t>((isText ? kTextPrefix : kCommandPrefix).size());
    const uint8_t* end = std::find(bytes + header, bytes + length, kLineEnd);
    const int32_t payload = static_cast<int32_t>(end - bytes) - header;
    if (!isText) {
        m_command = LookupCommand({reinterpret_cast<const char*>(bytes + header), static_cast<size_t>(payload)});
        if (m_command == 0)
            return false;
    }
    // The line end counts in the frame but not in the payload: "CMD:ACCEPT" plus LF has header 4,
    // payload 6 and frame length 11. Without a line end the frame runs to the end of the input.
    const int32_t frameLength = header + payload + (end != bytes + length ? 1 : 0);
    m_bytes.assign(bytes, bytes + frameLength);
    m_type = isText ? Text : Command;
    m_headerLength = header;
    m_payloadLength = payload;
    return true;
}

} // namespace td
