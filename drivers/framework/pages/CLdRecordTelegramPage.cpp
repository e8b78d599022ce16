/*
 * Connects the telegram page to a driver's record through a table of offsets. The values are read
 * before the base page is built, edited and checked there, and written back by Store from Taken().
 * An offset of kNone marks a field the record does not have: it is neither read nor written, and
 * its controls are disabled.
 */
#include "CLdRecordTelegramPage.h"

#include "LdConfigBlock.h"

namespace {

// A free function, because its result is needed for the base class constructor, before this
// object's members exist. Missing fields keep the defaults of Values, interval 0 and retries 1,
// which pass the page's range check.
CLdTelegramPage::Values valuesOf(const LdConfigBlock& config, const LdTelegramFields& fields)
{
    CLdTelegramPage::Values values;
    values.retryTime = config.U16(fields.lowPoll);
    values.timeout = config.U16(fields.timeout);
    if (fields.retries != LdTelegramFields::kNone)
        values.retries = fields.retriesBytes == 2 ? config.U16(fields.retries) : config.U8(fields.retries);
    if (fields.interval != LdTelegramFields::kNone)
        values.interval = config.U16(fields.interval);
    return values;
}

} // namespace

CLdRecordTelegramPage::CLdRecordTelegramPage(const LdConfigBlock& config, const LdTelegramFields& fields,
                                             QWidget* parent)
    : CLdTelegramPage(valuesOf(config, fields), parent), m_fields(fields)
{
    // The base page starts with the interval disabled and the retries enabled, so only the
    // departures from that are set here.
    if (fields.interval != LdTelegramFields::kNone)
        EnableInterval();
    if (fields.retries == LdTelegramFields::kNone)
        DisableRetries();
}

void CLdRecordTelegramPage::Store(LdConfigBlock& config) const
{
    const Values& values = Taken();
    config.SetU16(m_fields.lowPoll, static_cast<std::uint16_t>(values.retryTime));
    config.SetU16(m_fields.timeout, static_cast<std::uint16_t>(values.timeout));
    // The kNone tests and the width must match valuesOf, or Store would write to a place the value
    // was not read from.
    if (m_fields.retries != LdTelegramFields::kNone) {
        if (m_fields.retriesBytes == 2)
            config.SetU16(m_fields.retries, static_cast<std::uint16_t>(values.retries));
        else
            config.SetU8(m_fields.retries, static_cast<std::uint8_t>(values.retries));
    }
    if (m_fields.interval != LdTelegramFields::kNone)
        config.SetU16(m_fields.interval, static_cast<std::uint16_t>(values.interval));
}
