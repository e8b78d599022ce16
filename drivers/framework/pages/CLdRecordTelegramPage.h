#pragma once
// The framework's telegram page over the fields of a driver's own record. The interval is
// in use only for a driver that keeps one; the retries only for a driver that keeps them.

#include "CLdTelegramPage.h"

#include <cstddef>
#include <limits>

struct LdTelegramFields {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t lowPoll;  // 16-bit
    std::size_t timeout;  // 16-bit
    std::size_t retries;  // kNone: shown disabled and not stored
    int retriesBytes = 1; // 1 or 2
    std::size_t interval = kNone; // 16-bit; kNone: shown disabled and not stored
};

class CLdRecordTelegramPage : public CLdTelegramPage {
public:
    CLdRecordTelegramPage(const LdConfigBlock& config, const LdTelegramFields& fields, QWidget* parent = nullptr);

    void Store(LdConfigBlock& config) const override;

private:
    LdTelegramFields m_fields;
};
