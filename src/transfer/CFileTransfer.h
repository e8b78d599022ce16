#pragma once
// The file channel: a download written into a transfer file instead of to a terminal.
// Everything written is collected in memory and reaches the file at once on Close,
// behind what the file already holds. Nothing is ever read and every write counts as
// acknowledged (the message is in file mode while it uses this channel).

#include "transfer/BaseIO.h"

#include <filesystem>
#include <string>

namespace td {

class CFileTransfer : public BaseIO {
public:
    CFileTransfer() = default;
    ~CFileTransfer() override;

    // Opens the existing file for writing, neither creating nor truncating it; throws
    // FileException when it cannot be opened.
    virtual bool Open(const std::filesystem::path& path);
    // Writes the collected bytes to the file at its position and closes it; throws
    // FileException when the bytes cannot be written. True.
    virtual bool Close();
    // Positions the file at its end; returns its length.
    virtual int64_t SeekToEnd();

    int32_t Idle() override;
    bool SetBreak() override { return true; }
    bool ClearBreak() override { return true; }
    bool PurgeInput() override { return true; }
    bool PurgeOutput() override { return true; }
    // Collects the bytes and moves the open progress window on to the count written; a
    // cancelled window throws FileException.
    bool Write(const uint8_t* bytes, int32_t n) override;
    int32_t Read(uint8_t*, int32_t, uint32_t) override { return 0; }
    int32_t ReadUntil(uint8_t*, int32_t, uint8_t, uint32_t) override { return 0; }
    int32_t GetOutQueueCount() override { return 0; }
    int32_t GetInQueueCount() override { return 0; }

    uint32_t GetBytesWritten() const { return m_bytesWritten; }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::string m_memory;
    uint32_t m_bytesWritten = 0;
};

} // namespace td
