#pragma once
// The embedding interface of a tool, whose one real task is keeping the client site. The
// user type names and miscellaneous status come from the tool's class key in the component
// registry. T provides GetObjectCLSID().

#include "ComRuntime.h"
#include "ComponentRegistry.h"
#include "Persistence.h"
#include "platform/CodePage.h"

#include <charconv>
#include <string>

namespace td {

template <class T>
class IJQOleObjectImplLite : public IOleObject {
public:
    virtual ~IJQOleObjectImplLite() = default;

    HRESULT SetClientSite(IOleClientSite* site) override
    {
        m_spClientSite = site;
        OnSiteChanged();
        return S_OK;
    }
    HRESULT GetClientSite(IOleClientSite** site) override
    {
        if (!site)
            return E_POINTER;
        *site = m_spClientSite.Get();
        if (*site)
            (*site)->AddRef();
        return S_OK;
    }
    HRESULT GetUserClassID(CLSID* clsid) override
    {
        if (!clsid)
            return E_POINTER;
        *clsid = T::GetObjectCLSID();
        return S_OK;
    }
    // The full form is the class key's default value; another form is the default value of
    // its "AuxUserType\<form>" key, or the full form when the class has none.
    HRESULT GetUserType(uint32_t form, std::u16string* type) override
    {
        if (!type)
            return E_POINTER;
        auto name = ComponentRegistry::GetValue(classKey());
        if (!name)
            return REGDB_E_CLASSNOTREG;
        if (form != USERCLASSTYPE_FULL)
            if (const auto named = ComponentRegistry::GetValue(classKey() + "\\AuxUserType\\" + std::to_string(form)))
                name = named;
        *type = AnsiToWide(*name);
        return S_OK;
    }
    // The class key's "MiscStatus" value; a class without one has none of the flags.
    HRESULT GetMiscStatus(uint32_t, uint32_t* status) override
    {
        if (!status)
            return E_POINTER;
        *status = 0;
        if (!ComponentRegistry::GetValue(classKey()))
            return REGDB_E_CLASSNOTREG;
        if (const auto text = ComponentRegistry::GetValue(classKey() + "\\MiscStatus"))
            std::from_chars(text->data(), text->data() + text->size(), *status);
        return S_OK;
    }

    virtual HRESULT OnSiteChanged() { return S_OK; }

protected:
    ComPtr<IOleClientSite> m_spClientSite;

private:
    static std::string classKey() { return "CLSID\\" + StringFromCLSID(T::GetObjectCLSID()); }
};

} // namespace td
