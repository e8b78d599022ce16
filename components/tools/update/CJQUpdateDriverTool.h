#pragma once
// The driver update tool: "&Update drivers" in the host's File menu with "&From internet"
// and "&From disk", both opening the driver list dialog. Drivers it unpacks wait in the
// staging folder "UpdateDrivers" of the shared drivers directory and are installed (and
// their libraries registered) the next time the tool is created.

#include "CInstalledDriver.h"
#include "CJQCommandTargetImpl.h"
#include "CJQMessageBoxTemplate.h"
#include "IJQOleObjectImplLite.h"
#include "IJQToolImpl.h"
#include "IJQUpdateDriverTool.h"
#include "KalvoIDEClient.h"

#include "ComRuntime.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

namespace td::update {

class CJQUpdateDriverTool final : public IJQUpdateDriverTool,
                                  public CJQCommandTargetImpl<CJQUpdateDriverTool, IJQOleObjectImplLite<CJQUpdateDriverTool>, 1>,
                                  public IJQToolImpl<CJQUpdateDriverTool>,
                                  public KalvoIDEClient<CJQUpdateDriverTool>,
                                  public CJQMessageBoxTemplate<CJQUpdateDriverTool> {
public:
    static constexpr const char* kBitmapFolder = "pkg_download_addin";

    CJQUpdateDriverTool();
    ~CJQUpdateDriverTool() override = default;

    static const CLSID& GetObjectCLSID() { return CLSID_JQUpdateDriverTool; }
    static const JQCOMMAND_ENTRY<CJQUpdateDriverTool>* GetCommandMap();

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

    // IDispatch
    HRESULT GetTypeInfoCount(uint32_t* count) override;
    HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) override;

    // IJQUpdateDriverTool
    HRESULT get_Name(const char16_t** name) override;
    HRESULT put_Name(const char16_t* name) override;
    HRESULT UpdateDriversFromInternet() override { return OnUpdateFromInternet(); }
    HRESULT UpdateDriversFromFile() override { return OnUpdateFromDisk(); }
    HRESULT put_WindowHandle(int32_t window) override;
    HRESULT get_ConfigurationFile(const char16_t** file) override;
    HRESULT put_ConfigurationFile(const char16_t* file) override;

    HRESULT OnInitTool() override;
    HRESULT OnUpdateFromInternet();
    HRESULT OnUpdateFromDisk();

    // One entry per driver component registered in the drivers' category that answers
    // both driver interfaces.
    HRESULT EnumInstalledDrivers(std::vector<CInstalledDriver>* list);
    // The shared drivers folder without a trailing "/": "Settings"/"SharedDriversDir" of the
    // tool's profile when set, else the "@" value of the shared drivers key; empty without
    // either.
    static std::string GetSharedDriversDir();
    // Registration: writes the shared drivers key, the profile's folder when it names one,
    // else the designer's driver folder.
    static HRESULT RegisterSharedDriversDir();
    // Registration: the application path of the host program (TD_HOST_PROGRAM), under
    // which a package's manuals and demonstrations are unpacked.
    static HRESULT RegisterApplicationPath();
    static std::string SharedDriversSetting();
    static std::string DesignerDriverFolder();
    QString ConfigurationFileText() const;
    // F1 in the dialogs: the help tool's "help.chm" at the dialogs' topic.
    void ShowHelp();

    // Installs what the staging folder holds: "*.so" and "*.chm" are copied into the
    // shared drivers directory and deleted; the libraries are registered. A library this
    // machine cannot load replaces nothing.
    void InstallStagedUpdates();
    void InstallStagedFile(const std::filesystem::path& staged);
    // Registers the library of that name in the shared drivers folder; false, with what
    // failed (the file, the reason) in failure, when the registration failed.
    static bool RegisterServer(const std::string& name, std::string* failure = nullptr);

private:
    void runList(class CDriverListDlg& dialog);
    void listDriverLibraries(std::vector<CInstalledDriver>& list);
    void tellInstallFailures();

    com::RefCount m_refs;
    com::ModuleObject m_module;
    std::u16string m_name;
    std::u16string m_configurationFile;
    int32_t m_windowHandle = 0;
    QPointer<QWidget> m_parent;
    // What the install at creation could not do, told once the host's window is known.
    QStringList m_installFailures;
};

} // namespace td::update
