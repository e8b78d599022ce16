#pragma once
// Descriptors of terminal functions that have a count: the index registers and the time
// channels. Owned by the Terminal that created them.

#include <cstdint>

namespace td {

class TFunction {
public:
    TFunction(bool present, int32_t value) : m_present(present), m_value(value) {}
    TFunction(const TFunction&) = delete;
    TFunction& operator=(const TFunction&) = delete;
    virtual ~TFunction() = default;

    // 4 index registers, 5 time channels.
    virtual int32_t GetKind() const = 0;
    bool IsPresent() const { return m_present; }
    int32_t GetCount() const { return m_value; }

private:
    bool m_present;
    int32_t m_value;
};

// The index registers an IO address may name ("I1", "I2", ...).
class TIndexFunction : public TFunction {
public:
    explicit TIndexFunction(int32_t registerCount) : TFunction(true, registerCount) {}

    int32_t GetKind() const override { return 4; }
};

// The time channels. Built without a count it says 4 channels but not present, and the
// time-channel compiler then refuses time channels.
class TTimeChFunction : public TFunction {
public:
    static constexpr int32_t kDefaultChannelCount = 4;

    TTimeChFunction() : TFunction(false, kDefaultChannelCount) {}
    explicit TTimeChFunction(int32_t channelCount) : TFunction(true, channelCount) {}

    int32_t GetKind() const override { return 5; }
};

} // namespace td
