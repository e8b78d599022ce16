#pragma once
// The type information of a component object, from the descriptions its classes carry.

#include "Persistence.h"

namespace td::help {

class JQCom {
public:
    // The object's class description; false for a null object or out pointer, or an object
    // that gives none.
    static bool ObjectTypeInfo(IUnknown* object, const TypeInfo** info);
    // The class's first interface marked both default and source (its events).
    static bool ObjectTypeInfoEvents(IUnknown* object, const TypeInfo** info);
    // The class's first interface not marked both default and source; without a class
    // description, that of the object's IDispatch.
    static bool ObjectTypeInfoProperties(IUnknown* object, const TypeInfo** info);
};

} // namespace td::help
