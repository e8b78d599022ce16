#pragma once
// Walks over the objects of a block (or of any list of project objects) and over the
// fields an object lists: for operations that look for every place naming a block or a
// symbol, whatever the object's class.

#include <functional>

namespace td {

class DBase;
class DContainer;
class DDataField;

// Every object of the list: the members of graphic groups one by one (the groups
// themselves not), the objects of nested lists in their place.
void ForEachListedObject(DContainer& list, const std::function<void(DBase& object)>& visit);
// Every field the object lists, over all levels of its field enumerators, that is of the
// field kind.
void ForEachFieldOfKind(DBase& object, int kind, const std::function<void(DDataField& field)>& visit);

} // namespace td
