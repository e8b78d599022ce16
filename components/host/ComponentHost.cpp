/*
 * Creates the listed COM objects, wires each to the host and keeps them in one list in order of
 * creation. AddObject takes an object through site, initialisation, saved state, window and
 * notifications, and Stop undoes this from the last object to the first. While an object lives,
 * its property changes come back through a sink and may save its state at once. Objects reach the
 * host's interfaces through their client site, and each other through GetTool. State file problems
 * gather in one list until they are taken.
 */
#include "ComponentHost.h"

#include "ControlWindow.h"
#include "HostClientSite.h"
#include "ISatchel.h"
#include "WindowHandles.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

#include <QMainWindow>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace td::host {

namespace {

// The selection of a host that has no objects to select.
class EmptySelection final : public com::SingleInterfaceObject<ISelectedObjects, IID_ISelectedObjects> {};

// The code is made unsigned and padded to eight digits, so E_FAIL reads 0x80004005 and not as a
// negative number.
QString failure(const std::u16string& progId, const char* what, HRESULT hr)
{
    return QStringLiteral("%1: %2 (error 0x%3)")
        .arg(QString::fromStdU16String(progId), QString::fromLatin1(what))
        .arg(static_cast<uint32_t>(hr), 8, 16, QLatin1Char('0'));
}

// A file stream of the property bag server on path.
HRESULT openStream(const std::filesystem::path& path, int32_t access, int32_t creation, ComPtr<IStream>& stream)
{
    ComPtr<IJQFileStream> file;
    HRESULT hr = CoCreateInstance(CLSID_JQFileStream, nullptr, CLSCTX_INPROC_SERVER, IID_IJQFileStream, file.PutVoid());
    if (SUCCEEDED(hr))
        hr = file->Open(Utf8ToWide(path.string()), access, creation);
    if (SUCCEEDED(hr))
        hr = file.As(IID_IStream, stream);
    return hr;
}

// The state persist saves, in a memory stream (a property bag of Satchel holds one).
HRESULT saveToMemory(IPersistStreamInit& persist, std::string& bytes)
{
    ComPtr<IStream> memory;
    HRESULT hr = CoCreateInstance(CLSID_JQSatchel, nullptr, CLSCTX_INPROC_SERVER, IID_IStream, memory.PutVoid());
    // The second argument asks the object to clear its dirty flag, which propertyChanged later
    // reads through IsDirty.
    if (SUCCEEDED(hr))
        hr = persist.Save(memory.Get(), true);
    uint64_t size = 0;
    // Seeking to the end yields the size, and the position must then go back to the start before
    // the read.
    if (SUCCEEDED(hr))
        hr = memory->Seek(0, STREAM_SEEK_END, &size);
    // An empty stream has nothing to read back (and says so with a failure).
    if (SUCCEEDED(hr) && size > 0)
        hr = memory->Seek(0, STREAM_SEEK_SET, nullptr);
    if (SUCCEEDED(hr) && size > 0) {
        bytes.resize(size);
        uint32_t read = 0;
        hr = memory->Read(bytes.data(), uint32_t(size), &read);
        // The buffer is cut to what was really read, or emptied on failure, so no zero padding
        // gets into the state file.
        bytes.resize(SUCCEEDED(hr) ? read : 0);
    }
    return hr;
}

} // namespace

// Forms a ring of references: the host holds the object, the object's connection point holds the
// sink, and the sink holds the host. Stop breaks it with Unadvise.
class ComponentHost::PropertySink final
    : public com::SingleInterfaceObject<IPropertyNotifySink, IID_IPropertyNotifySink> {
public:
    PropertySink(ComponentHost& host, IUnknown* object) : m_host(&host), m_object(object) {}

    HRESULT OnChanged(int32_t) override
    {
        m_host->propertyChanged(m_object);
        return S_OK;
    }
    HRESULT OnRequestEdit(int32_t) override { return S_OK; }

private:
    ComPtr<ComponentHost> m_host;
    // Only compared: the host holds the object while the sink is advised.
    IUnknown* m_object;
};

// The window, tab widget, settings and menu are kept as plain pointers and a reference, without
// ownership, and must outlive their use here.
ComponentHost::ComponentHost(QMainWindow* window, QTabWidget* controls, HostSettings& settings, HostMainMenu* menu)
    : m_window(window), m_controls(controls), m_settings(settings), m_menu(menu)
{
}

QStringList ComponentHost::Start()
{
    QStringList failures;
    if (const auto libraries = m_settings.Setting("LibrariesDir")) {
        std::error_code error;
        std::filesystem::create_directories(*libraries, error);
        if (error)
            failures << QStringLiteral("The libraries folder %1 could not be made: %2")
                            .arg(QString::fromStdString(*libraries), QString::fromStdString(error.message()));
    }
    // Tools come before controls, so a control can already find them through GetTool while it is
    // set up. A failed object is noted and the loop goes on.
    for (const auto& list : {m_settings.Tools(), m_settings.Controls()})
        for (const std::u16string& progId : list)
            if (const HRESULT hr = AddObject(progId); FAILED(hr))
                failures << failure(progId, "could not be created", hr);
    return failures;
}

// Fails only when the class is unknown or cannot be created. The interfaces asked for afterwards
// are optional: an object without one of them skips that step and is still hosted.
HRESULT ComponentHost::AddObject(const std::u16string& progId)
{
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr))
        return hr;
    Hosted hosted;
    hosted.progId = progId;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, hosted.object.PutVoid());
    if (FAILED(hr))
        return hr;
    ComPtr<IOleObject> embedded;
    if (SUCCEEDED(hosted.object.As(IID_IOleObject, embedded)))
        embedded->SetClientSite(NewSite().Get());
    ComPtr<IJQTool> tool;
    if (SUCCEEDED(hosted.object.As(IID_IJQTool, tool)))
        tool->InitTool();
    loadState(hosted);
    placeControl(hosted);
    // Advised after loading and placing, so changes the object announces during those steps cause
    // no save.
    adviseNotifications(hosted);
    m_objects.push_back(std::move(hosted));
    return S_OK;
}

void ComponentHost::Stop()
{
    // Goes backwards so that the tools, created first, are still there while the controls close.
    for (auto hosted = m_objects.rbegin(); hosted != m_objects.rend(); ++hosted) {
        // Unadvising first keeps changes made during the shutdown from triggering further saves,
        // and lets go of the sink and its reference to the host.
        if (hosted->notifications)
            hosted->notifications->Unadvise(hosted->notificationCookie);
        // The state is taken while the object still has its window and its site, before it is told
        // that the host closes.
        saveState(*hosted);
        ComPtr<IControlWindow> control;
        if (hosted->window && SUCCEEDED(hosted->object.As(IID_IControlWindow, control))) {
            // removeTab only takes the page out of the tab widget and does not delete it; the
            // control destroys its own window next.
            m_controls->removeTab(m_controls->indexOf(hosted->window));
            control->DestroyControlWindow();
        }
        ComPtr<IJQTool> tool;
        if (SUCCEEDED(hosted->object.As(IID_IJQTool, tool)))
            tool->ToolNotification(JQIDEClose, nullptr);
        ComPtr<IOleObject> embedded;
        if (SUCCEEDED(hosted->object.As(IID_IOleObject, embedded)))
            embedded->SetClientSite(nullptr);
    }
    // The list is emptied only after every object has been told, so GetTool can still answer
    // during the loop. An empty list also lets Start begin anew.
    m_objects.clear();
}

ComPtr<IOleClientSite> ComponentHost::NewSite()
{
    return ComPtr<IOleClientSite>::Attach(new HostClientSite(this, m_menu));
}

// Leaves the object either loaded from its file or freshly initialised by InitNew. An object
// without IPersistStreamInit is passed over.
void ComponentHost::loadState(Hosted& hosted)
{
    ComPtr<IPersistStreamInit> persist;
    if (FAILED(hosted.object.As(IID_IPersistStreamInit, persist)))
        return;
    const auto file = m_settings.StateFile(hosted.progId);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        persist->InitNew();
        return;
    }
    ComPtr<IStream> stream;
    HRESULT hr = openStream(file, GENERIC_READ, jqFileOpenExisting, stream);
    if (SUCCEEDED(hr))
        hr = persist->Load(stream.Get());
    if (FAILED(hr)) {
        // An unreadable state (a hand edit, a damaged file) starts the control afresh; the
        // file is left as it is and not saved over, so that nothing in it is lost. The reason
        // is the system's when the file itself does not read, else its contents are at fault.
        std::string reason;
        if (ReadWholeFile(file, &reason))
            reason = "its contents are not a state the control reads (a hand edit or a damaged copy)";
        m_stateFailures << QStringLiteral("The saved state of %1 could not be read: %2. The file %3 is kept as it "
                                          "is and is not saved over when the host closes.")
                               .arg(QString::fromStdU16String(hosted.progId), QString::fromStdString(reason),
                                    QString::fromStdString(file.string()));
        // The flag guards saveState itself, so it stops both the saves on property changes and the
        // one in Stop, until Stop drops the entry.
        hosted.saveState = false;
        persist->InitNew();
    }
}

// The control writes its state into memory; the host writes that to a temporary file
// beside the state file, flushed to the disk and renamed over it: a save that fails or is
// cut short leaves the last state whole, and a failure of the disk is told in the system's
// words.
void ComponentHost::saveState(const Hosted& hosted)
{
    ComPtr<IPersistStreamInit> persist;
    if (!hosted.saveState || FAILED(hosted.object.As(IID_IPersistStreamInit, persist)))
        return;
    const auto file = m_settings.StateFile(hosted.progId);
    std::error_code ignored;
    // An error here needs no report of its own: without the folder the write below fails and
    // supplies the reason.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string reason;
    std::string state;
    if (const HRESULT hr = saveToMemory(*persist.Get(), state); FAILED(hr))
        reason = QStringLiteral("the control could not write its state (error 0x%1)")
                     .arg(static_cast<uint32_t>(hr), 8, 16, QLatin1Char('0'))
                     .toStdString();
    else if (WriteFileAtomically(file, state, &reason))
        return;
    // Reached when the control could not deliver its state or the file could not be written; a
    // successful write has returned above.
    m_stateFailures << QStringLiteral("The state of %1 could not be saved in %2: %3. The file keeps the state saved "
                                      "before.")
                           .arg(QString::fromStdU16String(hosted.progId), QString::fromStdString(file.string()),
                                QString::fromStdString(reason));
}

void ComponentHost::adviseNotifications(Hosted& hosted)
{
    ComPtr<IConnectionPointContainer> container;
    if (FAILED(hosted.object.As(IID_IConnectionPointContainer, container)) ||
        FAILED(container->FindConnectionPoint(IID_IPropertyNotifySink, hosted.notifications.Put())))
        return;
    // The local reference ends with this function; from then on the connection point's reference
    // keeps the sink alive.
    const auto sink = ComPtr<PropertySink>::Attach(new PropertySink(*this, hosted.object.Get()));
    // A non-empty pointer tells Stop that the cookie is valid, so a refused Advise must clear it.
    if (FAILED(hosted.notifications->Advise(sink.Get(), &hosted.notificationCookie)))
        hosted.notifications.Reset();
}

void ComponentHost::propertyChanged(IUnknown* object)
{
    // Looked up by object pointer, since entries move when the vector grows. An object still being
    // set up is not in the list yet, and its change is ignored.
    const auto hosted = std::find_if(m_objects.begin(), m_objects.end(),
                                     [object](const Hosted& candidate) { return candidate.object.Get() == object; });
    ComPtr<IPersistStreamInit> persist;
    if (hosted != m_objects.end() && SUCCEEDED(hosted->object.As(IID_IPersistStreamInit, persist)) &&
        persist->IsDirty() == S_OK)
        saveState(*hosted);
}

QStringList ComponentHost::TakeStateFailures() { return std::exchange(m_stateFailures, {}); }

// An object that makes no window stays hosted without a tab, and its null window makes Stop skip
// the teardown. The tab shows the object's short type name, or the progId if it has none.
void ComponentHost::placeControl(Hosted& hosted)
{
    ComPtr<IControlWindow> control;
    if (FAILED(hosted.object.As(IID_IControlWindow, control)))
        return;
    QWidget* window = nullptr;
    if (FAILED(control->CreateControlWindow(m_controls, &window)) || !window)
        return;
    QString title = QString::fromStdU16String(hosted.progId);
    ComPtr<IOleObject> embedded;
    std::u16string userType;
    if (SUCCEEDED(hosted.object.As(IID_IOleObject, embedded)) &&
        SUCCEEDED(embedded->GetUserType(USERCLASSTYPE_SHORT, &userType)) && !userType.empty())
        title = QString::fromStdU16String(userType);
    m_controls->addTab(window, title);
    hosted.window = window;
}

HRESULT ComponentHost::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    // IUnknown is answered through one fixed base, because COM compares identities by that pointer
    // and several bases here could each supply one.
    if (iid == IID_IUnknown || iid == IID_IJQIde)
        *object = static_cast<IJQIde*>(this);
    else if (iid == IID_IJQIdeClientServices)
        *object = static_cast<IJQIdeClientServices*>(this);
    else if (iid == IID_IJQToolMgr)
        *object = static_cast<IJQToolMgr*>(this);
    else if (iid == IID_IKalvoApplicationObject)
        *object = static_cast<IKalvoApplicationObject*>(this);
    else if (iid == IID_ISelections)
        *object = static_cast<ISelections*>(this);
    else if (iid == IID_IJQWindow)
        *object = static_cast<IJQWindow*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t ComponentHost::Release()
{
    // The count is copied to a local, since no member may be read after the delete.
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

// Takes an interface id as text and answers the first object, in order of creation, that
// implements it. The pointer handed out is that very interface, typed as IUnknown.
HRESULT ComponentHost::GetTool(const char16_t* iid, IUnknown** tool)
{
    if (!tool)
        return E_POINTER;
    *tool = nullptr;
    IID wanted;
    if (!iid || FAILED(CLSIDFromString(WideToUtf8(iid), &wanted)))
        return E_INVALIDARG;
    for (const Hosted& hosted : m_objects) {
        // This pointer gives up its reference at the end of the block, so the caller's needs an
        // AddRef of its own.
        ComPtr<IUnknown> found;
        if (SUCCEEDED(hosted.object->QueryInterface(wanted, found.PutVoid()))) {
            *tool = found.Get();
            (*tool)->AddRef();
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT ComponentHost::GetMainWindow(int32_t* window)
{
    if (!window)
        return E_POINTER;
    *window = WindowHandles::Handle(m_window);
    return S_OK;
}

HRESULT ComponentHost::GetSetting(const char16_t* name, VARIANT* value)
{
    if (!name || !value)
        return E_POINTER;
    // An unknown name is refused and leaves the caller's value untouched.
    const auto setting = m_settings.Setting(WideToUtf8(name));
    if (!setting)
        return E_INVALIDARG;
    *value = VARIANT::Bstr(Utf8ToWide(*setting));
    return S_OK;
}

HRESULT ComponentHost::GetSelectedObjects(ISelectedObjects** selected)
{
    if (!selected)
        return E_POINTER;
    *selected = new EmptySelection();
    return S_OK;
}

} // namespace td::host
