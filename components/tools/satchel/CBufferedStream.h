#pragma once
// The line reader through which the property bag reads all text: lines out of a 16000-byte
// buffer refilled from the stream. When it is destroyed it moves the stream back by what it
// read ahead, so the stream stands right after the last character handed out.

#include "Persistence.h"

#include <string>

namespace td::satchel {

class CBufferedStream {
public:
    explicit CBufferedStream(IStream* stream) : m_stream(stream) {}
    ~CBufferedStream();
    CBufferedStream(const CBufferedStream&) = delete;
    CBufferedStream& operator=(const CBufferedStream&) = delete;

    // The next line with a single LF at its end (CR LF becomes LF; a lone CR stays a
    // character of the line). E_FAIL at the end of the stream, on a failed read, and when
    // the line holds more than maxLength characters before its end.
    HRESULT ReadString(std::string& line, size_t maxLength);
    // The lines read that ended with CR LF.
    int GetLineCount() const { return m_lineCount; }

private:
    bool refill();

    ComPtr<IStream> m_stream;
    char m_buffer[16000];
    uint32_t m_filled = 0;
    uint32_t m_position = 0;
    int m_lineCount = 0;
};

} // namespace td::satchel
