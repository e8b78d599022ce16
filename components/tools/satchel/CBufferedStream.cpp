/*
 * Cuts a stream into lines by way of a block buffer. ReadString takes one character at a time and
 * calls refill when the buffer is used up; the destructor seeks back over what was not taken. The
 * stream must therefore be seekable, and its position runs ahead while a reader is alive.
 */
#include "CBufferedStream.h"

namespace td::satchel {

CBufferedStream::~CBufferedStream()
{
    // With 16000 bytes filled and 120 taken, the stream moves back by 15880.
    if (m_position < m_filled)
        m_stream->Seek(-static_cast<int64_t>(m_filled - m_position), STREAM_SEEK_CUR, nullptr);
}

bool CBufferedStream::refill()
{
    uint32_t read = 0;
    if (FAILED(m_stream->Read(m_buffer, sizeof m_buffer, &read)) || read == 0) {
        m_filled = m_position = 0;
        return false;
    }
    m_filled = read;
    m_position = 0;
    return true;
}

HRESULT CBufferedStream::ReadString(std::string& line, size_t maxLength)
{
    line.clear();
    for (;;) {
        if (m_position == m_filled && !refill())
            return E_FAIL;
        const char c = m_buffer[m_position++];
        if (c == '\n') {
            line += '\n';
            return S_OK;
        }
        if (c == '\r') {
            // The LF of a CR LF pair may be the first byte of the next block, so the buffer is
            // refilled before looking at it.
            if (m_position == m_filled && !refill()) {
                line += c;  // a last CR without anything after it ends no line
                return E_FAIL;
            }
            if (m_buffer[m_position] == '\n') {
                ++m_position;
                ++m_lineCount;
                line += '\n';
                return S_OK;
            }
        }
        // Line ends are handled before this test, so a line of exactly maxLength characters still
        // passes.
        if (line.size() == maxLength)
            return E_FAIL;
        line += c;
    }
}

} // namespace td::satchel
