/*
 * Gives a tool a ready base: the interface methods do the bookkeeping and then hand over to
 * overridable methods, so a derived tool changes behaviour by overriding those. State is stored
 * before the handler runs, so an override already sees the new active object or the set
 * initialisation flag. The handlers answer S_OK by default, and for initialisation and
 * notifications their result goes back to the host.
 */
#pragma once
// The tool side of IJQTool: the tool's kind from its flags, its size, its title, its
// initialisation and the host's notifications, each notification calling its handler.

#include "IdeHost.h"
#include "platform/CodePage.h"

#include <string>

namespace td {

template <class T>
class IJQToolImpl : public IJQTool {
public:
    virtual ~IJQToolImpl() = default;

    HRESULT SetActiveObject(IUnknown* object) override
    {
        m_spActiveObject = object;
        // The handler's result is dropped: the host gets S_OK even when an override fails.
        OnActiveObjectChanged();
        return S_OK;
    }
    // The stored pointer without a reference of the caller's.
    HRESULT GetActiveObject(IUnknown** object) override
    {
        if (!object)
            return E_POINTER;
        *object = m_spActiveObject.Get();
        return S_OK;
    }
    // The flags are tested in a fixed order, so with several set the first in the chain wins:
    // m_bToolType4 and m_bToolType0 together give JQToolType4, and no flag at all gives
    // JQToolType1.
    HRESULT GetToolType(JQToolType* type) override
    {
        if (!type)
            return E_POINTER;
        *type = m_bToolType2 ? JQToolType2
              : m_bToolType4 ? JQToolType4
              : m_bToolType3 ? JQToolType3
              : m_bToolType0 ? JQToolType0
              : m_bToolType5 ? JQToolType5 : JQToolType1;
        return S_OK;
    }
    HRESULT UpdateCmdUI() override { return E_NOTIMPL; }
    HRESULT GetSize(JQToolSize kind, int32_t* a, int32_t* b) override
    {
        // Every failure, a null pointer's E_POINTER included, reaches the host as E_NOTIMPL.
        return SUCCEEDED(GetToolSize(kind, a, b)) ? S_OK : E_NOTIMPL;
    }
    HRESULT GetTitle(std::u16string* title) override
    {
        if (!title)
            return E_POINTER;
        *title = m_bstrTitle;
        return S_OK;
    }
    HRESULT InitTool() override
    {
        // The flag stays set when OnInitTool fails, since nothing here clears it.
        m_bInitialized = true;
        return OnInitTool();
    }
    HRESULT ToolNotification(JQToolNotificationType type, VARIANT*) override
    {
        switch (type) {
        case JQIDEClose: return OnIDEClose();
        case JQRTEClose: return OnRTEClose();
        case JQIDEIdle: return OnIDEIdle();
        case JQRTEIdle: return OnRTEIdle();
        case JQRTERunning: return OnRTERunning();
        case JQCloseProject: return OnCloseProject();
        case JQNewProject: return OnNewProject();
        }
        // A type outside the cases is accepted without calling a handler.
        return S_OK;
    }

    virtual HRESULT OnCloseProject() { return S_OK; }
    virtual HRESULT OnNewProject() { return S_OK; }
    virtual HRESULT OnInitTool() { return S_OK; }
    virtual HRESULT OnActiveObjectChanged() { return S_OK; }
    virtual HRESULT OnIDEClose() { return S_OK; }
    virtual HRESULT OnRTEClose() { return S_OK; }
    virtual HRESULT OnIDEIdle() { return S_OK; }
    virtual HRESULT OnRTEIdle() { return S_OK; }
    virtual HRESULT OnRTERunning() { return S_OK; }
    // For other kinds a and b are left untouched, so a caller must look at the result before using
    // them.
    virtual HRESULT GetToolSize(JQToolSize kind, int32_t* a, int32_t* b)
    {
        if (!a || !b)
            return E_POINTER;
        switch (kind) {
        case JQToolSize3:
        case JQToolSize5:
            *a = 200;
            *b = 300;
            return S_OK;
        case JQToolSize4:
            *a = 300;
            *b = 200;
            return S_OK;
        default:
            return E_NOTIMPL;
        }
    }
    // title is 8-bit text in the ANSI code page.
    virtual HRESULT SetToolTitle(const char* title)
    {
        m_bstrTitle = AnsiToWide(title ? title : "");
        return S_OK;
    }

protected:
    bool m_bInitialized = false;
    bool m_bToolType2 = false;
    bool m_bToolType0 = false;
    bool m_bToolType3 = false;
    bool m_bToolType4 = false;
    bool m_bToolType5 = false;
    std::u16string m_bstrTitle;
    ComPtr<IUnknown> m_spActiveObject;
};

} // namespace td
