/*
 * Compresses data with LZO from an input buffer into an output buffer and back, and checks the
 * sizes, the contents and the refusals. Alloc has to come first; the caller then fills the input
 * buffer, Compress writes to the output buffer, and Decompress reads from there and writes over
 * the input buffer. Both directions share the two buffers, so the tests overwrite or copy them
 * between steps. The test data comes from seeded generators, which makes a failure repeatable.
 */
#include "core/LzoWorkBuffers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace td;

namespace {

// The same size and seed give the same bytes, as the sequence of std::mt19937 is fixed by the
// standard.
std::vector<uint8_t> randomBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

// Bitmap-like data: runs of a few colours.
std::vector<uint8_t> compressibleBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size;) {
        // A run is 1 to 40 bytes long with a value from 0 to 3; neighbouring runs may share a
        // value and merge.
        const size_t run = 1 + random() % 40;
        const uint8_t colour = static_cast<uint8_t>(random() % 4);
        // The inner loop advances i as well, which is why the outer loop has no step of its own.
        // Its check against size cuts the last run.
        for (size_t j = 0; j < run && i < size; ++j, ++i)
            bytes[i] = colour;
    }
    return bytes;
}

// A failed ASSERT leaves this helper only, so the calling loop still goes on to the next size.
void expectRoundTrip(const std::vector<uint8_t>& data)
{
    LzoWorkBuffers buffers;
    ASSERT_TRUE(buffers.Alloc(data.size()));
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!data.empty())
        std::memcpy(buffers.GetInput(), data.data(), data.size());
    size_t compressed = 0;
    ASSERT_TRUE(buffers.Compress(data.size(), compressed));
    ASSERT_LE(compressed, buffers.GetOutputSize());

    // Wipes the original from the input buffer, so the comparison below can succeed only if
    // Decompress really wrote the data back.
    if (!data.empty())
        std::memset(buffers.GetInput(), 0xEE, data.size());
    size_t length = 0;
    ASSERT_TRUE(buffers.Decompress(compressed, length));
    ASSERT_EQ(length, data.size());
    EXPECT_TRUE(std::equal(data.begin(), data.end(), buffers.GetInput()));
}

// Zero is a valid size: Alloc, Compress and Decompress must all succeed for it and give back
// length 0.
const size_t kSizes[] = {0, 1, 15, 16, 5000, 65536, 1024 * 1024};

} // namespace

TEST(LzoWorkBuffers, RandomDataRoundTripsAtEverySize)
{
    for (const size_t size : kSizes) {
        SCOPED_TRACE(size);
        expectRoundTrip(randomBytes(size, static_cast<unsigned>(size)));
    }
}

TEST(LzoWorkBuffers, CompressibleDataRoundTripsAndShrinks)
{
    for (const size_t size : kSizes) {
        SCOPED_TRACE(size);
        expectRoundTrip(compressibleBytes(size, 7));
    }
    LzoWorkBuffers buffers;
    ASSERT_TRUE(buffers.Alloc(5000));
    const auto data = compressibleBytes(5000, 3);
    std::memcpy(buffers.GetInput(), data.data(), data.size());
    size_t compressed = 0;
    ASSERT_TRUE(buffers.Compress(data.size(), compressed));
    // Long runs of four values have to shrink below 2500 of 5000 bytes, which shows that the data
    // is compressed and not merely stored.
    EXPECT_LT(compressed, data.size() / 2);
}

TEST(LzoWorkBuffers, BuffersStartZeroFilled)
{
    LzoWorkBuffers buffers;
    ASSERT_TRUE(buffers.Alloc(100));
    EXPECT_EQ(buffers.GetInputSize(), 100u);
    EXPECT_EQ(buffers.GetOutputSize(), LzoWorkBuffers::OutputSizeFor(100));
    for (size_t i = 0; i < buffers.GetInputSize(); ++i)
        ASSERT_EQ(buffers.GetInput()[i], 0);
    for (size_t i = 0; i < buffers.GetOutputSize(); ++i)
        ASSERT_EQ(buffers.GetOutput()[i], 0);
}

TEST(LzoWorkBuffers, IncompressibleMegabyteFitsTheOutputBuffer)
{
    // The output buffer is sized by the compressor's own worst case, not by a fixed
    // 32-bit era figure.
    const auto data = randomBytes(1024 * 1024, 99);
    LzoWorkBuffers buffers;
    ASSERT_TRUE(buffers.Alloc(data.size()));
    std::memcpy(buffers.GetInput(), data.data(), data.size());
    size_t compressed = 0;
    ASSERT_TRUE(buffers.Compress(data.size(), compressed));
    // Makes sure the data really grew; otherwise the bound on the next line would prove little.
    EXPECT_GT(compressed, data.size());
    EXPECT_LE(compressed, buffers.GetOutputSize());
}

TEST(LzoWorkBuffers, DamagedInputFailsCleanly)
{
    const auto data = compressibleBytes(5000, 11);
    LzoWorkBuffers buffers;
    ASSERT_TRUE(buffers.Alloc(data.size()));
    std::memcpy(buffers.GetInput(), data.data(), data.size());
    size_t compressed = 0;
    ASSERT_TRUE(buffers.Compress(data.size(), compressed));
    // Decompress reads the output buffer, which the rounds below overwrite, so the intact block is
    // kept here.
    const std::vector<uint8_t> good(buffers.GetOutput(), buffers.GetOutput() + compressed);
    size_t length = 0;

    // Cut short.
    EXPECT_FALSE(buffers.Decompress(compressed / 2, length));
    // A failed call must also reset the length, so that a caller cannot pick up a stale or partial
    // count.
    EXPECT_EQ(length, 0u);
    // Nothing at all.
    EXPECT_FALSE(buffers.Decompress(0, length));
    // More than the output buffer holds.
    EXPECT_FALSE(buffers.Decompress(buffers.GetOutputSize() + 1, length));

    // Random garbage and single flipped bytes must never write past the input buffer
    // (the sanitizers watch) and never claim more than it holds.
    std::mt19937 random(5);
    // Rounds 0 to 99 damage a single byte, rounds 100 to 199 replace the whole block.
    for (int round = 0; round < 200; ++round) {
        std::memcpy(buffers.GetOutput(), good.data(), good.size());
        if (round < 100) {
            // The XOR value lies between 1 and 255 and is never 0, so the chosen byte changes in
            // each round.
            buffers.GetOutput()[random() % good.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        } else {
            for (size_t i = 0; i < good.size(); ++i)
                buffers.GetOutput()[i] = static_cast<uint8_t>(random());
        }
        // Success is allowed, since a changed literal byte can still decode; only the reported
        // length is bounded.
        if (buffers.Decompress(good.size(), length)) {
            EXPECT_LE(length, buffers.GetInputSize());
        }
    }
}

TEST(LzoWorkBuffers, OutputLargerThanTheInputBufferIsRefused)
{
    const auto data = compressibleBytes(5000, 12);
    LzoWorkBuffers big;
    ASSERT_TRUE(big.Alloc(data.size()));
    std::memcpy(big.GetInput(), data.data(), data.size());
    size_t compressed = 0;
    ASSERT_TRUE(big.Compress(data.size(), compressed));

    LzoWorkBuffers small;
    ASSERT_TRUE(small.Alloc(1000));
    // The block must fit the small output buffer, both for the copy below and so that the refusal
    // comes from 5000 bytes not fitting into 1000.
    ASSERT_LE(compressed, small.GetOutputSize());
    std::memcpy(small.GetOutput(), big.GetOutput(), compressed);
    size_t length = 0;
    EXPECT_FALSE(small.Decompress(compressed, length));
}

TEST(LzoWorkBuffers, NothingWorksWithoutBuffers)
{
    LzoWorkBuffers buffers;
    size_t length = 0;
    // Without Alloc even a zero length fails, whereas it works after Alloc(0).
    EXPECT_FALSE(buffers.Compress(0, length));
    EXPECT_FALSE(buffers.Decompress(0, length));
    ASSERT_TRUE(buffers.Alloc(10));
    // One byte more than the input buffer holds is refused.
    EXPECT_FALSE(buffers.Compress(11, length));
    // Free returns the object to the state before Alloc: size 0, and Compress fails again.
    buffers.Free();
    EXPECT_EQ(buffers.GetInputSize(), 0u);
    EXPECT_FALSE(buffers.Compress(0, length));
}

TEST(LzoWorkBuffers, SizesBeyond32BitsAreRefusedWithoutAllocating)
{
    // Such a size used to reach the buffer allocation, which threw instead of failing.
    LzoWorkBuffers buffers;
    EXPECT_FALSE(buffers.Alloc(SIZE_MAX));
    EXPECT_FALSE(buffers.Alloc(size_t(1) << 33));
    // A refused Alloc leaves both sizes at 0, not at the requested figure.
    EXPECT_EQ(buffers.GetInputSize(), 0u);
    EXPECT_EQ(buffers.GetOutputSize(), 0u);
}
