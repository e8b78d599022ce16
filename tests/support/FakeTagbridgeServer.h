#pragma once
// An in-memory tag server for tests: a scripted status word and change queue, the three
// settings lists, and a record of every call the designer made.

#include "ITagbridgeServer.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace td::test {

class FakeTagbridgeServer : public ITagbridgeServer, public ITagbridgeServer2 {
public:
    explicit FakeTagbridgeServer(bool withTagIds = true, bool offersAlarms = false)
        : m_withTagIds(withTagIds), m_offersAlarms(offersAlarms)
    {
    }

    // Scripting.
    uint32_t status = 0;
    std::deque<TagbridgeChange> changes;
    std::map<int32_t, std::vector<std::string>> settings;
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
        calls.push_back("SendChange:" + std::to_string(kind) + ":-:" + t1);
        return verdict;
    }
    int32_t GetNextChange(TagbridgeChange& change) override
    {
        if (changes.empty())
            return kTagbridgeFalse;
        change = changes.front();
        change.tagId = 0;
        changes.pop_front();
        return kTagbridgeOk;
    }
    int32_t BeforeSave() override { return record("BeforeSave"); }
    int32_t DocumentClosed() override { return record("DocumentClosed"); }
    int32_t GetSetting(int32_t kind, int32_t index, std::string& text) override
    {
        const std::vector<std::string>& list = settings[kind];
        if (index < 0 || size_t(index) >= list.size())
            return kTagbridgeFail;
        text = list[size_t(index)];
        return kTagbridgeOk;
    }
    int32_t AddSetting(int32_t kind, const std::string& text) override
    {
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
        calls.push_back(call);
        return verdict;
    }

    bool m_withTagIds;
    bool m_offersAlarms;
};

} // namespace td::test
