#pragma once
// The IO naming of one controller of a project (1, 2 or 8). It holds no names itself:
// every lookup goes anew to the first source that answers for the controller, in this
// order: a name file of a PLC programming tool attached through the IO naming module, the
// driver's own IO naming when the driver has it enabled, the project's IO name list of the
// controller. Texts inside the project are OEM; the module works in ANSI, so texts that
// cross to it are converted both ways.

#include "core/IONamingSeam.h"

#include <functional>
#include <memory>
#include <string>

namespace td {

class CPLCDriver;
class DIONamingContainer;
class IIONaming;

class IONamingDrvInt : public IONaming {
public:
    // The project's IO name list of a controller; the project gives it.
    using NamingContainerAccessor = std::function<DIONamingContainer*(int32_t controller)>;

    IONamingDrvInt(int32_t controller, NamingContainerAccessor lists);
    ~IONamingDrvInt() override;
    IONamingDrvInt(const IONamingDrvInt&) = delete;
    IONamingDrvInt& operator=(const IONamingDrvInt&) = delete;

    // The settings value naming the IO naming module's library; a relative path lies
    // beside the program.
    static constexpr const char* kModuleSection = "Components";
    static constexpr const char* kModuleKey = "IONaming";
    static constexpr const char* kDefaultModule = "components/libtagnames_srv.so";

    void SetDriver(CPLCDriver* driver) { m_driver = driver; }
    // True when a driver is set and reports its own IO naming enabled.
    bool DriverHasIONaming() const;
    bool UsesNameFile() const { return m_server != nullptr; }
    // Attaches the name file through a new module object, told the driver's protocol
    // first (none without a driver: the MELSEC rules). A non-empty path ends a Tagbridge
    // connection. An empty path detaches; a module that cannot be loaded leaves the
    // controller detached without a message.
    void AttachNameFile(const std::string& path);
    // The attached name file; while the module cannot be loaded, the path last asked for,
    // so that saving the project keeps it.
    std::string GetNameFile() const;
    // The project's list of this controller (2 and 8 their own, any other number the first).
    DIONamingContainer* GetNamingContainer() const;
    // The name-file dialog that fits the driver ("CDiaMelsecIONaming", "CDiaMewIONaming"),
    // empty when the driver offers neither.
    std::string NameFileDialogClass() const;

    std::string GetName() const override { return {}; }
    bool IsAttached() const override { return static_cast<bool>(m_lists); }
    bool IOToName(const std::string& address, std::string& name) override;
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

    int32_t m_controller;
    NamingContainerAccessor m_lists;
    CPLCDriver* m_driver = nullptr;
    std::shared_ptr<IIONaming> m_server;
    // The path of an attach the module could not serve.
    std::string m_unservedPath;
};

} // namespace td
