#pragma once
// The terminal's end of a line of memory for the fuzz targets that receive frames.

#include "transfer/BaseIO.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace td::fuzz {

// The terminal's end of the line: the input's bytes, read as they come. Bytes arrive as
// they are read, so a purge finds nothing waiting; what the message answers is dropped.
class ReceivedBytes : public BaseIO {
public:
    explicit ReceivedBytes(std::string_view bytes) : m_bytes(bytes) {}

    int32_t Idle() override { return 0; }
    bool SetBreak() override { return true; }
    bool ClearBreak() override { return true; }
    bool PurgeInput() override { return true; }
    bool PurgeOutput() override { return true; }
    bool Write(const uint8_t*, int32_t) override { return true; }
    int32_t Read(uint8_t* buffer, int32_t n, uint32_t) override
    {
        const auto count = static_cast<int32_t>(std::min<size_t>(size_t(std::max(n, 0)), m_bytes.size()));
        std::copy_n(m_bytes.begin(), count, buffer);
        m_bytes.remove_prefix(size_t(count));
        return count;
    }
    // As the serial line: a 0 byte is line noise and never stored.
    int32_t ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t) override
    {
        int32_t count = 0;
        while (count < n && !m_bytes.empty()) {
            const auto byte = static_cast<uint8_t>(m_bytes.front());
            m_bytes.remove_prefix(1);
            if (byte == 0)
                continue;
            buffer[count++] = byte;
            if (byte == endByte)
                break;
        }
        return count;
    }
    int32_t GetOutQueueCount() override { return 0; }
    int32_t GetInQueueCount() override { return static_cast<int32_t>(m_bytes.size()); }

private:
    std::string_view m_bytes;
};

} // namespace td::fuzz
