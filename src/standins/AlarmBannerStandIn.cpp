// Stand-in for the alarm banners of the graphic blocks (see objects/lists/AlarmGroupSeams.h):
// there are no banners yet, so a group rename has none to reach.
// Delete this file when the alarm banner objects define the function of the seam.

#include "objects/lists/AlarmGroupSeams.h"

namespace td {

void RenameAlarmBannerGroups(const std::string&, DMultiLangString&) {}

} // namespace td
