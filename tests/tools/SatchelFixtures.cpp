// libsatchel_fixtures.so: persistable test classes, registered like any component.

#include "ClassFactory.h"
#include "ComponentRegistry.h"
#include "FixtureRecord.h"
#include "ISatchel.h"

using namespace td;
using namespace td::fixture;

namespace {

// Builds five persistable classes from one template; they differ in the class id they start with
// and in the persistence interfaces QueryInterface admits to. A test fills the property list or
// the byte string through IFixtureRecord. Save hands that state to the bag or stream it is given
// and Load takes it back from there, so a round trip can be compared. The exported functions at
// the end serve the classes by class id and enter them in the component registry or take them out.
enum class Kind { Bag2, Bag, Stream, StreamInit, Designer };

template <Kind kind>
class FixtureObject final : public IFixtureRecord,
                            public IPersistPropertyBag2,
                            public IPersistPropertyBag,
                            public IPersistStreamInit,
                            public IDesignerRuntimeClass {
public:
    static constexpr CLSID kClass = kind == Kind::Bag2 ? CLSID_FixtureBag2
                                  : kind == Kind::Bag ? CLSID_FixtureBag
                                  : kind == Kind::Stream ? CLSID_FixtureStream
                                  : kind == Kind::StreamInit ? CLSID_FixtureStreamInit : CLSID_FixtureDesigner;

    virtual ~FixtureObject() = default;

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        // The object inherits the interfaces of every kind, so this filter is what sets the kinds
        // apart. A Designer persists exactly as a Bag2 does and adds IDesignerRuntimeClass; a
        // Stream refuses IPersistStreamInit and a StreamInit refuses IPersistStream.
        const bool bag2 = kind == Kind::Bag2 || kind == Kind::Designer;
        // IUnknown comes from the same base whatever the kind, so two pointers to one object
        // compare equal, as COM requires.
        if (iid == IID_IUnknown || iid == IID_IFixtureRecord)
            *object = static_cast<IFixtureRecord*>(this);
        else if (bag2 && (iid == IID_IPersistPropertyBag2 || iid == IID_IPersist))
            *object = static_cast<IPersistPropertyBag2*>(this);
        else if (kind == Kind::Bag && (iid == IID_IPersistPropertyBag || iid == IID_IPersist))
            *object = static_cast<IPersistPropertyBag*>(this);
        else if ((kind == Kind::Stream && iid == IID_IPersistStream) ||
                 (kind == Kind::StreamInit && iid == IID_IPersistStreamInit) ||
                 ((kind == Kind::Stream || kind == Kind::StreamInit) && iid == IID_IPersist))
            *object = static_cast<IPersistStreamInit*>(this);
        else if (kind == Kind::Designer && iid == IID_IDesignerRuntimeClass)
            *object = static_cast<IDesignerRuntimeClass*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override
    {
        // The count is copied out first because the members are gone once the object has deleted
        // itself.
        const uint32_t count = m_refs.Drop();
        if (count == 0)
            delete this;
        return count;
    }

    std::vector<Property>& Properties() override { return m_properties; }
    std::string& Bytes() override { return m_bytes; }
    // Changes only the id that GetClassID reports; the object goes on behaving as its kind. Tests
    // use it to save under an id that has no server of its own.
    void SetClassID(const CLSID& clsid) override { m_class = clsid; }

    HRESULT GetClassID(CLSID* clsid) override
    {
        *clsid = m_class;
        return S_OK;
    }
    HRESULT InitNew() override { return S_OK; }
    HRESULT IsDirty() override { return S_FALSE; }

    HRESULT Load(IPropertyBag2* bag, IErrorLog* log) override
    {
        uint32_t count = 0;
        bag->CountProperties(&count);
        std::vector<PROPBAG2> descriptions(count);
        uint32_t copied = 0;
        // An empty bag has no entry at index 0 to describe, so it is not asked.
        if (count)
            bag->GetPropertyInfo(0, count, descriptions.data(), &copied);
        m_properties.clear();
        for (PROPBAG2& description : descriptions) {
            // The value goes in empty, so the bag answers in the type it holds. Each property
            // keeps its own result, and Load returns S_OK even when one of them failed.
            Property property{description.name, {}, S_OK};
            bag->Read(1, &description, log, &property.value, &property.result);
            m_properties.push_back(std::move(property));
        }
        return S_OK;
    }
    HRESULT Save(IPropertyBag2* bag, bool, bool) override
    {
        std::vector<PROPBAG2> descriptions(m_properties.size());
        std::vector<VARIANT> values;
        for (size_t i = 0; i < m_properties.size(); ++i) {
            descriptions[i].name = m_properties[i].name;
            values.push_back(m_properties[i].value);
        }
        return bag->Write(static_cast<uint32_t>(values.size()), descriptions.data(), values.data());
    }

    HRESULT Load(IPropertyBag* bag, IErrorLog* log) override
    {
        // This interface cannot list names, so only properties already in the list are read. The
        // value each holds on entry tells the bag which type is wanted.
        for (Property& property : m_properties)
            property.result = bag->Read(property.name, &property.value, log);
        return S_OK;
    }
    HRESULT Save(IPropertyBag* bag, bool, bool) override
    {
        // The first refused value ends the saving, and its error goes back to the bag.
        for (const Property& property : m_properties)
            if (const HRESULT hr = bag->Write(property.name, &property.value); FAILED(hr))
                return hr;
        return S_OK;
    }

    HRESULT Load(IStream* stream) override
    {
        m_bytes.clear();
        char buffer[64];
        uint32_t read = 0;
        // The end of the stream is a successful read of zero bytes, so both the result and the
        // count are tested.
        while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read)
            m_bytes.append(buffer, read);
        return S_OK;
    }
    HRESULT Save(IStream* stream, bool) override
    {
        return stream->Write(m_bytes.data(), static_cast<uint32_t>(m_bytes.size()), nullptr);
    }
    HRESULT GetSizeMax(uint64_t* size) override
    {
        *size = m_bytes.size();
        return S_OK;
    }

    HRESULT GetRuntimeClassID(CLSID* clsid) override
    {
        *clsid = CLSID_FixtureBag2;
        return S_OK;
    }

private:
    com::RefCount m_refs;
    com::ModuleObject m_counted;
    CLSID m_class = kClass;
    std::vector<Property> m_properties;
    std::string m_bytes;
};

ComponentRegistry::ServerClass server(const CLSID& clsid, const std::string& name)
{
    // For "Bag" this gives "Bag Class", the ProgID "Fixture.Bag.1" and the one without a version,
    // "Fixture.Bag".
    return {clsid, name + " Class", "Fixture." + name + ".1", "Fixture." + name, GUID_NULL, {}};
}

const ComponentRegistry::ServerClass kClasses[] = {
    server(CLSID_FixtureBag2, "Bag2"), server(CLSID_FixtureBag, "Bag"), server(CLSID_FixtureStream, "Stream"),
    server(CLSID_FixtureStreamInit, "StreamInit"), server(CLSID_FixtureDesigner, "Designer")};

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    // The chain stops at the first call that returns true. When none takes the class id, result
    // keeps the code set above.
    com::ServeClass<FixtureObject<Kind::Bag2>>(clsid, CLSID_FixtureBag2, iid, object, result) ||
        com::ServeClass<FixtureObject<Kind::Bag>>(clsid, CLSID_FixtureBag, iid, object, result) ||
        com::ServeClass<FixtureObject<Kind::Stream>>(clsid, CLSID_FixtureStream, iid, object, result) ||
        com::ServeClass<FixtureObject<Kind::StreamInit>>(clsid, CLSID_FixtureStreamInit, iid, object, result) ||
        com::ServeClass<FixtureObject<Kind::Designer>>(clsid, CLSID_FixtureDesigner, iid, object, result);
    return result;
}

TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

TD_COM_EXPORT HRESULT DllRegisterServer()
{
    for (const auto& server : kClasses)
        ComponentRegistry::RegisterClass(server, ComponentRegistry::ThisLibrary());
    // This id gets a ProgID and no server. Creating it directly finds nothing, while its ProgID
    // leads to the Bag2 class.
    ComponentRegistry::SetDefault("CLSID\\" + StringFromCLSID(CLSID_FixtureProgIdOnly) + "\\ProgID", "Fixture.Bag2.1");
    return S_OK;
}

TD_COM_EXPORT HRESULT DllUnregisterServer()
{
    for (const auto& server : kClasses)
        ComponentRegistry::UnregisterClass(server);
    return S_OK;
}
