#pragma once
// The help manager tool: the host's Help menu and help for the objects of the other tools.
// Help files are found by a fixed search over the file's own path, the host's help folder
// and the shared drivers folder, falling back to the contents of "help.chm". Its interface
// reports errors through error information; it calls nobody back.

#include "CJQCommandTargetImpl.h"
#include "CJQMessageBoxTemplate.h"
#include "IJQHelpTool.h"
#include "IJQOleObjectImplLite.h"
#include "IJQToolImpl.h"
#include "KalvoIDEClient.h"

#include "ComRuntime.h"
#include "NoConnectionPoints.h"
#include "SupportErrorInfoImpl.h"

#include <optional>
#include <string>

namespace td::help {

class CJQHelpTool final : public com::SupportErrorInfoImpl<IID_IJQHelpTool>,
                          public com::NoConnectionPoints,
                          public IJQHelpTool,
                          public CJQCommandTargetImpl<CJQHelpTool, IJQOleObjectImplLite<CJQHelpTool>, 1>,
                          public IPersist,
                          public KalvoIDEClient<CJQHelpTool>,
                          public IJQToolImpl<CJQHelpTool>,
                          public IJQHelpToolSettings,
                          public CJQMessageBoxTemplate<CJQHelpTool> {
public:
    static constexpr const char* kBitmapFolder = "docs_viewer_addin";

    CJQHelpTool();
    ~CJQHelpTool() override = default;

    static const CLSID& GetObjectCLSID() { return CLSID_JQHelpTool; }
    static const JQCOMMAND_ENTRY<CJQHelpTool>* GetCommandMap();

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

    // IDispatch
    HRESULT GetTypeInfoCount(uint32_t* count) override;
    HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) override;
    // IPersist
    HRESULT GetClassID(CLSID* clsid) override;

    // IJQHelpTool
    HRESULT ShowHelp() override;
    HRESULT ShowHelpForObject(IUnknown* object) override;
    HRESULT ShowHelpForProperty(IUnknown* object, int32_t dispid) override;
    HRESULT ShowHelpForEvent(IUnknown* object, int32_t dispid) override;
    HRESULT ShowHelpForNameInObject(IUnknown* object, const char16_t* name) override;
    HRESULT CloseHelp() override;
    HRESULT ShowHelpFile(const char16_t* fileName, uint32_t context) override;
    HRESULT ShowHelpForPropertyPage(IPropertyPage* page) override;
    HRESULT ShowHelpForScript(const char16_t* fileName, const char16_t* keyword) override;

    // IJQHelpToolSettings
    HRESULT get_hWnd(int32_t* window) override;
    HRESULT put_hWnd(int32_t window) override;
    HRESULT get_CommonFilePath(const char16_t** path) override;
    HRESULT put_CommonFilePath(const char16_t* path) override;
    HRESULT get_HelpFileName(const char16_t** name) override;
    HRESULT put_HelpFileName(const char16_t* name) override;
    HRESULT get_HelpDirectory(const char16_t** directory) override;
    HRESULT put_HelpDirectory(const char16_t* directory) override;
    HRESULT ReadTolvaneCommonFilePathFromRegistry() override;

    HRESULT OnInitTool() override;
    HRESULT OnSearchForKeyword(const std::string& file, const char16_t* keyword);

    // The menu commands.
    HRESULT OnContents();
    HRESULT OnSearch();
    HRESULT OnIndex();
    HRESULT OnControllerHelp();

private:
    using Text = std::optional<std::u16string>;

    // The help-file search: whether a help window opened for file (UTF-8).
    bool ShowHelp(const std::string& file, uint32_t command, uintptr_t data);
    bool attempt(const std::string& file, uint32_t command, uintptr_t data);
    bool showMember(const TypeInfo& info, const TypeMember& member);
    // The help of the first member named name among info's variables, then (on their own
    // walk) among its functions; functions: every member that is not a variable, or with
    // propertiesOnly only property get and put functions. Whether a search opened a window.
    bool showNamedMember(const TypeInfo& info, std::u16string_view name, bool propertiesOnly);
    static std::string utf8(const Text& text);
    static const char16_t* handOut(const Text& text) { return text ? text->c_str() : nullptr; }

    com::RefCount m_refs;
    com::ModuleObject m_module;
    Text HelpFileName;
    Text CommonFilePath;
    Text HelpDirectory;
    int32_t hWnd = 0;
};

} // namespace td::help
