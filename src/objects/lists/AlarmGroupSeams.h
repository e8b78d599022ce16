#pragma once
// What the alarm group list needs of the graphic blocks' alarm banners: a group rename
// reaches every banner that shows the old group. Defined beside the banner
// (objects/graphics/DGrAlarmBanner.cpp).

#include <string>

namespace td {

class DMultiLangString;

// Every alarm banner of every graphic block (those inside groups included) whose group
// name is oldName takes the wording of newName in the current language, into its own
// library text, when the model supports the banners' group name.
void RenameAlarmBannerGroups(const std::string& oldName, DMultiLangString& newName);

} // namespace td
