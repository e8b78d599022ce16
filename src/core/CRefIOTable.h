#pragma once
// The IO cross reference as the objects see it: every object hands it the IO fields it
// uses. The cross-reference view implements it.

namespace td {

class DBase;
class DIOValue;

class CRefIOTable {
public:
    virtual ~CRefIOTable() = default;
    // Records that object uses the address of field; false refuses the rest of the
    // object's fields of this enumerator.
    virtual bool AddReference(DIOValue& field, DBase& object) = 0;
};

} // namespace td
