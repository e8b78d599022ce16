#pragma once
// The project's alarm list in the order the user gives it. Without alarm groups the
// download sends it alarm by alarm; with groups each group sends the alarms naming it.
// On models with groups two lists holding the same alarms in any order are equal.

#include "core/DContainer.h"

#include <string_view>

namespace td {

class DAlarm;

class DAlarmContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 19;

    // The alarm at a 0-based index, or null; the second form also gives its position.
    DAlarm* GetAlarmAt(int32_t index);
    DAlarm* GetAlarmAtPos(int32_t index, Position& position);
    // The first alarm whose "Text" equals text exactly; null when none.
    DAlarm* FindAlarmByText(std::string_view text);
    // A copy of alarm at the end; null when it cannot be appended.
    DAlarm* AddAlarmCopy(const DAlarm& alarm);
    // A copy of alarm before the one at the index, or at the end past it; null on failure.
    DAlarm* InsertAlarmCopyAt(int32_t index, const DAlarm& alarm);
    // A copy of alarm before the one at the position, or at the end for a null position.
    DAlarm* InsertAlarmCopyBefore(Position position, const DAlarm& alarm);
    // The alarm at the index takes alarm's data, keeping its text objects where it can;
    // null when the index is out of range.
    DAlarm* ReplaceAlarmAt(int32_t index, const DAlarm& alarm);
    // Removes and deletes the alarm at the index; false when there is none.
    bool RemoveAlarmAt(int32_t index);
    // Removes and deletes the alarm at the position; false when it points at none.
    bool RemoveAlarm(Position& position);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DAlarmContainer>(); }
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    bool IsEqualTo(const DBase& other) const override;
    // Reads one received alarm (status 8); a frame continuing an alarm goes on with the
    // alarm read last in this upload.
    bool CheckCompile(TransferMessage& message) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    // The alarm read last by this upload; not owned (it stands in the list).
    DAlarm* m_lastRead = nullptr;
};

// Fills the type registry's factories of alarms, alarm groups, their lists and the alarm
// import projects.
void RegisterAlarmTypes();

} // namespace td
