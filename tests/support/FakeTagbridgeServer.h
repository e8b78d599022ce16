/*
 * Lets a test script what the designer receives from the tag server and afterwards read what it
 * sent. The test fills the public fields first; the server's queues are then used up from the
 * front, while the settings lists stay readable by index. Calls that send or command something
 * mostly append a text to calls, whereas polling calls such as GetStatus and GetNextChange leave
 * no entry. The alarm part is a member object with its own lists and its own log, handed out by
 * QueryAlarms.
 */
#pragma once
// An in-memory tag server for tests: a scripted status word and change queue, the three
// settings lists, and a record of every call the designer made.

#include "ITagbridgeServer.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace td::test {

// The alarm interface of the fake: records what was sent and delivers what the test
// scripted.
class FakeTagbridgeAlarms : public ITagbridgeAlarms {
public:
    // What the designer sent.
    std::vector<ImportProject> sentImportProjects;
    std::vector<std::pair<int32_t, std::string>> sentBlocks;
    // Holds the jdtpServer value of each AddStation call.
    std::vector<uint16_t> sentStations;
    std::vector<Alarm> sentAlarms;
    Alarm sentDefaults;
    bool sentOption = false;
    // Every call by name, in order.
    std::vector<std::string> calls;

    // What the server delivers back.
    std::vector<ImportProject> importProjects;
    std::vector<Alarm> alarms;
    Alarm defaults;
    bool option = false;
    // Answered by Exchange in both directions, after the call is logged, so a failing exchange
    // still shows in calls.
    int32_t exchangeResult = kTagbridgeOk;
    // Delivers what was sent when set (a server that keeps everything as it is).
    bool echo = false;

    // The clear calls are logged but the add calls are not; what was added shows only in the sent
    // lists.
    int32_t ClearImportProjects() override { return clear("ClearImportProjects", sentImportProjects); }
    int32_t AddImportProject(const std::string& name, bool autoImport, uint16_t stationNo,
                             uint16_t jdtpServer) override
    {
        sentImportProjects.push_back({name, autoImport, stationNo, jdtpServer});
        return kTagbridgeOk;
    }
    // Rewinds and then reads like GetNextImportProject. With two entries this gives the first, the
    // next call the second, and the one after that kTagbridgeFalse.
    int32_t GetFirstImportProject(ImportProject& project) override
    {
        m_nextImportProject = 0;
        return GetNextImportProject(project);
    }
    int32_t GetNextImportProject(ImportProject& project) override
    {
        return deliver(echo ? sentImportProjects : importProjects, m_nextImportProject, project);
    }
    int32_t ClearBlocks() override { return clear("ClearBlocks", sentBlocks); }
    int32_t AddBlock(int32_t blockNo, const std::string& title) override
    {
        sentBlocks.emplace_back(blockNo, title);
        return kTagbridgeOk;
    }
    int32_t ClearStations() override { return clear("ClearStations", sentStations); }
    int32_t AddStation(uint16_t jdtpServer) override
    {
        sentStations.push_back(jdtpServer);
        return kTagbridgeOk;
    }
    int32_t ClearAlarms() override { return clear("ClearAlarms", sentAlarms); }
    int32_t AddAlarm(const Alarm& alarm) override
    {
        sentAlarms.push_back(alarm);
        return kTagbridgeOk;
    }
    int32_t GetFirstAlarm(Alarm& alarm) override
    {
        m_nextAlarm = 0;
        return GetNextAlarm(alarm);
    }
    int32_t GetNextAlarm(Alarm& alarm) override { return deliver(echo ? sentAlarms : alarms, m_nextAlarm, alarm); }
    int32_t SetAlarmDefaults(const Alarm& values) override
    {
        calls.push_back("SetAlarmDefaults");
        sentDefaults = values;
        return kTagbridgeOk;
    }
    int32_t GetAlarmDefaults(Alarm& values) override
    {
        // With echo set and no defaults sent yet, this gives a default-made Alarm, not the
        // scripted one.
        values = echo ? sentDefaults : defaults;
        return kTagbridgeOk;
    }
    int32_t SetProjectOption(bool useAlarmStack) override
    {
        calls.push_back("SetProjectOption");
        sentOption = useAlarmStack;
        return kTagbridgeOk;
    }
    int32_t GetProjectOption(bool& useAlarmStack) override
    {
        useAlarmStack = echo ? sentOption : option;
        return kTagbridgeOk;
    }
    int32_t Exchange(bool import) override
    {
        calls.push_back(import ? "Exchange:import" : "Exchange");
        return exchangeResult;
    }

private:
    template <typename List>
    int32_t clear(const char* call, List& list)
    {
        calls.push_back(call);
        list.clear();
        return kTagbridgeOk;
    }
    // At the end of the list, out stays untouched and next does not move, so further calls keep
    // answering kTagbridgeFalse until an entry is appended.
    template <typename Entry>
    static int32_t deliver(const std::vector<Entry>& list, size_t& next, Entry& out)
    {
        if (next >= list.size())
            return kTagbridgeFalse;
        out = list[next++];
        return kTagbridgeOk;
    }

    // Only the GetFirst calls reset these positions. Clearing a list or switching echo in the
    // middle of a read leaves them where they are.
    size_t m_nextImportProject = 0;
    size_t m_nextAlarm = 0;
};

// One object implements both interfaces, so the calls with and without tag ids share the same
// change queue, log and verdict.
class FakeTagbridgeServer : public ITagbridgeServer, public ITagbridgeServer2 {
public:
    // Without tag ids QuerySecondary gives null, which leaves a caller only the plain change
    // calls.
    explicit FakeTagbridgeServer(bool withTagIds = true, bool offersAlarms = false)
        : m_withTagIds(withTagIds), m_offersAlarms(offersAlarms)
    {
    }

    // Scripting.
    uint32_t status = 0;
    // Each change is delivered once, to whichever of the two GetNextChange calls asks first.
    std::deque<TagbridgeChange> changes;
    std::map<int32_t, std::vector<std::string>> settings;
    std::deque<std::string> errorTexts;
    // The alarm interface; reached only when the server offers alarms.
    FakeTagbridgeAlarms alarms;
    // Used by both SendChange calls and by those that go through record(). Acknowledge and
    // SetProjectInfo answer kTagbridgeOk whatever stands here.
    int32_t verdict = kTagbridgeOk;  // what the calls with a verdict answer
    // Calls, by name: "Acknowledge", "BeforeSave", "DocumentClosed", "SendText:<text>",
    // "SendChange:<kind>:<tag id>:<t1>", "ProjectInfo:<path>|<protocol>|<model>|<terminal>".
    std::vector<std::string> calls;

    int32_t GetStatus(uint32_t& out) override
    {
        out = status;
        return kTagbridgeOk;
    }
    int32_t SendChange(int32_t kind, const std::string& t1, const std::string&, const std::string&,
                       const std::string&, const std::string&, int32_t) override
    {
        // The "-" stands in place of the tag id: kind 3 with t1 "Motor" logs
        // "SendChange:3:-:Motor", while the call with tag id 7 logs "SendChange:3:7:Motor".
        calls.push_back("SendChange:" + std::to_string(kind) + ":-:" + t1);
        return verdict;
    }
    int32_t GetNextChange(TagbridgeChange& change) override
    {
        if (changes.empty())
            return kTagbridgeFalse;
        change = changes.front();
        // A tag id scripted by the test is wiped here, since this interface delivers changes
        // without one.
        change.tagId = 0;
        changes.pop_front();
        return kTagbridgeOk;
    }
    int32_t BeforeSave() override { return record("BeforeSave"); }
    int32_t DocumentClosed() override { return record("DocumentClosed"); }
    int32_t GetSetting(int32_t kind, int32_t index, std::string& text) override
    {
        // An unknown kind gets an empty list from operator[], so index 0 already fails. With two
        // entries, 0 and 1 succeed and 2 answers kTagbridgeFail, unlike the queues, which end with
        // kTagbridgeFalse.
        const std::vector<std::string>& list = settings[kind];
        if (index < 0 || size_t(index) >= list.size())
            return kTagbridgeFail;
        text = list[size_t(index)];
        return kTagbridgeOk;
    }
    int32_t AddSetting(int32_t kind, const std::string& text) override
    {
        // Goes into the list that GetSetting reads, so an added text can be read back at the next
        // index.
        settings[kind].push_back(text);
        return kTagbridgeOk;
    }
    int32_t Acknowledge() override
    {
        calls.push_back("Acknowledge");
        return kTagbridgeOk;
    }
    int32_t SendText(const std::string& text) override { return record("SendText:" + text); }
    int32_t SetProjectInfo(const std::string& path, const std::string& protocol, const std::string& model,
                           const std::string& terminal) override
    {
        calls.push_back("ProjectInfo:" + path + "|" + protocol + "|" + model + "|" + terminal);
        return kTagbridgeOk;
    }
    ITagbridgeServer2* QuerySecondary() override { return m_withTagIds ? this : nullptr; }
    bool OffersAlarms() override { return m_offersAlarms; }
    int32_t GetNextErrorText(std::string& text) override
    {
        if (errorTexts.empty())
            return kTagbridgeFalse;
        text = errorTexts.front();
        errorTexts.pop_front();
        return kTagbridgeOk;
    }
    int32_t RunConfiguration() override { return record("RunConfiguration"); }
    int32_t OpenTagEditor(const std::string& tagbridgeName) override { return record("OpenTagEditor:" + tagbridgeName); }
    // Follows the same flag as OffersAlarms, so the two agree. The object belongs to this server
    // and must not be used after it is gone.
    ITagbridgeAlarms* QueryAlarms() override { return m_offersAlarms ? &alarms : nullptr; }

    int32_t SendChangeWithTagId(int32_t kind, uint32_t tagId, const std::string& t1, const std::string&,
                                const std::string&, const std::string&, const std::string&, int32_t) override
    {
        calls.push_back("SendChange:" + std::to_string(kind) + ":" + std::to_string(tagId) + ":" + t1);
        return verdict;
    }
    int32_t GetNextChangeWithTagId(TagbridgeChange& change) override
    {
        if (changes.empty())
            return kTagbridgeFalse;
        change = changes.front();
        changes.pop_front();
        return kTagbridgeOk;
    }

private:
    int32_t record(const std::string& call)
    {
        // Logged before the verdict is given, so a call that the test makes fail is still on
        // record.
        calls.push_back(call);
        return verdict;
    }

    bool m_withTagIds;
    bool m_offersAlarms;
};

} // namespace td::test
