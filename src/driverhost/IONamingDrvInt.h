#pragma once
// The IO naming of one controller of a project (1, 2 or 8). It holds no names itself:
// every lookup goes anew to the first source that answers for the controller, in this
// order: a name file of a PLC programming tool attached through the IO naming module, the
// driver's own IO naming when the driver has it enabled, the project's IO name list of the
// controller. Texts inside the project are OEM; the module works in ANSI, so texts that
// cross to it are converted both ways.

#include "core/IONamingSeam.h"
#include "driverhost/ComponentLibrary.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {

class BinaryArchive;
class CPLCDriver;
class DBase;
class DIONamingContainer;
class IIONaming;
class ITagbridgeServer;
class ITagbridgeServer2;
class Terminal;
class TextArchive;

class IONamingDrvInt : public IONaming {
public:
    // The project's IO name list of a controller; the project gives it.
    using NamingContainerAccessor = std::function<DIONamingContainer*(int32_t controller)>;

    // project: the project whose IO fields follow the tag server's address changes.
    IONamingDrvInt(int32_t controller, NamingContainerAccessor lists, DBase* project = nullptr);
    ~IONamingDrvInt() override;
    IONamingDrvInt(const IONamingDrvInt&) = delete;
    IONamingDrvInt& operator=(const IONamingDrvInt&) = delete;

    // The settings value naming the IO naming module's library; a relative path lies
    // beside the program.
    static constexpr const char* kModuleSection = kComponentSection;
    static constexpr const char* kModuleKey = "IONaming";
    static constexpr const char* kDefaultModule = "components/libtagnames_srv.so";

    void SetDriver(CPLCDriver* driver) { m_driver = driver; }
    // True when a driver is set and reports its own IO naming enabled.
    bool DriverHasIONaming() const;
    bool UsesNameFile() const { return m_server != nullptr; }
    // The attached IO naming module object, null when none; the caller shares it.
    std::shared_ptr<IIONaming> GetNameFileServer() const { return m_server; }
    // Replaces the attached module object: the old one is let go, null detaches. The
    // controller shares the new one with the caller.
    void SetNameFileServer(std::shared_ptr<IIONaming> server);
    // Attaches the name file through ServeNameFile; an empty path detaches.
    void AttachNameFile(const std::string& path);
    // Ends a Tagbridge connection and makes a new module object, told the driver's
    // protocol (none without a driver: the MELSEC rules) and then the path, whatever it
    // holds, the name file server; the module tells the user what it cannot read. A module
    // that cannot be loaded leaves the controller detached without a message.
    void ServeNameFile(const std::string& path);
    // Whether the IO naming module can be loaded, so that a name file can be attached.
    static bool IsModuleAvailable();
    // The attached name file; while the module cannot be loaded, the path last asked for,
    // so that saving the project keeps it.
    std::string GetNameFile() const;
    // The project's list of this controller (2 and 8 their own, any other number the first).
    DIONamingContainer* GetNamingContainer() const;
    // The name-file dialog that fits the driver ("CDiaMelsecIONaming", "CDiaMewIONaming"),
    // empty when the driver offers neither.
    std::string NameFileDialogClass() const;

    // --- The Tagbridge connection -------------------------------------------------------
    // A connection exists only in the editions of the ZEV line; elsewhere no server is
    // ever created or held. Tests may change the edition's answer.
    static bool IsTagbridgeEdition();
    static void SetTagbridgeEdition(bool zevLine);
    // The settings value naming the tag server's library; none is shipped.
    static constexpr const char* kTagbridgeKey = "Tagbridge";
    // The view hint of a changed IO name list.
    static constexpr int32_t kNameListChangedHint = 11;
    // Seconds after the connection first reports online that the alarms are synchronised.
    static constexpr std::time_t kAlarmSyncDelay = 20;

    // A new server from the library the settings name; null, silently, when there is none.
    static std::shared_ptr<ITagbridgeServer> CreateTagbridgeServer();
    // Ends the connection; then, in a ZEV-line edition and for a server, opens one to it.
    void SetTagbridgeServer(std::shared_ptr<ITagbridgeServer> server);
    ITagbridgeServer* GetTagbridgeServer() const { return m_tagServer.get(); }
    bool IsTagbridgeConnected() const { return m_tagServer != nullptr; }
    bool IsOnline() const { return m_online; }
    bool OffersAlarms() const;
    // The alarm record kept as the defaults of alarms exchanged with the tag server, and
    // the alarm import projects (a DAlarmImportProjectContainer); null until a connection
    // was made.
    DBase* GetAlarmDefaults() const { return m_tagAlarm.get(); }
    DBase* GetAlarmImportProjects() const { return m_tagImportProjects.get(); }
    void ReleaseTagbridgeServer();
    // Tells the server the driver's file, protocol and PLC model and the terminal model.
    bool SetProjectInfo(CPLCDriver* driver, Terminal* terminal);
    // The connection settings changed: the next poll drops every tag entry of the list.
    void RequestTagbridgeRefresh() { m_refreshRequested = true; }
    // One poll: status, tag changes into the name list, alarm synchronisation, errors and
    // the login message.
    void PollTagbridge();
    // Each tells the server and answers its verdict; true without a connection.
    bool SendTagChange(int32_t kind, uint32_t tagId, const std::string& t1, const std::string& t2,
                       const std::string& t3, const std::string& t4, const std::string& t5, int32_t value);
    bool TagbridgeBeforeSave();
    // Opens the server's own editor on the tag of that Tagbridge name.
    bool OpenTagbridgeTagEditor(const std::string& tagbridgeName);
    bool TagbridgeDocumentClosed();
    bool TagbridgeSendText(const std::string& text);
    // The connection's "Tagbridge" section: the server's three lists, the alarm and the
    // alarm import projects. Outside the ZEV line the section read is kept as text and
    // written back unchanged. ImportText starts on the line after the section line, one
    // level deeper, and opens the connection.
    bool ExportText(TextArchive& archive) const;
    bool ImportText(TextArchive& archive);
    void Serialize(BinaryArchive& archive);
    // The clock of the delayed alarm synchronisation, seconds since 1970.
    void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }

    std::string GetName() const override { return {}; }
    bool IsAttached() const override { return static_cast<bool>(m_lists); }
    bool IOToName(const std::string& address, std::string& name) override;
    bool CanNameAddresses() override;
    bool NameToIO(const std::string& name, std::string& address) override;
    bool IOToComment(const std::string& address, std::string& comment) override;
    int32_t GetIOCommentLength(const std::string& address) override;
    bool IOFindGE(const std::string& key, std::string& address, std::string& name) override;
    bool IOFindFirst(std::string& address, std::string& name) override;
    bool IOFindNext(std::string& address, std::string& name) override;
    bool IOFindPrev(std::string& address, std::string& name) override;
    bool IOFindLast(std::string& address, std::string& name) override;
    bool IOFindCurr(std::string& address, std::string& name) override;
    bool NameFindGE(const std::string& key, std::string& address, std::string& name) override;
    bool NameFindFirst(std::string& address, std::string& name) override;
    bool NameFindNext(std::string& address, std::string& name) override;
    bool NameFindPrev(std::string& address, std::string& name) override;
    bool NameFindLast(std::string& address, std::string& name) override;
    bool NameFindCurr(std::string& address, std::string& name) override;

private:
    using ModuleLookup = void (IIONaming::*)(const std::string&, std::string&, long&);
    using DriverLookup = short (CPLCDriver::*)(const std::string&, std::string&);
    using ListLookup = bool (DIONamingContainer::*)(const std::string&, std::string&);
    using ModuleSearch = void (IIONaming::*)(const std::string&, std::string&, std::string&, long&);
    using DriverSearch = short (CPLCDriver::*)(const std::string&, std::string&, std::string&);
    using ListSearch = bool (DIONamingContainer::*)(const std::string&, std::string&, std::string&);
    using ModuleWalk = void (IIONaming::*)(std::string&, std::string&, long&);
    using DriverWalk = short (CPLCDriver::*)(std::string&, std::string&);
    using ListWalk = bool (DIONamingContainer::*)(std::string&, std::string&);

    bool lookup(ModuleLookup module, DriverLookup driver, ListLookup list, const std::string& key, std::string& out);
    bool search(ModuleSearch module, DriverSearch driver, ListSearch list, const std::string& key,
                std::string& address, std::string& name);
    bool walk(ModuleWalk module, DriverWalk driver, ListWalk list, std::string& address, std::string& name);
    template <typename ModuleCall, typename DriverCall, typename ListCall>
    bool route(ModuleCall module, DriverCall driver, ListCall list, std::string& first, std::string& second);

    // Tagbridge poll steps.
    void dropTagbridgeEntries(DIONamingContainer& names);
    void fetchTagChanges(DIONamingContainer& names);
    void rebindNamedIOFields(DIONamingContainer& names);
    void synchroniseAlarms();
    void openConnection();
    void serializeMembers(BinaryArchive& archive);
    void serializeSettingsLists(BinaryArchive& archive);

    int32_t m_controller;
    NamingContainerAccessor m_lists;
    DBase* m_project;
    std::shared_ptr<ITagbridgeServer> m_tagServer;
    ITagbridgeServer2* m_tagServer2 = nullptr;
    bool m_online = false;
    bool m_loginFailureReported = false;
    bool m_alarmsSynchronised = false;
    std::time_t m_syncDeadline = 0;
    bool m_refreshRequested = false;
    // The alarm settings and alarm import projects of the connection, made with it.
    std::unique_ptr<DBase> m_tagAlarm;
    std::unique_ptr<DBase> m_tagImportProjects;
    std::function<std::time_t()> m_clock;
    // Outside the ZEV line: the body lines of the "Tagbridge" section read.
    std::vector<std::string> m_keptSection;
    CPLCDriver* m_driver = nullptr;
    std::shared_ptr<IIONaming> m_server;
    // The path of an attach the module could not serve.
    std::string m_unservedPath;
};

} // namespace td
