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
    // Whether the server offers its alarm interface.
    virtual bool OffersAlarms() = 0;
};

// The component's one export: a new server owned by the caller; null when it cannot.
using TagbridgeCreateFunction = ITagbridgeServer* (*)();
inline constexpr const char* kTagbridgeCreateName = "TagbridgeCreate";

} // namespace td
