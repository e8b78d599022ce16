#pragma once
// The catalogue control JQCatalogue: a tool of the component host ("Library") whose window
// is filled by the catalogue bar. It keeps the file paths of its open catalogues in a
// JQOpenCatalogueStrings collection and its background colour, in a property bag and, with
// the framework's version and extent before the property bag's text, in a stream.
//
// It tells its containers of changes to its colour and to its open catalogues through the
// property-change connection point, and asks them before its colour changes.
//
// The host places it through IControlWindow and keeps it through IPersistStreamInit; the
// in-place activation, view and storage interfaces of a full control are not served.

#include "IJQCatalogue.h"
#include "IJQOleObjectImplLite.h"
#include "IJQToolImpl.h"
#include "KalvoIDEClient.h"

#include "ComRuntime.h"
#include "ConnectionPoints.h"
#include "ControlWindow.h"
#include "PropertyNotifyPoint.h"
#include "SupportErrorInfoImpl.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QWidget;

namespace td::objshelf {

class CatalogueCommandHost;
class JQCCatManager;

class CJQCatalogue final : public IJQCatalogue,
                           public IControlWindow,
                           public IPersistStreamInit,
                           public IPersistPropertyBag,
                           public IJQOleObjectImplLite<CJQCatalogue>,
                           public IJQToolImpl<CJQCatalogue>,
                           public KalvoIDEClient<CJQCatalogue>,
                           public IProvideClassInfo,
                           public com::SupportErrorInfoImpl<IID_IJQCatalogue>,
                           public IConnectionPointContainer {
public:
    // The control's title as a tool and its short name for the user.
    static constexpr const char* kTitle = "Library";
    static constexpr uint32_t kDefaultBackColour = 0x00C08000;
    // The framework's property-map form in a stream.
    static constexpr uint32_t kStreamVersion = 0x0300;

    CJQCatalogue();

    static const CLSID& GetObjectCLSID() { return CLSID_JQCatalogue; }

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

    // IDispatch
    HRESULT GetTypeInfoCount(uint32_t* count) override;
    HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) override;
    // IJQCatalogue
    HRESULT GetOpenCatalogueStrings(IJQOpenCatalogueStrings** strings) override;
    HRESULT Close() override;
    HRESULT Open(const std::u16string& fileName) override;
    HRESULT get_Active(int32_t* index) override;
    HRESULT put_Active(int32_t index) override;
    HRESULT get_ActiveName(std::u16string* name) override;
    HRESULT Lock() override;
    HRESULT Unlock() override;
    HRESULT SetIcon(const std::u16string& iconName) override;
    HRESULT get_BackColor(uint32_t* colour) override;
    HRESULT put_BackColor(uint32_t colour) override;
    HRESULT IsLocked() override;
    // IControlWindow
    HRESULT CreateControlWindow(QWidget* parent, QWidget** window) override;
    HRESULT DestroyControlWindow() override;
    // IPersist, IPersistStreamInit, IPersistPropertyBag
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT InitNew() override;
    HRESULT IsDirty() override { return m_dirty ? S_OK : S_FALSE; }
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, bool clearDirty) override;
    HRESULT GetSizeMax(uint64_t* size) override;
    HRESULT Load(IPropertyBag* bag, IErrorLog* log) override;
    HRESULT Save(IPropertyBag* bag, bool clearDirty, bool saveAll) override;
    // IProvideClassInfo
    HRESULT GetClassInfo(const TypeInfo** info) override;
    // IConnectionPointContainer: the property-change notifications only.
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;

    // The first drawing: reads the host's libraries folder, makes the bar and opens the
    // collection's catalogues.
    void OnFirstDraw(QWidget& window);
    // Offered every key before the focus widget: F1 asks the host's help tool for the
    // control's help and goes on; Ctrl+C, Ctrl+V, Delete and Backspace are the copy, paste
    // and remove commands of the window with the focus. True when a command took the key.
    bool PreTranslateKey(int key, Qt::KeyboardModifiers modifiers);

    JQCCatManager* Bar() const { return m_bar; }
    const QString& LibrariesDir() const { return m_librariesDir; }
    // Adds the path to the open catalogues, or removes it, when it is not already so; a
    // change is told to the containers.
    void AddOpenCatalogue(const QString& path);
    void RemoveOpenCatalogue(const QString& path);

private:
    ~CJQCatalogue() override;
    void showError(const QString& text);
    IUnknown* identity() { return static_cast<IJQCatalogue*>(this); }
    // A persisted property changed: the control needs saving and its containers hear of it.
    void propertyChanged(int32_t dispid);

    com::RefCount m_refs;
    com::ModuleObject m_module;
    uint32_t m_backColour = kDefaultBackColour;
    QPointer<QWidget> m_window;
    JQCCatManager* m_bar = nullptr;
    std::unique_ptr<CatalogueCommandHost> m_commands;
    ComPtr<IJQOpenCatalogueStrings> m_openCatalogues;
    QString m_librariesDir;
    QSize m_extent;
    // The file the state is being loaded from, while it is (empty when it comes from no file).
    QString m_stateFile;
    bool m_dirty = false;
    com::PropertyNotifyPoint m_propertyNotifications{*this};
};

} // namespace td::objshelf
