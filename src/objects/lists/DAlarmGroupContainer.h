#pragma once
// The project's alarm groups with unique names. On models with alarm groups a group named
// "DEFAULT" is created whenever the list is empty; renaming a group carries the new name
// to every alarm and alarm banner that named the old one.

#include "core/DContainer.h"

#include <string>
#include <string_view>
#include <vector>

namespace td {

class DAlarmGroup;
class DMultiLangString;

class DAlarmGroupContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 20;
    // The name of the group that stands in while the list has no group of the user's.
    static constexpr const char* kDefaultGroupName = "DEFAULT";

    // Creates the default group when the model has groups.
    DAlarmGroupContainer();
    // An empty list, as a file or archive reader fills it: no default group enters the
    // language tables of the project being read.
    static std::unique_ptr<DAlarmGroupContainer> CreateEmpty();

    DAlarmGroup* GetGroupAt(int32_t index);
    DAlarmGroup* GetGroupAtPos(int32_t index, Position& position);
    // The first group whose name equals name ignoring case (through the program's code
    // pages); null when none.
    DAlarmGroup* FindGroup(std::string_view name);
    // The first group whose UTF-16 name equals name exactly.
    DAlarmGroup* FindGroupWide(std::u16string_view name);
    // The group of that name as the project compares names: UTF-16 in Unicode text mode,
    // else 8-bit, exactly.
    DAlarmGroup* FindGroupExact(const DMultiLangString& name);
    // Null when a group of that name exists; else a copy at the end (or before index).
    DAlarmGroup* AddGroupCopy(const DAlarmGroup& group);
    DAlarmGroup* InsertGroupCopyAt(int32_t index, const DAlarmGroup& group);
    // The group at the index takes group's data; a new name reaches the alarms and alarm
    // banners that named the old one. Null when the index is out of range.
    DAlarmGroup* ReplaceGroupAt(int32_t index, const DAlarmGroup& group);
    // Every alarm and alarm banner whose group name reads oldName takes the wording of
    // newName in the current language, into its own library text: the other languages
    // keep theirs, and no library text is left without a user.
    void RenameGroupUsers(const std::string& oldName, DMultiLangString& newName);
    bool RemoveGroupAt(int32_t index);
    // The group "DEFAULT" on an empty list of a model with groups.
    void CreateDefaultGroup();
    // Removes the group "DEFAULT"; its former index, -1 when there is none.
    int32_t RemoveDefaultGroup();

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override;
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    // Status 16, then every group (each followed by its alarms).
    bool Compile(TransferMessage& message) override;
    // Reads one received group, appends it unless its name exists, and hands its name to
    // the message as the current group name.
    bool CheckCompile(TransferMessage& message) override;
    // What the terminal's group of that number (from 1, in the order it sent its groups)
    // came back as in this list: its group; null for a group left out, and for a number the
    // terminal sent no group for (then beyond is set).
    DAlarmGroup* GetReceivedGroup(uint32_t number, bool& beyond) const;
    // Keeps the first groups the new model holds; a change to a model with groups from
    // one without gives an empty list the group "DEFAULT".
    bool OnTerminalChange(bool apply) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    struct NoDefaultGroup {};
    explicit DAlarmGroupContainer(NoDefaultGroup) {}

    // The terminal's groups in the order received: the group each came back as, null for one
    // left out.
    std::vector<DAlarmGroup*> m_received;
};

// Whether some alarm of the current project names its group exactly as name reads (the
// current-language wording, byte for byte).
bool IsGroupUsedByAlarms(const DMultiLangString& name);

} // namespace td
