#pragma once
// The tag server's interfaces as the designer uses them. A tag server keeps the symbolic
// tags of a plant and their PLC addresses centrally; a controller's IO naming holds a
// connection to one, polls it and mirrors its tag changes into the controller's IO name
// list. Texts are ANSI. The designer makes a server with the component's one export,
// TagbridgeCreate, from the library the settings name ("Components"/"Tagbridge").
//
// A call succeeds when its result is neither negative nor kTagbridgeFalse.

#include <cstdint>
#include <string>

namespace td {

inline constexpr int32_t kTagbridgeOk = 0;
inline constexpr int32_t kTagbridgeFalse = 1;
inline constexpr int32_t kTagbridgeFail = -1;

constexpr bool TagbridgeSucceeded(int32_t result)
{
    return result >= 0 && result != kTagbridgeFalse;
}

// The bits of the status word.
inline constexpr uint32_t kTagbridgeOnline = 0x01;
inline constexpr uint32_t kTagbridgeAcknowledge = 0x02;     // the server wants Acknowledge
inline constexpr uint32_t kTagbridgeChangesWaiting = 0x04;
inline constexpr uint32_t kTagbridgeErrors = 0x08;          // errors to show
inline constexpr uint32_t kTagbridgeLoginFailed = 0x10;
inline constexpr uint32_t kTagbridgeDropEntries = 0x20;     // drop every tag entry

// The three lists of texts the server keeps for the project.
inline constexpr int32_t kTagbridgeAuditList = 1;
inline constexpr int32_t kTagbridgeProjectList = 2;
inline constexpr int32_t kTagbridgeConfigList = 3;

// One tag change: kinds 1, 3 and 4 add or update the tag, 2 and 11 delete it.
struct TagbridgeChange {
    uint16_t kind = 0;
    uint32_t tagId = 0;  // 0 from a server without the tag-id interface
    std::string name;
    std::string tagbridgeName;
    std::string address;
    std::string comment;
    uint32_t dataType = 0;
};

// The second interface: changes with the tag's id.
class ITagbridgeServer2 {
public:
    virtual int32_t SendChangeWithTagId(int32_t kind, uint32_t tagId, const std::string& t1, const std::string& t2,
                                        const std::string& t3, const std::string& t4, const std::string& t5,
                                        int32_t value) = 0;
    // Succeeds while a change was delivered.
    virtual int32_t GetNextChangeWithTagId(TagbridgeChange& change) = 0;

protected:
    ~ITagbridgeServer2() = default;
};

// The alarm interface: the designer hands over the project's tagged alarms, its blocks,
// its alarm import projects and the alarm defaults, lets the server reconcile them and
// reads the result back. Texts are ANSI; each read of a list (First, then Next) succeeds
// while an entry was delivered.
class ITagbridgeAlarms {
public:
    // One alarm as it crosses the interface; the defaults use the same record without
    // tag id, signal and text.
    struct Alarm {
        int32_t tagId = 0;
        std::string signal;
        std::string text;
        bool alarmWhenOn = true;
        std::string ackSignal;
        bool ackReset = false;
        std::string remoteAckSignal;
        std::string groupName;
        int32_t blockNo = 0;
        bool ackRequired = false;
        bool history = false;
        bool printer = false;
        bool operator==(const Alarm&) const = default;
    };
    struct ImportProject {
        std::string name;
        bool autoImport = false;
        uint16_t stationNo = 0;
        uint16_t jdtpServer = 0;
        bool operator==(const ImportProject&) const = default;
    };

    virtual int32_t ClearImportProjects() = 0;
    virtual int32_t AddImportProject(const std::string& name, bool autoImport, uint16_t stationNo,
                                     uint16_t jdtpServer) = 0;
    virtual int32_t GetFirstImportProject(ImportProject& project) = 0;
    virtual int32_t GetNextImportProject(ImportProject& project) = 0;
    virtual int32_t ClearBlocks() = 0;
    virtual int32_t AddBlock(int32_t blockNo, const std::string& title) = 0;
    virtual int32_t ClearStations() = 0;
    virtual int32_t AddStation(uint16_t jdtpServer) = 0;
    virtual int32_t ClearAlarms() = 0;
    virtual int32_t AddAlarm(const Alarm& alarm) = 0;
    virtual int32_t GetFirstAlarm(Alarm& alarm) = 0;
    virtual int32_t GetNextAlarm(Alarm& alarm) = 0;
    virtual int32_t SetAlarmDefaults(const Alarm& defaults) = 0;
    virtual int32_t GetAlarmDefaults(Alarm& defaults) = 0;
    virtual int32_t SetProjectOption(bool useAlarmStack) = 0;
    virtual int32_t GetProjectOption(bool& useAlarmStack) = 0;
    // Lets the server reconcile what it was sent; success means the read-back may follow.
    virtual int32_t Exchange(bool import) = 0;

protected:
    ~ITagbridgeAlarms() = default;
};

class ITagbridgeServer {
public:
    virtual ~ITagbridgeServer() = default;

    virtual int32_t GetStatus(uint32_t& status) = 0;
    virtual int32_t SendChange(int32_t kind, const std::string& t1, const std::string& t2, const std::string& t3,
                               const std::string& t4, const std::string& t5, int32_t value) = 0;
    // Succeeds while a change was delivered; the tag id stays 0.
    virtual int32_t GetNextChange(TagbridgeChange& change) = 0;
    virtual int32_t BeforeSave() = 0;
    virtual int32_t DocumentClosed() = 0;
    // Succeeds while index (from 0) lies within the list.
    virtual int32_t GetSetting(int32_t kind, int32_t index, std::string& text) = 0;
    virtual int32_t AddSetting(int32_t kind, const std::string& text) = 0;
    virtual int32_t Acknowledge() = 0;
    virtual int32_t SendText(const std::string& text) = 0;
    virtual int32_t SetProjectInfo(const std::string& driverPath, const std::string& protocol,
                                   const std::string& plcModel, const std::string& terminalModel) = 0;
    // The second interface of the same object; null when the server lacks it. It lives as
    // long as the server.
    virtual ITagbridgeServer2* QuerySecondary() = 0;
    // Whether the server offers its alarm interface: true exactly when QueryAlarms is not
    // null.
    virtual bool OffersAlarms() = 0;
    // Succeeds while an error text was delivered.
    virtual int32_t GetNextErrorText(std::string& text) = 0;
    // The server's own configuration dialog.
    virtual int32_t RunConfiguration() = 0;
    // The server's editor of the tag of that name.
    virtual int32_t OpenTagEditor(const std::string& tagbridgeName) = 0;
    // The alarm interface of the same object; null when the server lacks it. It lives as
    // long as the server.
    virtual ITagbridgeAlarms* QueryAlarms() = 0;
};

// The component's one export: a new server owned by the caller; null when it cannot.
using TagbridgeCreateFunction = ITagbridgeServer* (*)();
inline constexpr const char* kTagbridgeCreateName = "TagbridgeCreate";

} // namespace td
