#pragma once
// The walkers over an object's IO fields (DIOValue, field kind 12): converting their
// addresses to a new PLC driver, handing them to the IO cross reference, and the check
// that an IO field the object needs is filled in.

#include "core/DBase.h"

namespace td {

class CRefIOTable;
class DIOValue;

// Converts every IO field of one enumerator from the previous driver's notation to the
// current one's; false at the first field that cannot be converted (fields converted
// before stay converted).
bool ConvertIOFieldsVia(DBase& object, FieldEnumerator enumerator);
// Every level of the object, then its attached functions; false at the first failure.
bool ConvertIOFields(DBase& object);

// Hands every IO field of one enumerator to the table; stops when the table refuses one.
void CollectIOReferencesVia(CRefIOTable& table, DBase& object, FieldEnumerator enumerator);
// Every level of the object, then its attached functions (which get the object as their
// parent). True.
bool CollectIOFieldReferences(DBase& object, CRefIOTable& table);

// While the project test runs, an empty IO field fails with validation code 1031 and a
// test point for the object; otherwise true.
bool CheckIONotEmpty(const DBase& object, const DIOValue& field);

} // namespace td
