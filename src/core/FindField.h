#pragma once
// A field of an object found by its keyword or its field kind, over every level of the object's field
// enumerators: for code that reaches fields of records whose class it does not know.

namespace td {

class DBase;
class DBoolean;
class DDataField;

// The first field of the object whose keyword is keyword; null when the object has none.
DDataField* FindField(DBase& object, const char* keyword);
// The first field, over the levels in order, that is of the field kind; null when none is.
DDataField* FindFieldOfKind(DBase& object, int kind);
// The same field as a flag; null when there is none or it is no flag.
DBoolean* FindBooleanField(DBase& object, const char* keyword);

} // namespace td
