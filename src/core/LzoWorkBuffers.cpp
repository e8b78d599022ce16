/*
 * Compresses from the input buffer to the output buffer and decompresses in the opposite
 * direction. Alloc must succeed before either call, and its size limits the uncompressed data both
 * ways. The caller fills the source buffer and reads the result up to the returned length.
 */
#include "core/LzoWorkBuffers.h"

#include <lzo/lzo1x.h>

#include <limits>
#include <new>

namespace td {

namespace {

constexpr size_t kMaxInputSize = std::numeric_limits<uint32_t>::max();
// Rounded up to whole 8-byte words, so the memory is never smaller than the compressor asks for.
constexpr size_t kWorkWords = (LZO1X_1_MEM_COMPRESS + sizeof(uint64_t) - 1) / sizeof(uint64_t);

bool lzoReady()
{
    // The library is initialised once, on first use, and the result is kept for later calls.
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

} // namespace

// An input of 1600 bytes gives 1600 + 100 + 67 = 1767.
size_t LzoWorkBuffers::OutputSizeFor(size_t inputSize)
{
    // The compressor's own worst case for incompressible data.
    return inputSize + inputSize / 16 + 64 + 3;
}

bool LzoWorkBuffers::Alloc(size_t inputSize)
{
    Free();
    // Sizes in files and transfer frames are 32-bit; anything larger is not data of ours.
    if (inputSize > kMaxInputSize)
        return false;
    try {
        m_input.assign(inputSize, 0);
        m_output.assign(OutputSizeFor(inputSize), 0);
        m_workMemory = std::make_unique<uint64_t[]>(kWorkWords);
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    }
    return true;
}

void LzoWorkBuffers::Free()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(m_input);
    std::vector<uint8_t>().swap(m_output);
    m_workMemory.reset();
}

bool LzoWorkBuffers::Compress(size_t length, size_t& compressedLength)
{
    compressedLength = 0;
    // The work memory is allocated last, so its presence shows that Alloc succeeded.
    if (!m_workMemory || length > m_input.size() || !lzoReady())
        return false;
    lzo_uint outLength = 0;
    const int result = lzo1x_1_compress(m_input.data(), length, m_output.data(), &outLength,
                                        m_workMemory.get());
    if (result != LZO_E_OK || outLength > m_output.size())
        return false;
    compressedLength = outLength;
    return true;
}

bool LzoWorkBuffers::Decompress(size_t compressedLength, size_t& length)
{
    length = 0;
    if (!m_workMemory || compressedLength > m_output.size() || !lzoReady())
        return false;
    // Goes in as the room in the input buffer, which the decompressor must not exceed, and comes
    // back as the length written.
    lzo_uint outLength = m_input.size();
    const int result = lzo1x_decompress_safe(m_output.data(), compressedLength, m_input.data(),
                                             &outLength, nullptr);
    if (result != LZO_E_OK)
        return false;
    length = outLength;
    return true;
}

} // namespace td
