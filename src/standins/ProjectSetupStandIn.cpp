// Stand-in for the settings object's services (ProjectSetupSeam.h) while the settings
// root holds its port selection as a stand-in member: no port selection to resolve. The card types come
// from the expansion settings stand-in of the terminal models
// (standins/ExpansionSettingsStandIn.cpp), which tests can fill. Delete this file
// when the settings define the seam.

#include "core/ProjectSetupSeam.h"

namespace td {

void ResolvePortConflicts(DBase&) {}

} // namespace td
