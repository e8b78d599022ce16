#pragma once
// The tool's menu commands from its static table (T::GetCommandMap): running and updating
// them, and adding its rows to the host's main menu while it has a client site. T answers
// IID_IUnknown with its controlling object and IID_IOleObject; Base is the embedding base
// that keeps the site (IJQOleObjectImplLite<T>).

#include "IdeHost.h"
#include "ToolBitmap.h"

namespace td {

// One row of a tool's command table; a row with a null text ends the table, an empty text
// is a separator.
template <class T>
struct JQCOMMAND_ENTRY {
    const char16_t* pszText;
    int32_t nMenuID;
    int32_t nPosition;
    int32_t nSubPosition;
    int32_t nCmdID;
    // 0 none; -999 to -1 the host's image of that absolute number; otherwise the tool's
    // bitmap whose id is the low 16 bits.
    int32_t nImage;
    HRESULT (T::*pfnCommand)();
    HRESULT (T::*pfnCommandUI)(IJQMenuItemTarget*);
};

template <class T, class Base, int N>
class CJQCommandTargetImpl : public Base, public IJQCommandTarget {
public:
    ~CJQCommandTargetImpl() override = default;

    HRESULT NotImplCommand() { return E_NOTIMPL; }
    HRESULT NotImplCommandUI(IJQMenuItemTarget*) { return E_NOTIMPL; }

    // The first row of the id that has a handler runs; S_FALSE when none does.
    HRESULT DoCommand(int32_t id) override
    {
        for (const JQCOMMAND_ENTRY<T>* row = T::GetCommandMap(); row->pszText; ++row)
            if (row->nCmdID == id && row->pfnCommand)
                return run(tool(), row->pfnCommand);
        return S_FALSE;
    }
    HRESULT UpdateCommandUI(int32_t id, IJQMenuItemTarget* target) override
    {
        for (const JQCOMMAND_ENTRY<T>* row = T::GetCommandMap(); row->pszText; ++row)
            if (row->nCmdID == id && row->pfnCommandUI)
                run(tool(), row->pfnCommandUI, target);
        return S_OK;
    }
    // Rows the host refuses are passed over; the answer is that of finding the menu.
    HRESULT AddMenuItems() override
    {
        ComPtr<IUnknown> self;
        ComPtr<IJQMainMenu> menu;
        const HRESULT hr = selfAndMenu(self, menu);
        if (FAILED(hr))
            return hr;
        menu->BeginUpdate();
        for (const JQCOMMAND_ENTRY<T>* row = T::GetCommandMap(); row->pszText; ++row) {
            ComPtr<IJQMenuItem> item;
            int32_t cookie = 0;
            menu->AddMenuItem(row->nMenuID, row->nPosition, row->nSubPosition, row->pszText, row->nCmdID, self.Get(),
                              item.Put(), &cookie);
            if (item && row->nImage != 0)
                showImage(item.Get(), row->nImage);
        }
        menu->EndUpdate();
        m_bMenuItemsAdded = true;
        return hr;
    }
    HRESULT RemoveMenuItems() override
    {
        if (!m_bMenuItemsAdded)
            return S_FALSE;
        ComPtr<IUnknown> self;
        ComPtr<IJQMainMenu> menu;
        const HRESULT hr = selfAndMenu(self, menu);
        if (FAILED(hr))
            return hr;
        m_bMenuItemsAdded = false;
        return menu->RemoveMenuItems(self.Get());
    }
    HRESULT GetMainMenu(IJQMainMenu** menu) override
    {
        if (!menu)
            return E_POINTER;
        *menu = nullptr;
        ComPtr<IOleObject> embedded;
        ComPtr<IOleClientSite> site;
        if (FAILED(tool()->QueryInterface(IID_IOleObject, embedded.PutVoid())) ||
            FAILED(embedded->GetClientSite(site.Put())) || !site)
            return E_FAIL;
        ComPtr<IServiceProvider> provider;
        const HRESULT hr = site->QueryInterface(IID_IServiceProvider, provider.PutVoid());
        if (FAILED(hr))
            return hr;
        if (!provider)
            return E_FAIL;
        return provider->QueryService(SID_SJQIde, IID_IJQMainMenu, reinterpret_cast<void**>(menu));
    }

    // A new site takes the rows away from the old one's menu and puts them in its own.
    HRESULT SetClientSite(IOleClientSite* site) override
    {
        ComPtr<IOleClientSite> old;
        this->GetClientSite(old.Put());
        const bool changed = old.Get() != site;
        if (changed)
            RemoveMenuItems();
        const HRESULT hr = Base::SetClientSite(site);
        if (changed && site)
            AddMenuItems();
        return hr;
    }

protected:
    bool m_bMenuItemsAdded = false;

private:
    T* tool() { return static_cast<T*>(this); }

    // The tool's controlling object (the rows' target) and the host's main menu.
    HRESULT selfAndMenu(ComPtr<IUnknown>& self, ComPtr<IJQMainMenu>& menu)
    {
        const HRESULT hr = tool()->QueryInterface(IID_IUnknown, self.PutVoid());
        return FAILED(hr) ? hr : GetMainMenu(menu.Put());
    }

    // Table rows name the defaults above as members of T. g++'s sanitizer checks the call of
    // such a converted member pointer against T after moving to the base it belongs to,
    // and reports a sound call as a wrong type: its type check stays off for this call.
    template <class Handler, class... Arguments>
    __attribute__((no_sanitize("vptr"))) static HRESULT run(T* object, Handler handler, Arguments... arguments)
    {
        return (object->*handler)(arguments...);
    }

    static void showImage(IJQMenuItem* item, int32_t image)
    {
        if (image >= -999 && image <= -1) {
            item->SetImage(-image);
            return;
        }
        int32_t answer = -1;
        item->CanSetBitmap(&answer);
        if (answer != 0)
            return;
        const QImage bitmap = LoadToolBitmap(T::kBitmapFolder, image & 0xFFFF);
        if (!bitmap.isNull())
            item->SetBitmap(bitmap);
    }
};

} // namespace td
