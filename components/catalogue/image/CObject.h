#pragma once
// The root of the catalogue's objects that are written to and read from catalogue files
// through ObjectArchive, with the description of their class that the archive writes in
// front of the first object of each class.

#include <cstdint>
#include <memory>

namespace td {

class CObject;
class ObjectArchive;

struct CRuntimeClass {
    // The name written into the archive, and the schema number written and checked with it.
    const char* className;
    uint16_t schema;
    // A new empty object of the class, as the archive creates it before reading it.
    std::unique_ptr<CObject> (*createObject)();
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass& GetRuntimeClass() const = 0;
    virtual void Serialize(ObjectArchive& archive) = 0;
};

} // namespace td
