// libtool_fixtures.so: the fixture tool on the tool framework (see FixtureTool.h).

#include "FixtureTool.h"

#include "CJQCommandTargetImpl.h"
#include "CJQMessageBoxTemplate.h"
#include "ClassFactory.h"
#include "ControlWindow.h"
#include "IJQOleObjectImplLite.h"
#include "IJQToolImpl.h"
#include "KalvoIDEClient.h"
#include "ToolRegistration.h"

#include <QLabel>

using namespace td;
using namespace td::fixture;

namespace {

// Colour stands here twice, as a variable with id 1 and as a property get with id 2, so the name
// alone does not identify a row; the kind or the id has to be used with it.
constexpr TypeMember kPropertyMembers[] = {
    {1, "Colour", "", MemberKind::Variable, 1},
    {2, "Colour", "", MemberKind::PropertyGet, 2},
    {3, "Paint", "", MemberKind::Method, 3},
};
// Clicked is likewise both a variable and a method, with different ids.
constexpr TypeMember kEventMembers[] = {
    {11, "Clicked", "", MemberKind::Variable, 4},
    {12, "Clicked", "", MemberKind::Method, 5},
};
constexpr TypeInfo kPropertiesInfo{IID_IFixtureTool, "IFixtureTool", "", kPropertyMembers, "fixture.chm"};
constexpr TypeInfo kEventsInfo{{0x6A1D0F44, 0x33C1, 0x4E0B, {0x9B, 0x20, 0x51, 0x7E, 0x0C, 0x3A, 0x88, 0x10}},
                               "_IFixtureToolEvents", "", kEventMembers, "fixture.chm"};
// Readers have to cope with a row without type information and must choose by flags, not by
// position. Two rows carry the default flag; the source flag marks the events, so the default
// interface that is no source is the third row.
constexpr ImplementedInterface kInterfaces[] = {
    {nullptr, 0},
    {&kEventsInfo, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE},
    {&kPropertiesInfo, IMPLTYPEFLAG_FDEFAULT},
};
constexpr TypeInfo kClassInfo{CLSID_FixtureTool, "FixtureTool", "", {}, "fixture.chm", kClassContext, kInterfaces};

// The tool under test. The framework reaches it through the tool, command and persistence
// interfaces, the tests through IFixtureTool. Handlers and persistence calls leave their names in
// m_calls, so a test can read which calls came and in what order. Several bases bring in IUnknown,
// and the one set of QueryInterface, AddRef and Release below serves them all.
class FixtureTool final : public IFixtureTool,
                          public CJQCommandTargetImpl<FixtureTool, IJQOleObjectImplLite<FixtureTool>, 2>,
                          public KalvoIDEClient<FixtureTool>,
                          public IJQToolImpl<FixtureTool>,
                          public CJQMessageBoxTemplate<FixtureTool>,
                          public IProvideClassInfo,
                          public IDispatch,
                          public IControlWindow,
                          public IPersistStreamInit {
public:
    static constexpr const char* kBitmapFolder = "tool_fixtures";
    static const CLSID& GetObjectCLSID() { return CLSID_FixtureTool; }
    // Only declared here: the table takes the addresses of the handlers, so it is defined after
    // the class is complete.
    static const JQCOMMAND_ENTRY<FixtureTool>* GetCommandMap();

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // IUnknown is answered through the IFixtureTool base each time, because COM compares these
        // pointers to tell whether two interfaces belong to one object. Each cast selects the base
        // subobject that was asked for, so the pointers may differ between interfaces.
        if (iid == IID_IUnknown || iid == IID_IFixtureTool)
            *object = static_cast<IFixtureTool*>(this);
        else if (iid == IID_IOleObject)
            *object = static_cast<IOleObject*>(this);
        else if (iid == IID_IJQCommandTarget)
            *object = static_cast<IJQCommandTarget*>(this);
        else if (iid == IID_IJQTool)
            *object = static_cast<IJQTool*>(this);
        else if (iid == IID_IProvideClassInfo && m_described)
            *object = static_cast<IProvideClassInfo*>(this);
        else if (iid == IID_IDispatch && m_described)
            *object = static_cast<IDispatch*>(this);
        else if (iid == IID_IControlWindow)
            *object = static_cast<IControlWindow*>(this);
        else if (iid == IID_IPersistStreamInit || iid == IID_IPersist)
            *object = static_cast<IPersistStreamInit*>(this);
        else
            return E_NOINTERFACE;
        // The caller owns one reference to what it receives; the failing paths return before this
        // and leave a null pointer.
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override
    {
        // The count is kept in a local because m_refs no longer exists after the delete.
        const uint32_t count = m_refs.Drop();
        if (count == 0)
            delete this;
        return count;
    }

    void SetToolTypeFlags(unsigned flags) override
    {
        // Each call sets all five flags anew. The bits do not follow the numbers in the member
        // names: 19, which is 16 + 2 + 1, turns on types 5, 0 and 2 and turns off 3 and 4.
        m_bToolType2 = flags & 1;
        m_bToolType0 = flags & 2;
        m_bToolType3 = flags & 4;
        m_bToolType4 = flags & 8;
        m_bToolType5 = flags & 16;
    }
    // Hands out the list itself, so a test can also empty it between two steps.
    std::vector<std::string>& Calls() override { return m_calls; }
    bool MenuItemsAdded() override { return m_bMenuItemsAdded; }
    HRESULT IdeCall(int index, const Guid& iid, IUnknown** out) override
    {
        // Lets a test call the protected-style helpers by number. Only cases 4 and 6 use iid. The
        // helper writes its own interface pointer into the caller's IUnknown slot, with no
        // QueryInterface in between, so the caller has to read it back as the interface belonging
        // to that index.
        switch (index) {
        case 0: return IdeGetServiceProvider(reinterpret_cast<IServiceProvider**>(out));
        case 1: return IdeGetApplicationObject(reinterpret_cast<IKalvoApplicationObject**>(out));
        case 2: return IdeGetIde(reinterpret_cast<IJQIde**>(out));
        case 3: return IdeGetClientServices(reinterpret_cast<IJQIdeClientServices**>(out));
        case 4: return IdeGetService(iid, out);
        case 5: return IdeGetToolMgr(reinterpret_cast<IJQToolMgr**>(out));
        case 6: return IdeGetTool(iid, out);
        case 7: return IdeGetSelectionManager(reinterpret_cast<ISelections**>(out));
        case 8: return IdeGetSelectedObjects(reinterpret_cast<ISelectedObjects**>(out));
        case 9: return IdeGetContainingWindow(reinterpret_cast<IJQWindow**>(out));
        }
        // Any index outside 0 to 9 ends here, and out is left untouched.
        return E_INVALIDARG;
    }
    int MessageBox(const char* text, const char* caption, uint32_t type) override
    {
        return JQMessageBox(text, caption, type);
    }
    // Switches IProvideClassInfo and IDispatch on or off in QueryInterface, so one class can play
    // a control with type information and one without. It starts without.
    void SetDescribed(bool described) override { m_described = described; }
    std::string& State() override { return m_state; }

    // IProvideClassInfo, IDispatch
    HRESULT GetClassInfo(const TypeInfo** info) override
    {
        *info = &kClassInfo;
        return S_OK;
    }
    HRESULT GetTypeInfoCount(uint32_t* count) override
    {
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(uint32_t, const TypeInfo** info) override
    {
        *info = &kPropertiesInfo;
        return S_OK;
    }

    // IControlWindow
    HRESULT CreateControlWindow(QWidget* parent, QWidget** window) override
    {
        // The label copies the state as it is now; a later change through State or Load does not
        // reach a window that already exists.
        m_window = new QLabel(QString::fromStdString(m_state), parent);
        *window = m_window;
        return S_OK;
    }
    HRESULT DestroyControlWindow() override
    {
        // Has to run while the parent still lives: Qt deletes children with their parent, and
        // m_window would then point to a label already gone. Setting it to null makes a second
        // call harmless.
        delete m_window;
        m_window = nullptr;
        return S_OK;
    }

    // IPersistStreamInit: the state text as it is.
    HRESULT GetClassID(CLSID* clsid) override { return GetUserClassID(clsid); }
    // S_OK means changed, so a host that asks first will save this object every time.
    HRESULT IsDirty() override { return S_OK; }
    HRESULT Load(IStream* stream) override
    {
        // Noted before anything is read, so a load that fails is in the list as well.
        m_calls.push_back("Load");
        std::string text;
        char buffer[64];
        uint32_t read = 0;
        // Collects pieces of up to 64 bytes until a read fails or brings nothing. The stream must
        // therefore hold nothing after this object's data, as no length is stored.
        while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read)
            text.append(buffer, read);
        // The prefix must stand at the very start. "state:red" passes and leaves "red" after the
        // six characters are cut off; without the prefix the old state is kept.
        if (text.rfind("state:", 0) != 0)
            return E_FAIL;
        m_state = text.substr(6);
        return S_OK;
    }
    // The state "unsaved" cannot be saved: a control whose save fails.
    HRESULT Save(IStream* stream, bool) override
    {
        if (m_state == "unsaved")
            return E_FAIL;
        // Written without a length or a closing zero, which is why Load reads to the end of the
        // stream.
        const std::string text = "state:" + m_state;
        return stream->Write(text.data(), static_cast<uint32_t>(text.size()), nullptr);
    }
    HRESULT GetSizeMax(uint64_t* size) override
    {
        *size = m_state.size() + 6;
        return S_OK;
    }
    HRESULT InitNew() override
    {
        // Leaves the state alone. Together with the entry made by Load it shows whether a host
        // initialised the object or loaded it.
        m_calls.push_back("InitNew");
        return S_OK;
    }

    // The handlers, each noting its call.
    HRESULT OnSecond() { return note("Second"); }
    HRESULT OnPictured() { return note("Pictured"); }
    HRESULT OnInner() { return note("Inner"); }
    HRESULT OnUpdateFirst(IJQMenuItemTarget*) { return note("UpdateFirst"); }
    HRESULT OnUpdateSecond(IJQMenuItemTarget*) { return note("UpdateSecond"); }
    HRESULT OnCloseProject() override { return note("OnCloseProject"); }
    HRESULT OnNewProject() override { return note("OnNewProject"); }
    HRESULT OnInitTool() override { return note("OnInitTool"); }
    HRESULT OnActiveObjectChanged() override { return note("OnActiveObjectChanged"); }
    HRESULT OnIDEClose() override { return note("OnIDEClose"); }
    HRESULT OnRTEClose() override { return note("OnRTEClose"); }
    HRESULT OnIDEIdle() override { return note("OnIDEIdle"); }
    HRESULT OnRTEIdle() override { return note("OnRTEIdle"); }
    HRESULT OnRTERunning() override { return note("OnRTERunning"); }

private:
    // Private, so that only Release can end the object; one on the stack or a delete from outside
    // does not compile.
    ~FixtureTool() override = default;
    HRESULT note(const char* name)
    {
        m_calls.push_back(name);
        return S_OK;
    }

    com::RefCount m_refs;
    std::vector<std::string> m_calls;
    bool m_described = false;
    std::string m_state;
    QLabel* m_window = nullptr;
};

using Entry = JQCOMMAND_ENTRY<FixtureTool>;
// First and Second share one command id but have different handlers: First has only an update
// handler, Second has both. A look-up by id alone cannot tell them apart. Inner repeats the 5 of
// Sub and differs in the number after it. The closing row with a null text must stay last, because
// GetCommandMap passes on a bare pointer without a length.
constexpr Entry kCommandMap[] = {
    {u"&Fixture", kFixtureMenu, 0, 0, 0, kFixtureBitmap, nullptr, nullptr},
    {u"First", kFixtureMenu, 1, 0, kDuplicateCommand, 0, nullptr, &FixtureTool::OnUpdateFirst},
    {u"Second", kFixtureMenu, 2, 0, kDuplicateCommand, -5, &FixtureTool::OnSecond, &FixtureTool::OnUpdateSecond},
    {u"Pictured", kFixtureMenu, 3, 0, kPicturedCommand, kFixtureBitmap, &FixtureTool::OnPictured, nullptr},
    {u"", kFixtureMenu, 4, 0, 0, 0, nullptr, nullptr},
    {u"Sub", kFixtureMenu, 5, 0, 0, 0, &FixtureTool::NotImplCommand, &FixtureTool::NotImplCommandUI},
    {u"Inner", kFixtureMenu, 5, 1, kInnerCommand, 0, &FixtureTool::OnInner, nullptr},
    {nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
};

const JQCOMMAND_ENTRY<FixtureTool>* FixtureTool::GetCommandMap() { return kCommandMap; }

// Registering and unregistering use this same record, so the two cannot drift apart.
const ComponentRegistry::ServerClass kFixtureClass{
    CLSID_FixtureTool, "Fixture Tool", "tool_fixtures.FixtureTool.1", kFixtureToolProgId, GUID_NULL, {}};

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    *object = nullptr;
    // This answer stands unless ServeClass recognises the class id and replaces it.
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    com::ServeClass<FixtureTool>(clsid, CLSID_FixtureTool, iid, object, result);
    return result;
}

// S_FALSE tells the host to keep the library loaded while something in it is still in use.
TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

TD_COM_EXPORT HRESULT DllRegisterServer() { return RegisterTool(kFixtureClass); }

TD_COM_EXPORT HRESULT DllUnregisterServer() { return UnregisterTool(kFixtureClass); }
