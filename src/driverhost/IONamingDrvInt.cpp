/*
 * Answers name, address and comment lookups for one controller by passing each to a single source.
 * The public lookup methods hand member pointers for the module, the driver and the project's list
 * to lookup, search or walk, which wrap them for route; route picks the source and does the ANSI
 * and OEM conversion. The rest manages the attached name file: m_server holds the module object,
 * and m_unservedPath remembers a path for which no object could be made. No more than one of the
 * two is set, because SetNameFileServer clears the path whenever it changes the object.
 */
#include "driverhost/IONamingDrvInt.h"

#include "IIONaming.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DIONamingContainer.h"
#include "platform/CodePage.h"
#include "driverhost/ComponentLibrary.h"
#include "platform/UserPrompt.h"

namespace td {

namespace {

// Handed to the module as its message callback. The first argument is the context given at
// creation, which is null here and so goes unused.
void showModuleMessage(void*, const char* caption, const char* text)
{
    // The callback receives the caption first, while ShowMessage takes the text first, so the two
    // change places here.
    GetUserPrompt().ShowMessage(text, caption, UserPrompt::Icon::Warning);
}

// A new object of the IO naming module; null when the module cannot be loaded. The object
// keeps the module loaded for as long as it lives.
std::shared_ptr<IIONaming> createModuleObject()
{
    // Filled by FindComponentExport and then passed on with the new object, so that the library is
    // not unloaded while the object still needs its code.
    std::shared_ptr<DynamicLibrary> library;
    const auto create = reinterpret_cast<IONamingCreateFunction>(FindComponentExport(
        IONamingDrvInt::kModuleKey, IONamingDrvInt::kDefaultModule, kIONamingCreateName, library));
    return OwnComponentObject(create ? create(&showModuleMessage, nullptr) : nullptr, library);
}

// For the driver's short results any nonzero value counts, so -1 is a hit here (65535 after the
// cast). The module's long flag follows another rule, in which -1 is a miss, so it must not be
// tested with this function.
bool found(short result)
{
    return static_cast<uint16_t>(result) != 0;
}

} // namespace

// No source is contacted yet. The driver stays null until SetDriver, and an empty accessor leaves
// the object without a project list, which IsAttached reports as false.
IONamingDrvInt::IONamingDrvInt(int32_t controller, NamingContainerAccessor lists, DBase* project)
    : m_controller(controller), m_lists(std::move(lists)), m_project(project)
{
}

IONamingDrvInt::~IONamingDrvInt()
{
    ReleaseTagbridgeServer();
}

// The driver is asked on each call and the answer is not cached, so enabling or disabling its
// naming takes effect with the next lookup.
bool IONamingDrvInt::DriverHasIONaming() const
{
    return m_driver && found(m_driver->ION_IsIONamingEnabled());
}

void IONamingDrvInt::AttachNameFile(const std::string& path)
{
    if (path.empty())
        SetNameFileServer(nullptr);
    else
        ServeNameFile(path);
}

void IONamingDrvInt::ServeNameFile(const std::string& path)
{
    // The old connection and name file go first, so a failed attach never leaves lookups running
    // on the previous file. SetNameFileServer also clears m_unservedPath, so the new path may only
    // be stored after it.
    ReleaseTagbridgeServer();
    SetNameFileServer(nullptr);
    std::shared_ptr<IIONaming> server = createModuleObject();
    if (!server) {
        // With m_server null, lookups fall to the driver or the project's list, while GetNameFile
        // still reports this path.
        m_unservedPath = path;
        return;
    }
    std::string protocol, model;
    if (m_driver)
        m_driver->GetSelectedPLCModel(protocol, model);
    // The protocol is told before the file name, so that the module already knows it when it is
    // given the file. Only the protocol is converted to ANSI; the path is passed as it came.
    server->PutStrProtocol(OemToAnsi(protocol));
    // Whether the module could read the file or not, it stays attached: it has told the
    // user, and its lookups find nothing.
    server->PutFileName(path);
    // Attached only once it is fully set up, so route never meets a module object that has no file
    // name yet.
    SetNameFileServer(std::move(server));
}

void IONamingDrvInt::SetNameFileServer(std::shared_ptr<IIONaming> server)
{
    m_server = std::move(server);
    m_unservedPath.clear();
}

bool IONamingDrvInt::IsModuleAvailable()
{
    // Makes a complete object and drops it again, so true means that the module could create one,
    // not merely that its library was found. Each call repeats that work.
    return createModuleObject() != nullptr;
}

std::string IONamingDrvInt::GetNameFile() const
{
    return m_server ? m_server->GetFileName() : m_unservedPath;
}

DIONamingContainer* IONamingDrvInt::GetNamingContainer() const
{
    // Controller 8 gets list 8, while controller 5 gets list 1. listOf in the Tagbridge code uses
    // the same mapping, and the two must stay alike.
    return m_lists ? m_lists(m_controller == 2 || m_controller == 8 ? m_controller : 1) : nullptr;
}

std::string IONamingDrvInt::NameFileDialogClass() const
{
    // The first match wins: a driver that supports both kinds gets the Melsec dialog.
    if (m_driver && found(m_driver->SupportsMelsecIONaming()))
        return "CDiaMelsecIONaming";
    if (m_driver && found(m_driver->SupportsMewIONaming()))
        return "CDiaMewIONaming";
    return {};
}

// Asks the source in charge of the controller; each call fills one or two result texts.
// The module's found flag is -1 when its reader can no longer read the file: that finds
// nothing, as 0 does.
template <typename ModuleCall, typename DriverCall, typename ListCall>
bool IONamingDrvInt::route(ModuleCall module, DriverCall driver, ListCall list, std::string& first,
                           std::string& second)
{
    // Results are gathered in locals and moved out only on a hit, so a miss leaves the caller's
    // texts untouched. It also lets a caller pass the same string as key and result.
    std::string firstFound, secondFound;
    bool hit = false;
    // The branches exclude each other: a miss in the name file is final and is not retried with
    // the driver or the list.
    if (m_server) {
        // Starts at 0, so a module call that leaves the flag alone counts as a miss.
        long flag = 0;
        module(*m_server, firstFound, secondFound, flag);
        hit = flag > 0;
        firstFound = AnsiToOem(firstFound);
        secondFound = AnsiToOem(secondFound);
    } else if (DriverHasIONaming()) {
        hit = found(driver(*m_driver, firstFound, secondFound));
    } else if (DIONamingContainer* names = GetNamingContainer()) {
        hit = list(*names, firstFound, secondFound);
    }
    if (hit) {
        first = std::move(firstFound);
        second = std::move(secondFound);
    }
    return hit;
}

// Turns three member pointers of different shapes into the callables route expects. Only the
// module gets the key in ANSI; the driver and the list take it as the project holds it.
bool IONamingDrvInt::lookup(ModuleLookup module, DriverLookup driver, ListLookup list, const std::string& key,
                            std::string& out)
{
    std::string unused;
    return route([&](IIONaming& server, std::string& text, std::string&, long& flag) {
                     (server.*module)(OemToAnsi(key), text, flag);
                 },
                 [&](CPLCDriver& plc, std::string& text, std::string&) { return (plc.*driver)(key, text); },
                 [&](DIONamingContainer& names, std::string& text, std::string&) { return (names.*list)(key, text); },
                 out, unused);
}

// Like lookup, but with two results, always the address first and then the name, even when the key
// is a name.
bool IONamingDrvInt::search(ModuleSearch module, DriverSearch driver, ListSearch list, const std::string& key,
                            std::string& address, std::string& name)
{
    return route([&](IIONaming& server, std::string& io, std::string& text, long& flag) {
                     (server.*module)(OemToAnsi(key), io, text, flag);
                 },
                 [&](CPLCDriver& plc, std::string& io, std::string& text) { return (plc.*driver)(key, io, text); },
                 [&](DIONamingContainer& names, std::string& io, std::string& text) { return (names.*list)(key, io, text); },
                 address, name);
}

// No position is kept in this class, so stepping relies on the source's own. If the source in
// charge changes between two steps, the next step is answered by the new source from wherever that
// one stands.
bool IONamingDrvInt::walk(ModuleWalk module, DriverWalk driver, ListWalk list, std::string& address, std::string& name)
{
    return route([&](IIONaming& server, std::string& io, std::string& text, long& flag) { (server.*module)(io, text, flag); },
                 [&](CPLCDriver& plc, std::string& io, std::string& text) { return (plc.*driver)(io, text); },
                 [&](DIONamingContainer& names, std::string& io, std::string& text) { return (names.*list)(io, text); },
                 address, name);
}

bool IONamingDrvInt::IOToName(const std::string& address, std::string& name)
{
    return lookup(&IIONaming::IOToName, &CPLCDriver::ION_IOToName, &DIONamingContainer::IOToName, address, name);
}

// The sources in the order route asks them: a name file, the driver's own naming, the
// project's list.
bool IONamingDrvInt::CanNameAddresses()
{
    // An attached name file or an enabled driver naming is enough, even if it holds no entries.
    // Only the project's list is asked whether it has addresses.
    if (m_server || DriverHasIONaming())
        return true;
    const DIONamingContainer* names = GetNamingContainer();
    return names && names->HasAddresses();
}

bool IONamingDrvInt::NameToIO(const std::string& name, std::string& address)
{
    return lookup(&IIONaming::NameToIO, &CPLCDriver::ION_NameToIO, &DIONamingContainer::NameToIO, name, address);
}

bool IONamingDrvInt::IOToComment(const std::string& address, std::string& comment)
{
    return lookup(&IIONaming::IOToComment, &CPLCDriver::ION_IOToComment, &DIONamingContainer::IOToComment, address,
                  comment);
}

// Fetches the whole comment to measure it, in bytes of the OEM text: "Pump" gives 4. A result of 0
// means either an empty comment or none found.
int32_t IONamingDrvInt::GetIOCommentLength(const std::string& address)
{
    std::string comment;
    return IOToComment(address, comment) ? static_cast<int32_t>(comment.size()) : 0;
}

bool IONamingDrvInt::IOFindGE(const std::string& key, std::string& address, std::string& name)
{
    return search(&IIONaming::IOFindGE, &CPLCDriver::ION_IOFindGE, &DIONamingContainer::IOFindGE, key, address, name);
}

bool IONamingDrvInt::NameFindGE(const std::string& key, std::string& address, std::string& name)
{
    return search(&IIONaming::NameFindGE, &CPLCDriver::ION_NameFindGE, &DIONamingContainer::NameFindGE, key, address,
                  name);
}

// A typical pass calls this once and then IOFindNext until it returns false. The texts then still
// hold the last entry found, so a loop has to test the result and not the strings.
bool IONamingDrvInt::IOFindFirst(std::string& address, std::string& name)
{
    return walk(&IIONaming::IOFindFirst, &CPLCDriver::ION_IOFindFirst, &DIONamingContainer::IOFindFirst, address, name);
}

bool IONamingDrvInt::IOFindNext(std::string& address, std::string& name)
{
    return walk(&IIONaming::IOFindNext, &CPLCDriver::ION_IOFindNext, &DIONamingContainer::IOFindNext, address, name);
}

bool IONamingDrvInt::IOFindPrev(std::string& address, std::string& name)
{
    return walk(&IIONaming::IOFindPrev, &CPLCDriver::ION_IOFindPrev, &DIONamingContainer::IOFindPrev, address, name);
}

bool IONamingDrvInt::IOFindLast(std::string& address, std::string& name)
{
    return walk(&IIONaming::IOFindLast, &CPLCDriver::ION_IOFindLast, &DIONamingContainer::IOFindLast, address, name);
}

bool IONamingDrvInt::IOFindCurr(std::string& address, std::string& name)
{
    return walk(&IIONaming::IOFindCurr, &CPLCDriver::ION_IOFindCurr, &DIONamingContainer::IOFindCurr, address, name);
}

// The walks by name fill the same parameters in the same order as the walks by address: address
// first, then name.
bool IONamingDrvInt::NameFindFirst(std::string& address, std::string& name)
{
    return walk(&IIONaming::NameFindFirst, &CPLCDriver::ION_NameFindFirst, &DIONamingContainer::NameFindFirst, address,
                name);
}

bool IONamingDrvInt::NameFindNext(std::string& address, std::string& name)
{
    return walk(&IIONaming::NameFindNext, &CPLCDriver::ION_NameFindNext, &DIONamingContainer::NameFindNext, address,
                name);
}

bool IONamingDrvInt::NameFindPrev(std::string& address, std::string& name)
{
    return walk(&IIONaming::NameFindPrev, &CPLCDriver::ION_NameFindPrev, &DIONamingContainer::NameFindPrev, address,
                name);
}

bool IONamingDrvInt::NameFindLast(std::string& address, std::string& name)
{
    return walk(&IIONaming::NameFindLast, &CPLCDriver::ION_NameFindLast, &DIONamingContainer::NameFindLast, address,
                name);
}

bool IONamingDrvInt::NameFindCurr(std::string& address, std::string& name)
{
    return walk(&IIONaming::NameFindCurr, &CPLCDriver::ION_NameFindCurr, &DIONamingContainer::NameFindCurr, address,
                name);
}

} // namespace td
