#pragma once
// The alarms a tag server delivered, by their tag ids: the alarm synchronisation builds
// them from the server's read-back and takes them one by one into the project. The list
// owns what it still holds.

#include "objects/lists/DAlarm.h"

#include <cstdint>
#include <map>
#include <memory>

namespace td {

class CAlarmList {
public:
    // Enters the alarm under its tag id, in place of an alarm of the same id; an alarm
    // with tag id 0 is not entered.
    void Add(std::unique_ptr<DAlarm> alarm);
    // The alarm of a tag id, or null.
    DAlarm* Find(uint32_t tagId) const;
    // Removes the alarm of a tag id from the list and hands it over; null when none.
    std::unique_ptr<DAlarm> Take(uint32_t tagId);
    bool IsEmpty() const { return m_alarms.empty(); }
    // In ascending tag id order.
    auto begin() const { return m_alarms.begin(); }
    auto end() const { return m_alarms.end(); }

private:
    std::map<uint32_t, std::unique_ptr<DAlarm>> m_alarms;
};

} // namespace td
