#pragma once
// The component runtime's functions (library td_com, linked into every component and into
// the host): class ids as text, object creation through the component registry, ProgIDs,
// and the module's object and lock counts. Each library that links td_com has counts of
// its own, so DllCanUnloadNow answers for that library alone.

#include "ComBase.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace td {

// The registry form with braces and upper-case digits: {F6EE34CE-9EA2-11D4-BAFD-0020AF36E641}.
std::string StringFromCLSID(const CLSID& clsid);
// Reads the registry form (either case); CO_E_CLASSSTRING for anything else.
HRESULT CLSIDFromString(std::string_view text, CLSID* clsid);

// Creates an object of a class the component registry lists, loading its library on first
// use. No aggregation exists: a non-null outer object gives CLASS_E_NOAGGREGATION. A class
// without a library entry gives REGDB_E_CLASSNOTREG, a library that does not load
// CO_E_DLLNOTFOUND.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid, void** object);
// The ProgID registered for a class (REGDB_E_CLASSNOTREG without one).
HRESULT ProgIDFromCLSID(const CLSID& clsid, std::u16string* progId);
// The class a ProgID names (CO_E_CLASSSTRING for an unknown ProgID).
HRESULT CLSIDFromProgID(const std::u16string& progId, CLSID* clsid);

namespace com {

// The live objects and server locks of this library.
void ObjectCreated();
void ObjectDestroyed();
void LockModule(bool lock);
bool ModuleInUse();

// A member that counts its owner as a live object of the library.
class ModuleObject {
public:
    ModuleObject() { ObjectCreated(); }
    ModuleObject(const ModuleObject&) : ModuleObject() {}
    ModuleObject& operator=(const ModuleObject&) { return *this; }
    ~ModuleObject() { ObjectDestroyed(); }
};

// A reference count that starts at one (the creator's reference).
class RefCount {
public:
    uint32_t Add() { return ++m_count; }
    uint32_t Drop() { return --m_count; }
    void Set(uint32_t count) { m_count = count; }

private:
    std::atomic<uint32_t> m_count{1};
};

// An object that answers one interface besides IUnknown and deletes itself with its last
// reference.
template <class I, const IID& kInterface>
class SingleInterfaceObject : public I {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == kInterface) {
            *object = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override
    {
        const uint32_t count = m_refs.Drop();
        if (count == 0)
            delete this;
        return count;
    }

protected:
    virtual ~SingleInterfaceObject() = default;

private:
    RefCount m_refs;
};

} // namespace com
} // namespace td
