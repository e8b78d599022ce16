#pragma once
// Descriptors of a terminal's front hardware: the root of the family, the key ranges and
// the LEDs. The display has a file of its own (TDisplay.h). A model creates each
// descriptor on first request and its Terminal owns it until the terminal is destroyed.

#include <cstdint>

namespace td {

class THardware {
public:
    THardware() = default;
    THardware(const THardware&) = delete;
    THardware& operator=(const THardware&) = delete;
    virtual ~THardware() = default;

    // 0 keys, 1 function keys, 2 display, 7 LEDs.
    virtual int32_t GetHardwareType() const = 0;
};

// A range of key numbers; a range with count 0 holds no keys.
class TKey : public THardware {
public:
    TKey(int32_t firstKeyNo, int32_t keyCount) : m_firstKeyNo(firstKeyNo), m_keyCount(keyCount) {}

    int32_t GetHardwareType() const override { return 0; }
    int32_t GetFirstKeyNo() const { return m_firstKeyNo; }
    int32_t GetKeyCount() const { return m_keyCount; }
    int32_t GetLastKeyNo() const { return m_firstKeyNo + m_keyCount - 1; }
    bool HasKeys() const { return m_keyCount != 0; }

private:
    int32_t m_firstKeyNo;
    int32_t m_keyCount;
};

// The key ranges a terminal hands out: function, keyboard, key-field and expansion keys.
class TFKey : public TKey {
public:
    TFKey(int32_t firstKeyNo, int32_t keyCount, bool singleRow = false)
        : TKey(firstKeyNo, keyCount), m_singleRow(singleRow)
    {
    }

    int32_t GetHardwareType() const override { return 1; }
    // Key fields offer one label row only when set; no model sets it.
    bool IsSingleRow() const { return m_singleRow; }

private:
    bool m_singleRow;
};

class TLed : public THardware {
public:
    explicit TLed(int32_t ledCount) : m_present(true), m_ledCount(ledCount) {}

    int32_t GetHardwareType() const override { return 7; }
    bool IsPresent() const { return m_present; }
    int32_t GetLedCount() const { return m_ledCount; }

private:
    bool m_present;
    int32_t m_ledCount;
};

} // namespace td
