#pragma once
// The alarms the alarm view puts on the clipboard, followed by copies of their alarm
// groups, so that a paste into another project brings each missing group whole (its
// signals and colours), not its name alone. Only this list, made for the clipboard, holds
// groups: the project's alarm list, and with it the reading of project files, takes
// alarms alone.

#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"

namespace td {

class AlarmClipboardList : public DAlarmContainer {
public:
    bool CanContain(int32_t typeId) const override
    {
        return typeId == DAlarm::kTypeId || typeId == DAlarmGroup::kTypeId;
    }
};

} // namespace td
