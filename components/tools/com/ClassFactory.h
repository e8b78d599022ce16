#pragma once
// The class factory of a component class T: T is default-constructible and starts with one
// reference. Factories are static objects of their library and are never freed.

#include "ComRuntime.h"

namespace td::com {

template <class T>
class ClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        T* created = new T();
        const HRESULT hr = created->QueryInterface(iid, object);
        created->Release();
        return hr;
    }
    HRESULT LockServer(bool lock) override
    {
        LockModule(lock);
        return S_OK;
    }
};

// Hands out the factory of T when clsid is T's class id.
template <class T>
bool ServeClass(const CLSID& clsid, const CLSID& classOfT, const IID& iid, void** object, HRESULT& result)
{
    if (!(clsid == classOfT))
        return false;
    static ClassFactory<T> factory;
    result = factory.QueryInterface(iid, object);
    return true;
}

} // namespace td::com
