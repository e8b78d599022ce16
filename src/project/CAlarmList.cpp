/*
 * Keeps alarms in a map that owns them, keyed by tag id; Find lends a pointer, while Take moves
 * ownership to the caller.
 */
#include "project/CAlarmList.h"

namespace td {

void CAlarmList::Add(std::unique_ptr<DAlarm> alarm)
{
    if (!alarm)
        return;
    // The id is read before the move, which leaves alarm null.
    const uint32_t tagId = alarm->tagID.GetValue();
    if (tagId != 0)
        m_alarms[tagId] = std::move(alarm);
}

DAlarm* CAlarmList::Find(uint32_t tagId) const
{
    const auto found = m_alarms.find(tagId);
    return found == m_alarms.end() ? nullptr : found->second.get();
}

std::unique_ptr<DAlarm> CAlarmList::Take(uint32_t tagId)
{
    const auto found = m_alarms.find(tagId);
    if (found == m_alarms.end())
        return nullptr;
    std::unique_ptr<DAlarm> alarm = std::move(found->second);
    m_alarms.erase(found);
    return alarm;
}

} // namespace td
