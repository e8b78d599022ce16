#include "CJQUpdateDriverTool.h"

#include "CDriverListDlg.h"
#include "DriverFiles.h"
#include "MaxPath.h"
#include "UpdateToolStrings.h"

#include "ComponentRegistry.h"
#include "IJQHelpTool.h"
#include "IOpcDriverInfo.h"
#include "ToolMessageBox.h"
#include "WindowHandles.h"
#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"
#include "platform/VersionLibrary.h"

#include <QFileDialog>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

namespace td::update {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSharedDriversKey = "HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers";
constexpr uint32_t kDialogHelpContext = 413001;
// How many classes of the category one pass creates; a driver that throws ends its pass.
constexpr size_t kBatch = 100;

using Entry = JQCOMMAND_ENTRY<CJQUpdateDriverTool>;
constexpr Entry kCommandMap[] = {
    {u"&File", kFileMenu, 0, 0, 0, 0, &CJQUpdateDriverTool::NotImplCommand, &CJQUpdateDriverTool::NotImplCommandUI},
    {u"&Update drivers", kFileMenu, 16, 0, 0, 0, &CJQUpdateDriverTool::NotImplCommand,
     &CJQUpdateDriverTool::NotImplCommandUI},
    {u"", kFileMenu, 17, 0, 0, 0, &CJQUpdateDriverTool::NotImplCommand, &CJQUpdateDriverTool::NotImplCommandUI},
    {u"&From internet", kFileMenu, 16, 1, 2307, 0, &CJQUpdateDriverTool::OnUpdateFromInternet,
     &CJQUpdateDriverTool::NotImplCommandUI},
    {u"&From disk", kFileMenu, 16, 2, 2308, 0, &CJQUpdateDriverTool::OnUpdateFromDisk,
     &CJQUpdateDriverTool::NotImplCommandUI},
    {nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
};

constexpr TypeMember kMembers[] = {
    {-800, "Name", "", MemberKind::PropertyGet},
    {1, "UpdateDriversFromInternet", ""},
    {2, "UpdateDriversFromFile", ""},
    {3, "WindowHandle", "", MemberKind::PropertyPut},
    {4, "ConfigurationFile", "", MemberKind::PropertyGet},
};
constexpr TypeInfo kInterfaceInfo{IID_IJQUpdateDriverTool, "IJQUpdateDriverTool", "IJQUpdateDriverTool Interface",
                                  kMembers};

void restartMessage()
{
    ShowToolMessageBox(0, "Restart the application to receive the changes.  ", "Information",
                       MB_OK | MB_ICONINFORMATION);
}

} // namespace

CJQUpdateDriverTool::CJQUpdateDriverTool() : m_name(u"UpdateDriverTool"), m_configurationFile(u"drivers.kdd")
{
    m_bToolType4 = true;
    SetToolTitle("UpdateDriverTool");
    // A settings file that is there but does not read is told once and left as it is.
    if (const std::string error = SettingsStore(ProfileFile()).ReadError(); !error.empty())
        m_installFailures << QStringLiteral("The tool's settings could not be read: %1. The file is kept as it is; "
                                            "settings changed now are not saved.")
                                 .arg(QString::fromStdString(error));
    InstallStagedUpdates();
}

const JQCOMMAND_ENTRY<CJQUpdateDriverTool>* CJQUpdateDriverTool::GetCommandMap() { return kCommandMap; }

HRESULT CJQUpdateDriverTool::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IJQUpdateDriverTool || iid == IID_IDispatch)
        *object = static_cast<IJQUpdateDriverTool*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IJQCommandTarget)
        *object = static_cast<IJQCommandTarget*>(this);
    else if (iid == IID_IJQTool)
        *object = static_cast<IJQTool*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t CJQUpdateDriverTool::Release()
{
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

HRESULT CJQUpdateDriverTool::GetTypeInfoCount(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CJQUpdateDriverTool::GetTypeInfo(uint32_t index, const TypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = index == 0 ? &kInterfaceInfo : nullptr;
    return index == 0 ? S_OK : E_INVALIDARG;
}

HRESULT CJQUpdateDriverTool::get_Name(const char16_t** name)
{
    if (!name)
        return E_POINTER;
    *name = m_name.c_str();
    return S_OK;
}

HRESULT CJQUpdateDriverTool::put_Name(const char16_t* name)
{
    m_name = name ? name : u"";
    return S_OK;
}

HRESULT CJQUpdateDriverTool::put_WindowHandle(int32_t window)
{
    m_windowHandle = window;
    if (window != 0)
        m_parent = WindowHandles::Window(window);
    tellInstallFailures();
    return S_OK;
}

HRESULT CJQUpdateDriverTool::get_ConfigurationFile(const char16_t** file)
{
    if (!file)
        return E_POINTER;
    *file = m_configurationFile.c_str();
    return S_OK;
}

HRESULT CJQUpdateDriverTool::put_ConfigurationFile(const char16_t* file)
{
    m_configurationFile = file ? file : u"";
    return S_OK;
}

QString CJQUpdateDriverTool::ConfigurationFileText() const { return QString::fromStdU16String(m_configurationFile); }

HRESULT CJQUpdateDriverTool::OnInitTool()
{
    int32_t window = 0;
    ComPtr<IJQIde> ide;
    if (SUCCEEDED(IdeGetIde(ide.Put())) && SUCCEEDED(ide->GetMainWindow(&window)))
        m_windowHandle = window;
    ComPtr<IJQIdeClientServices> services;
    if (SUCCEEDED(IdeGetClientServices(services.Put()))) {
        VARIANT value;
        if (SUCCEEDED(services->GetSetting(u"ProductName", &value)) && value.vt == VT_BSTR)
            m_configurationFile = value.text + u".kdd";
    }
    if (window != 0)
        m_parent = WindowHandles::Window(window);
    tellInstallFailures();
    return S_OK;
}

void CJQUpdateDriverTool::runList(CDriverListDlg& dialog)
{
    dialog.SetTool(this);
    if (!dialog.OnInitDialog())
        return;
    dialog.exec();
    if (dialog.ChangesMade())
        restartMessage();
}

HRESULT CJQUpdateDriverTool::OnUpdateFromInternet()
{
    CDriverListDlg dialog(m_parent.data());
    runList(dialog);
    return S_OK;
}

HRESULT CJQUpdateDriverTool::OnUpdateFromDisk()
{
    const QString file = QFileDialog::getOpenFileName(m_parent.data(), QString(), QString(),
                                                      QStringLiteral("Driver File (*.kdd)"));
    if (file.isEmpty())
        return S_OK;
    CDriverListDlg dialog(QFileInfo(file).absoluteFilePath(), m_parent.data());
    runList(dialog);
    return S_OK;
}

void CJQUpdateDriverTool::ShowHelp()
{
    ComPtr<IUnknown> tool;
    ComPtr<IJQHelpTool> help;
    if (SUCCEEDED(IdeGetTool(IID_IJQHelpTool, tool.Put())) && SUCCEEDED(tool.As(IID_IJQHelpTool, help)))
        help->ShowHelpFile(u"help.chm", kDialogHelpContext);
}

std::string CJQUpdateDriverTool::SharedDriversSetting()
{
    return SettingsStore(ProfileFile()).GetProfileString("Settings", "SharedDriversDir", "");
}

std::string CJQUpdateDriverTool::DesignerDriverFolder()
{
    // The components lie in the folder "components" beside the designer, whose driver folder
    // is "drivers" beside it unless its settings name another.
    const fs::path program = ComponentRegistry::ThisLibrary().parent_path().parent_path();
    return SettingsStore(UserConfigDirectory() / "settings.ini")
        .GetProfileString("HMI Drivers", "Dir", (program / "drivers").string());
}

HRESULT CJQUpdateDriverTool::RegisterSharedDriversDir()
{
    std::string folder = SharedDriversSetting();
    if (folder.empty())
        folder = DesignerDriverFolder();
    return ComponentRegistry::SetDefault(kSharedDriversKey, folder) ? S_OK : REGDB_E_WRITEREGDB;
}

// The build runs the registration, and the host is the program that loads the tool: its
// application path is the folder that holds it beside the components folder, where the
// designer keeps its "manual" and "demo" folders too.
HRESULT CJQUpdateDriverTool::RegisterApplicationPath()
{
    const fs::path program = ComponentRegistry::ThisLibrary().parent_path().parent_path();
    return ComponentRegistry::SetValue(std::string(kAppPathsKey) + TD_HOST_PROGRAM, "Path", program.string())
               ? S_OK
               : REGDB_E_WRITEREGDB;
}

std::string CJQUpdateDriverTool::GetSharedDriversDir()
{
    std::string folder = SharedDriversSetting();
    if (folder.empty())
        folder = ComponentRegistry::GetValue(kSharedDriversKey).value_or("");
    if (folder.size() >= kMaxPath)
        return {};
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Without a shared drivers directory nothing is staged, so nothing is installed either.
void CJQUpdateDriverTool::InstallStagedUpdates()
{
    const std::string shared = GetSharedDriversDir();
    if (shared.empty())
        return;
    const std::string staging = shared + "/UpdateDrivers";
    std::error_code error;
    if (!fs::is_directory(staging, error) && !CreateDirectoryPath(staging))
        return;
    for (const char* extension : {".so", ".chm"}) {
        std::vector<fs::path> files;
        for (fs::directory_iterator entry(staging, error), end; !error && entry != end; entry.increment(error))
            if (entry->is_regular_file(error) && EqualsNoCase(entry->path().extension().string(), extension))
                files.push_back(entry->path());
        for (const fs::path& file : files)
            InstallStagedFile(file);
    }
}

// The staged file is copied into a temporary file beside its target, a library ("*.so") is
// loaded from there to learn that this machine can load it, and only then is the copy
// renamed over the target: a file that is no library never replaces a driver, and a copy
// that fails (a full disk, a read-only folder) leaves the old file. Either is told; a file
// that is no library leaves the staging folder, one that could not be copied or checked
// stays staged for the next start.
void CJQUpdateDriverTool::InstallStagedFile(const fs::path& staged)
{
    const fs::path target = fs::path(GetSharedDriversDir()) / staged.filename();
    std::string copy = (target.parent_path() / ("." + staged.filename().string() + "-XXXXXX")).string();
    const int descriptor = ::mkstemp(copy.data());
    std::error_code error;
    if (descriptor < 0) {
        error.assign(errno, std::generic_category());
    } else {
        // Written here, not by the standard library's copy, which tells a full disk as an
        // "Input/output error": the system's own reason of the call that failed is kept.
        const auto failed = [&error] { error.assign(errno != 0 ? errno : EIO, std::generic_category()); };
        errno = 0;
        const auto bytes = ReadWholeFile(staged);
        if (!bytes || !WriteAll(descriptor, *bytes) || ::fsync(descriptor) != 0)
            failed();
        if (::close(descriptor) != 0 && !error)
            failed();
    }
    const bool library = staged.extension() == ".so";
    QString problem;
    bool judged = false;
    if (!error && library)
        problem = LibraryLoadProblem(copy, &judged);
    if (!error && problem.isEmpty())
        fs::rename(copy, target, error);
    std::error_code ignored;
    const QString shown = QString::fromStdString(target.string());
    if (!problem.isEmpty()) {
        fs::remove(copy, ignored);
        // Without the loader's verdict (the registration program missing) the file stays.
        if (judged)
            fs::remove(staged, ignored);
        m_installFailures << LoadToolString(judged ? kNoLibraryString : kNotInstalledString).arg(shown, problem);
        return;
    }
    if (error) {
        if (descriptor >= 0)
            fs::remove(copy, ignored);
        m_installFailures << LoadToolString(kNotInstalledString).arg(shown, QString::fromStdString(error.message()));
        return;
    }
    if (!fs::remove(staged, error))
        return;
    std::string failure;
    if (library && !RegisterServer(staged.stem().string(), &failure))
        m_installFailures << QString::fromStdString(failure);
}

// A library without a registration entry (a driver plug-in of the designer, no component)
// needs none.
bool CJQUpdateDriverTool::RegisterServer(const std::string& name, std::string* failure)
{
    const std::string library = GetSharedDriversDir() + "/" + name + ".so";
    const QString reason = RunRegistrationProgram("-s", library);
    if (reason.isEmpty())
        return true;
    if (failure)
        *failure = QStringLiteral("The driver library %1 was installed but not registered: %2")
                       .arg(QString::fromStdString(library), reason)
                       .toStdString();
    return false;
}

// Once the host's window is there: what the install at creation could not do.
void CJQUpdateDriverTool::tellInstallFailures()
{
    if (m_installFailures.isEmpty())
        return;
    const QString text = std::exchange(m_installFailures, {}).join(QLatin1Char('\n'));
    ShowToolMessageBox(m_windowHandle, text.toLocal8Bit().constData(),
                       LoadToolString(kToolTitleString).toLocal8Bit().constData(), MB_OK | MB_ICONWARNING);
}

HRESULT CJQUpdateDriverTool::EnumInstalledDrivers(std::vector<CInstalledDriver>* list)
{
    if (!list)
        return S_OK;
    std::error_code error;
    if (!fs::exists(ComponentRegistry::File(), error)) {
        JQMessageBox("Unable to create ComponentCategoriesMgr.\nPlease install and register the control.",
                     LoadToolString(kToolTitleString).toLocal8Bit().constData(), MB_OK | MB_ICONERROR);
        return E_FAIL;
    }
    const std::string category = "\\Implemented Categories\\" + StringFromCLSID(CATID_OpcDrivers);
    std::vector<CLSID> classes;
    for (const std::string& key : SettingsStore(ComponentRegistry::File()).GetSectionNames()) {
        CLSID clsid;
        if (StartsWithNoCase(key, "CLSID\\") && key.size() > category.size() &&
            EqualsNoCase(key.substr(key.size() - category.size()), category) &&
            SUCCEEDED(CLSIDFromString(key.substr(6, key.size() - 6 - category.size()), &clsid)))
            classes.push_back(clsid);
    }
    for (size_t batch = 0; batch < classes.size(); batch += kBatch) {
        try {
            for (size_t index = batch; index < std::min(batch + kBatch, classes.size()); ++index) {
                const std::string key = "CLSID\\" + StringFromCLSID(classes[index]);
                CInstalledDriver driver{ComponentRegistry::LibraryOf(classes[index]).string(),
                                        ComponentRegistry::GetValue(key + "\\UserName").value_or(""), {}};
                ComPtr<IUnknown> object;
                if (FAILED(CoCreateInstance(classes[index], nullptr, CLSCTX_ALL, IID_IDispatch, object.PutVoid())))
                    continue;
                ComPtr<IUnknown> presence;
                ComPtr<IOpcDriverInfo> info;
                if (FAILED(object->QueryInterface(IID_IOpcDriver, presence.PutVoid())) ||
                    FAILED(object->QueryInterface(IID_IOpcDriverInfo, info.PutVoid())))
                    continue;
                std::u16string description;
                std::u16string version;
                info->GetDriverInfo(&description, &version);
                driver.m_strVersion = WideToUtf8(version);
                list->push_back(std::move(driver));
            }
        } catch (...) {
            // A driver that throws ends its batch; the next batch still runs.
        }
    }
    listDriverLibraries(*list);
    return S_OK;
}

// The driver libraries in the shared drivers folder, as the designer reads its own: each
// library with a version record, its version from that record in the designer's form.
// Libraries the category listed already are not listed twice.
void CJQUpdateDriverTool::listDriverLibraries(std::vector<CInstalledDriver>& list)
{
    const std::string shared = GetSharedDriversDir();
    if (shared.empty())
        return;
    std::error_code error;
    std::vector<fs::path> libraries;
    for (fs::directory_iterator entry(shared, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().extension() == ".so" && entry->is_regular_file(error))
            libraries.push_back(entry->path());
    std::sort(libraries.begin(), libraries.end());
    for (const fs::path& library : libraries) {
        const bool listed = std::any_of(list.begin(), list.end(), [&](const CInstalledDriver& driver) {
            return fs::path(driver.m_strPath).lexically_normal() == library.lexically_normal();
        });
        uint32_t high = 0;
        uint32_t low = 0;
        if (listed || !jq_ChkVersion(library.string(), high, low))
            continue;
        std::string name;
        jq_GetVerStr(library.string(), "FileDescription", name);
        list.push_back({library.string(), name, FormatDriverVersion(high, low)});
    }
}

} // namespace td::update
