// libopc_driver_fixtures.so: OPC driver components for the driver update tool's installed
// versions. The tests register each class, in the drivers' category, to a copy of the
// library named after the driver it stands for.

#include "OpcDriverFixtures.h"

#include "ClassFactory.h"
#include "IOpcDriverInfo.h"
#include "Persistence.h"

using namespace td;
using namespace td::fixture;

namespace {

enum class Kind { Versioned, PresenceOnly, NoVersion };

// One body gives three classes, with kind fixed at compile time. PresenceOnly also inherits
// IOpcDriverInfo but refuses it in QueryInterface, which is how a caller sees the difference.
template <Kind kind>
class OpcDriver final : public IDispatch, public IOpcDriver, public IOpcDriverInfo {
public:
    virtual ~OpcDriver() = default;

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        // Each of the three bases brings its own IUnknown. Going through IDispatch every time
        // gives callers the one pointer by which COM compares objects.
        if (iid == IID_IUnknown || iid == IID_IDispatch)
            *object = static_cast<IDispatch*>(this);
        else if (iid == IID_IOpcDriver)
            *object = static_cast<IOpcDriver*>(this);
        else if (kind != Kind::PresenceOnly && iid == IID_IOpcDriverInfo)
            *object = static_cast<IOpcDriverInfo*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // Reached when an interface was found; the caller owns this reference and gives it back
        // with Release.
        m_refs.Add();
        return S_OK;
    }
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override
    {
        // The count is kept in a local because m_refs is gone after the delete.
        const uint32_t count = m_refs.Drop();
        if (count == 0)
            delete this;
        return count;
    }
    HRESULT GetTypeInfoCount(uint32_t* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(uint32_t, const TypeInfo** info) override
    {
        *info = nullptr;
        return E_NOTIMPL;
    }
    // NoVersion also answers S_OK, so a caller has to look at the text and not just at the result.
    HRESULT GetDriverInfo(std::u16string* description, std::u16string* version) override
    {
        *description = u"Fixture OPC driver";
        *version = kind == Kind::Versioned ? kOpcDriverVersion : u"";
        return S_OK;
    }

private:
    com::RefCount m_refs;
    com::ModuleObject m_counted;
};

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    // The chain stops at the first class that serves the clsid; when none does, the result set
    // above is returned.
    com::ServeClass<OpcDriver<Kind::Versioned>>(clsid, CLSID_OpcDriverVersioned, iid, object, result) ||
        com::ServeClass<OpcDriver<Kind::PresenceOnly>>(clsid, CLSID_OpcDriverPresenceOnly, iid, object, result) ||
        com::ServeClass<OpcDriver<Kind::NoVersion>>(clsid, CLSID_OpcDriverNoVersion, iid, object, result);
    return result;
}

// S_FALSE tells COM to keep the library loaded while it is in use.
TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }
