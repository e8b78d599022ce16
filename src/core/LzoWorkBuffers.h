#pragma once
// Buffers of the LZO1X-1 compressor for one piece of data: the input, the compressed
// output and the compressor's work memory. Symbol bitmaps are compressed through them for
// the project file and the transfer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace td {

class LzoWorkBuffers {
public:
    LzoWorkBuffers() = default;
    ~LzoWorkBuffers() = default;
    LzoWorkBuffers(const LzoWorkBuffers&) = delete;
    LzoWorkBuffers& operator=(const LzoWorkBuffers&) = delete;

    // The largest compressed form of inputSize bytes.
    static size_t OutputSizeFor(size_t inputSize);

    // Zero-filled buffers for an input of inputSize bytes; false when memory cannot be
    // had or the size is beyond 32 bits (no buffers are kept then).
    bool Alloc(size_t inputSize);
    void Free();

    uint8_t* GetInput() { return m_input.data(); }
    uint8_t* GetOutput() { return m_output.data(); }
    size_t GetInputSize() const { return m_input.size(); }
    size_t GetOutputSize() const { return m_output.size(); }

    // Compresses length bytes of the input buffer into the output buffer.
    bool Compress(size_t length, size_t& compressedLength);
    // Decompresses compressedLength bytes of the output buffer into the input buffer.
    // Damaged data, or data that would not fit the input buffer, gives false.
    bool Decompress(size_t compressedLength, size_t& length);

private:
    std::vector<uint8_t> m_input;
    std::vector<uint8_t> m_output;
    std::unique_ptr<uint64_t[]> m_workMemory;  // 8-byte aligned, as the compressor needs
};

} // namespace td
