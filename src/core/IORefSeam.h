#pragma once
// The IO cross reference as the object model sees it: every object hands the table the IO
// fields it uses (DBase::CollectIOReferences). The table itself lives in the driver host
// (driverhost/CRefIOTable.h), which defines this call.

namespace td {

class CRefIOTable;
class DBase;
class DIOValue;

// Records that object uses the address of field; false refuses the rest of the object's
// fields of the enumerator at hand.
bool AddIOReference(CRefIOTable& table, DIOValue& field, DBase& object);

} // namespace td
