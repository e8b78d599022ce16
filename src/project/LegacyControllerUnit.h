#pragma once
// The control unit of terminals without loadable drivers: CtrlUnit, CtrlUnitVersion and the
// PLC and PTN port records name the PLC link that driver 1 and the port settings describe
// on newer terminals.

namespace td {

class DProject;

// Binds driver 1 by the project's control unit, the protocol field telling a link module or
// a fieldbus card from the CPU port. False, changing nothing, without a control unit or
// when no driver of the unit opens.
bool BindControlUnitDriver(DProject& project);

// fromFields: driver 1, the port selection and configurations and the no-protocol settings
// from the control unit, the PLC and PTN ports and the system signals (after reading a
// project of an older program); otherwise those fields from the driver and the settings
// (before a save for a terminal without loadable drivers).
void SyncLegacyControllerUnit(DProject& project, bool fromFields);

} // namespace td
