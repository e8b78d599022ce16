// The module of libSatchel.so: its two classes, their class factories and registration.

#include "CJQFileStream.h"
#include "CJQSatchel.h"
#include "ClassFactory.h"
#include "ComponentRegistry.h"

using namespace td;

namespace {

// The component category of the host's components.
constexpr Guid kCategoryComponents{0x87DBC091, 0x1B77, 0x11D4, {0xBA, 0xB1, 0x00, 0x60, 0x97, 0x65, 0x0F, 0xEB}};

const ComponentRegistry::ServerClass kSatchelClass{
    CLSID_JQSatchel, "JQSatchel Class", "Satchel.JQSatchel.1", "Satchel.JQSatchel", LIBID_SATCHELLib,
    {kCategoryComponents}};
const ComponentRegistry::ServerClass kFileStreamClass{
    CLSID_JQFileStream, "JQFileStream Class", "Satchel.JQFileStream.1", "Satchel.JQFileStream", LIBID_SATCHELLib, {}};

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    com::ServeClass<satchel::CJQSatchel>(clsid, CLSID_JQSatchel, iid, object, result) ||
        com::ServeClass<satchel::CJQFileStream>(clsid, CLSID_JQFileStream, iid, object, result);
    return result;
}

TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

// The type library is compiled in (SatchelTypeInfo.h): nothing to register for it.
TD_COM_EXPORT HRESULT DllRegisterServer()
{
    const auto library = ComponentRegistry::ThisLibrary();
    const bool saved = ComponentRegistry::RegisterClass(kSatchelClass, library) &&
                       ComponentRegistry::RegisterCategory(kCategoryComponents, "409", "Kalvo Components") &&
                       ComponentRegistry::RegisterClass(kFileStreamClass, library);
    return saved ? S_OK : REGDB_E_WRITEREGDB;
}

// The component category stays: the host's other components share it.
TD_COM_EXPORT HRESULT DllUnregisterServer()
{
    const bool saved = ComponentRegistry::UnregisterClass(kSatchelClass) &&
                       ComponentRegistry::UnregisterClass(kFileStreamClass);
    return saved ? S_OK : REGDB_E_WRITEREGDB;
}
