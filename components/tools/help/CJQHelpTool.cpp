/*
 * Opens the topic, contents, index or search that fits an object, member, property page or script,
 * and offers help from the host's Help menu as well. The ShowHelpFor operations work out a help
 * file and a context number, then call the three-argument ShowHelp, which tries the file in
 * several folders; when that fails, ShowHelp without arguments is the usual last resort. The
 * folders, the default file name and the owner window are shared fields, filled by the constructor
 * and OnInitTool and changeable through the settings interface.
 */
#include "CJQHelpTool.h"

#include "HelpToolTypeInfo.h"
#include "HtmlHelp.h"
#include "JQCom.h"

#include "ComponentRegistry.h"

#include <filesystem>

namespace td::help {

namespace {

constexpr const char16_t* kDefaultHelpFile = u"help.chm";
constexpr uint32_t kNoClassContext = 500000;
// The shared drivers folder, as the drivers' installation records it.
constexpr const char* kSharedDriversKey = "HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers";
// The registry value's limit with its terminator.
constexpr size_t kMaxPath = 260;

constexpr const char* kControllerHelpText =
    "For Controller help, go to the Controller Properties dialog,\n"
    "select Controller system and click Settings.\n"
    "In the Properties dialog for the Controller system, click Help.";

using Entry = JQCOMMAND_ENTRY<CJQHelpTool>;
constexpr Entry kCommandMap[] = {
    {u"&Help", kHelpMenu, 0, 0, 0, 0, &CJQHelpTool::NotImplCommand, &CJQHelpTool::NotImplCommandUI},
    {u"&Contents...", kHelpMenu, 10, 0, 4401, 204, &CJQHelpTool::OnContents, &CJQHelpTool::NotImplCommandUI},
    {u"&Search...", kHelpMenu, 11, 0, 4402, 203, &CJQHelpTool::OnSearch, &CJQHelpTool::NotImplCommandUI},
    {u"&Index...", kHelpMenu, 12, 0, 4403, 0, &CJQHelpTool::OnIndex, &CJQHelpTool::NotImplCommandUI},
    {u"Controller help", kHelpMenu, 14, 0, 4406, 0, &CJQHelpTool::OnControllerHelp, &CJQHelpTool::NotImplCommandUI},
    {nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
};

// Name and extension of a file, its folder dropped.
std::string nameOf(const std::string& file) { return std::filesystem::path(file).filename().string(); }

// The first member with the id wins, so of an accessor pair sharing one id the one listed first
// supplies the help context. The pointer leads into info's own list and is null when nothing
// matches.
const TypeMember* memberOf(const TypeInfo& info, int32_t dispid)
{
    for (const TypeMember& member : info.members)
        if (member.dispid == dispid)
            return &member;
    return nullptr;
}

} // namespace

CJQHelpTool::CJQHelpTool() : HelpFileName(kDefaultHelpFile)
{
    ReadTolvaneCommonFilePathFromRegistry();
}

const JQCOMMAND_ENTRY<CJQHelpTool>* CJQHelpTool::GetCommandMap() { return kCommandMap; }

// IUnknown and IDispatch are answered through the IJQHelpTool base, so every request for IUnknown
// yields the same pointer, as COM identity demands. Each other id needs the cast to its own base,
// whose address within the object can differ.
HRESULT CJQHelpTool::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IJQHelpTool || iid == IID_IDispatch)
        *object = static_cast<IJQHelpTool*>(this);
    else if (iid == IID_ISupportErrorInfo)
        *object = static_cast<ISupportErrorInfo*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IJQCommandTarget)
        *object = static_cast<IJQCommandTarget*>(this);
    else if (iid == IID_IPersist)
        *object = static_cast<IPersist*>(this);
    else if (iid == IID_IJQTool)
        *object = static_cast<IJQTool*>(this);
    else if (iid == IID_IJQHelpToolSettings)
        *object = static_cast<IJQHelpToolSettings*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// The host holds the tool while its menu rows are in the menu (they name it as their
// target): by the time the last reference goes, the rows are gone.
uint32_t CJQHelpTool::Release()
{
    // The count is copied out because m_refs is gone once the object is deleted.
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

HRESULT CJQHelpTool::GetTypeInfoCount(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CJQHelpTool::GetTypeInfo(uint32_t index, const TypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = index == 0 ? &kHelpToolInterfaceInfo : nullptr;
    return index == 0 ? S_OK : E_INVALIDARG;
}

HRESULT CJQHelpTool::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_JQHelpTool;
    return S_OK;
}

// --- The help-file search ----------------------------------------------------------------

bool CJQHelpTool::attempt(const std::string& file, uint32_t command, uintptr_t data)
{
    return HtmlHelp(hWnd, file.c_str(), command, data) != 0;
}

// Tries candidates in order until one opens. With file "C:/app/drv.chm" and HelpDirectory "D:/h/"
// it asks for the file as given, "D:/h/drv.chm", drv.chm in the shared folder, then
// "D:/h/help.chm" with the caller's command and last with HH_DISPLAY_TOPIC. HelpDirectory is
// joined to the name without a separator, so it must end with one. An empty file fails at once.
bool CJQHelpTool::ShowHelp(const std::string& file, uint32_t command, uintptr_t data)
{
    if (file.empty())
        return false;
    if (attempt(file, command, data))
        return true;
    const std::string name = nameOf(file);
    // Without a help folder the candidates under it cannot name a real file.
    if (HelpDirectory && attempt(utf8(HelpDirectory) + name, command, data))
        return true;
    if (attempt(utf8(CommonFilePath) + "/" + name, command, data))
        return true;
    if (!HelpDirectory)
        return false;
    const std::string inFolder = utf8(HelpDirectory) + "help" + std::filesystem::path(file).extension().string();
    return attempt(inFolder, command, data) || attempt(inFolder, HH_DISPLAY_TOPIC, 0);
}

std::string CJQHelpTool::utf8(const Text& text) { return text ? WideToUtf8(*text) : std::string(); }

bool CJQHelpTool::showMember(const TypeInfo& info, const TypeMember& member)
{
    return ShowHelp(info.helpFile ? info.helpFile : "", HH_HELP_CONTEXT, member.helpContext);
}

// Looks through the variables first and then through the functions, taking the first match of each
// pass. propertiesOnly narrows the second pass to property accessors, so a method of the same name
// is passed over; otherwise every kind but variables counts there.
bool CJQHelpTool::showNamedMember(const TypeInfo& info, std::u16string_view name, bool propertiesOnly)
{
    const auto named = [&](const TypeMember& member) { return member.name && Utf8ToWide(member.name) == name; };
    bool opened = false;
    for (const TypeMember& member : info.members)
        if (member.kind == MemberKind::Variable && named(member)) {
            opened = showMember(info, member);
            break;
        }
    for (const TypeMember& member : info.members) {
        const bool function = propertiesOnly ? member.kind == MemberKind::PropertyGet ||
                                                   member.kind == MemberKind::PropertyPut
                                             : member.kind != MemberKind::Variable;
        if (function && named(member)) {
            opened = showMember(info, member);
            break;
        }
    }
    return opened;
}

// --- IJQHelpTool ---------------------------------------------------------------------------

HRESULT CJQHelpTool::ShowHelp()
{
    ShowHelp(utf8(HelpFileName), HH_DISPLAY_TOC, 0);
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpForObject(IUnknown* object)
{
    if (!object)
        return S_OK;
    std::string file = utf8(HelpFileName);
    uint32_t context = kNoClassContext;
    ComPtr<IProvideClassInfo> provider;
    if (SUCCEEDED(object->QueryInterface(IID_IProvideClassInfo, provider.PutVoid()))) {
        const TypeInfo* info = nullptr;
        // The defaults above serve an object without IProvideClassInfo; here they are dropped. If
        // GetClassInfo then fails, the empty name makes ShowHelp fail and the contents are tried
        // instead.
        file.clear();
        context = 0;
        if (SUCCEEDED(provider->GetClassInfo(&info)) && info) {
            file = info->helpFile ? info->helpFile : "";
            context = info->helpContext;
        }
    }
    if (!ShowHelp(file, HH_HELP_CONTEXT, context))
        ShowHelp();
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpForProperty(IUnknown* object, int32_t dispid)
{
    if (!object)
        return S_OK;
    // -1 stands for no particular member, so the help of the object as a whole is shown.
    if (dispid == -1)
        return ShowHelpForObject(object);
    ComPtr<IDispatch> dispatch;
    const TypeInfo* info = nullptr;
    const TypeMember* member = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid())) &&
        SUCCEEDED(dispatch->GetTypeInfo(0, &info)) && info)
        member = memberOf(*info, dispid);
    if (!member)
        return ShowHelp();
    // The member's context is tried in its type's own help file first, then the same context in
    // the tool's file, then the contents.
    if (!showMember(*info, *member) && !ShowHelp(utf8(HelpFileName), HH_HELP_CONTEXT, member->helpContext))
        ShowHelp();
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpForEvent(IUnknown* object, int32_t dispid)
{
    const TypeInfo* events = nullptr;
    if (!JQCom::ObjectTypeInfoEvents(object, &events))
        return S_OK;
    const TypeMember* member = memberOf(*events, dispid);
    // An id the event type does not have shows nothing; the contents are tried when a known
    // event's help does not open.
    if (member && !showMember(*events, *member))
        ShowHelp();
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpForNameInObject(IUnknown* object, const char16_t* name)
{
    if (!object)
        return S_OK;
    if (name) {
        const TypeInfo* properties = nullptr;
        // Properties come before events, so a name in both gives the property's help if that
        // opens; a name that opens nothing ends with the object's own help.
        if (JQCom::ObjectTypeInfoProperties(object, &properties) && showNamedMember(*properties, name, true))
            return S_OK;
        const TypeInfo* events = nullptr;
        if (JQCom::ObjectTypeInfoEvents(object, &events) && showNamedMember(*events, name, false))
            return S_OK;
    }
    return ShowHelpForObject(object);
}

HRESULT CJQHelpTool::CloseHelp()
{
    HtmlHelp(0, nullptr, HH_CLOSE_ALL, 0);
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpFile(const char16_t* fileName, uint32_t context)
{
    // A null name means the tool's own file, while an empty one fails in ShowHelp and leads to the
    // contents.
    const std::string file = fileName ? WideToUtf8(fileName) : utf8(HelpFileName);
    if (!ShowHelp(file, HH_HELP_CONTEXT, context))
        ShowHelp();
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpForPropertyPage(IPropertyPage* page)
{
    if (!page)
        return S_OK;
    PROPPAGEINFO info;
    if (FAILED(page->GetPageInfo(&info)))
        return ShowHelp();
    const std::string file = WideToUtf8(info.helpFile);
    // The page's context number is kept through three tries: the page's file, the tool's file,
    // then the page's bare file name in the shared folder.
    if (!ShowHelp(file, HH_HELP_CONTEXT, info.helpContext) &&
        !ShowHelp(utf8(HelpFileName), HH_HELP_CONTEXT, info.helpContext) &&
        !ShowHelp(utf8(CommonFilePath) + nameOf(file), HH_HELP_CONTEXT, info.helpContext))
        ShowHelp();
    return S_OK;
}

HRESULT CJQHelpTool::ShowHelpForScript(const char16_t* fileName, const char16_t* keyword)
{
    const std::string file = fileName ? WideToUtf8(fileName) : std::string();
    // The index has to open first; the keyword is then looked up in the same file.
    if (ShowHelp(file, HH_DISPLAY_INDEX, 0))
        OnSearchForKeyword(file, keyword);
    else
        ShowHelp();
    return S_OK;
}

HRESULT CJQHelpTool::OnSearchForKeyword(const std::string& file, const char16_t* keyword)
{
    // link holds a bare pointer into keywords, so both must live until ShowHelp returns. A null
    // keyword is passed on as null, not as empty text.
    const std::string keywords = keyword ? WideToAnsi(keyword) : std::string();
    HH_AKLINK link;
    link.pszKeywords = keyword ? keywords.c_str() : nullptr;
    ShowHelp(file, HH_KEYWORD_LOOKUP, reinterpret_cast<uintptr_t>(&link));
    return S_OK;
}

// --- IJQHelpToolSettings -------------------------------------------------------------------

HRESULT CJQHelpTool::get_hWnd(int32_t* window)
{
    if (window)
        *window = hWnd;
    return S_OK;
}

HRESULT CJQHelpTool::put_hWnd(int32_t window)
{
    hWnd = window;
    return S_OK;
}

HRESULT CJQHelpTool::get_CommonFilePath(const char16_t** path)
{
    // An unset or empty path is read from the registry again, so a folder recorded after
    // construction is still found.
    if (!CommonFilePath || CommonFilePath->empty())
        ReadTolvaneCommonFilePathFromRegistry();
    if (path)
        *path = handOut(CommonFilePath);
    return S_OK;
}

HRESULT CJQHelpTool::put_CommonFilePath(const char16_t* path)
{
    CommonFilePath = path ? Text(path) : std::nullopt;
    return S_OK;
}

HRESULT CJQHelpTool::get_HelpFileName(const char16_t** name)
{
    if (name)
        *name = handOut(HelpFileName);
    return S_OK;
}

HRESULT CJQHelpTool::put_HelpFileName(const char16_t* name)
{
    HelpFileName = name ? Text(name) : std::nullopt;
    return S_OK;
}

HRESULT CJQHelpTool::get_HelpDirectory(const char16_t** directory)
{
    if (directory)
        *directory = handOut(HelpDirectory);
    return S_OK;
}

HRESULT CJQHelpTool::put_HelpDirectory(const char16_t* directory)
{
    // Null unsets the folder, which makes ShowHelp skip the candidates under it; an empty string
    // counts as set.
    HelpDirectory = directory ? Text(directory) : std::nullopt;
    return S_OK;
}

// A missing key, or a value too long for the folder names the drivers use, leaves the path
// as it was.
HRESULT CJQHelpTool::ReadTolvaneCommonFilePathFromRegistry()
{
    const auto folder = ComponentRegistry::GetValue(kSharedDriversKey);
    // A value of 259 bytes is accepted and one of 260 refused, which leaves room for the
    // terminator.
    if (folder && folder->size() < kMaxPath)
        CommonFilePath = Utf8ToWide(*folder + "/");
    return S_OK;
}

// --- The tool ------------------------------------------------------------------------------

HRESULT CJQHelpTool::OnInitTool()
{
    ComPtr<IJQIdeClientServices> services;
    if (SUCCEEDED(IdeGetClientServices(services.Put()))) {
        VARIANT value;
        // A setting of another type, or none, keeps the folder already there.
        if (SUCCEEDED(services->GetSetting(u"HelpDir", &value)) && value.vt == VT_BSTR)
            HelpDirectory = value.text;
    }
    // Zeroed first for a host without IJQIde, and again when GetMainWindow fails, as it may have
    // written to hWnd by then.
    hWnd = 0;
    ComPtr<IJQIde> ide;
    if (SUCCEEDED(IdeGetIde(ide.Put())) && FAILED(ide->GetMainWindow(&hWnd)))
        hWnd = 0;
    // A name set before initialisation is replaced by the default here.
    HelpFileName = kDefaultHelpFile;
    return S_OK;
}

HRESULT CJQHelpTool::OnContents() { return ShowHelp(); }

HRESULT CJQHelpTool::OnSearch()
{
    // query must outlive the call, as its address alone is passed on.
    HH_FTS_QUERY query;
    ShowHelp(utf8(HelpFileName), HH_DISPLAY_SEARCH, reinterpret_cast<uintptr_t>(&query));
    return S_OK;
}

HRESULT CJQHelpTool::OnIndex()
{
    ShowHelp(utf8(HelpFileName), HH_DISPLAY_INDEX, 0);
    return S_OK;
}

HRESULT CJQHelpTool::OnControllerHelp()
{
    // JQMessageBox asks the host for its main window itself, so put_hWnd does not change this
    // box's owner.
    JQMessageBox(kControllerHelpText, "Info", MB_OK);
    return S_OK;
}

} // namespace td::help
