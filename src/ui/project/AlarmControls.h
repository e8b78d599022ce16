#pragma once
// What the alarm view and the alarm import share of their alarm settings: the alarm group
// combo, the info block number and name combos, and the names of the condition keywords.

#include <cstdint>
#include <string>

class QComboBox;

namespace td {

class CUniComboBox;
class DAlarm;

// The ids of the alarm settings controls that the alarm view and the alarm import share.
struct AlarmControlIds {
    static constexpr int32_t kIdDigital = 1084;
    static constexpr int32_t kIdAnalog = 1085;
    static constexpr int32_t kIdOn = 1083;
    static constexpr int32_t kIdOff = 1082;
    static constexpr int32_t kIdCondition = 1434;
    static constexpr int32_t kIdConditionValue = 300;
    static constexpr int32_t kIdAck = 299;
    static constexpr int32_t kIdReset = 269;
    static constexpr int32_t kIdRemoteAck = 995;
    static constexpr int32_t kIdGroup = 609;
    static constexpr int32_t kIdInfoBlock = 342;
    static constexpr int32_t kIdInfoBlockName = 1005;
    static constexpr int32_t kIdMailLabel = 318;
    static constexpr int32_t kIdMailList = 984;
    static constexpr int32_t kIdMailChoose = 890;
    static constexpr int32_t kIdAckRequired = 268;
    static constexpr int32_t kIdHistory = 272;
    static constexpr int32_t kIdPrinter = 271;
    static constexpr int32_t kIdRepeat = 113;
    static constexpr int32_t kIdExit = 2;
};

// The combo gets every alarm group of the project in order (wide names in Unicode text
// mode, else shown in the combo's code page), each with the text-library index of its name
// as item data; nothing is selected.
void FillAlarmGroupCombo(CUniComboBox& combo, bool unicode);
// Selects the entry of the alarm's group name, or none.
void SelectAlarmGroup(CUniComboBox& combo, const DAlarm& alarm, bool unicode);
// The chosen group into the alarm: with multi-language on the library index of the
// entry (0 without one; the wording of a group whose name has no index), else its name;
// no entry empties the name.
void StoreAlarmGroup(const CUniComboBox& combo, DAlarm& alarm);
// The number combo gets an empty entry and the number of every block but block 0, the name
// combo every such block's title that is not empty.
void FillInfoBlockCombos(QComboBox& numbers, QComboBox& names);
// The name combo selects the title of the block whose number the number combo's text
// gives, or nothing.
void MatchInfoBlockName(const QComboBox& numbers, QComboBox& names);
// The number combo takes the number of the first block whose title is the chosen name.
void TakeInfoBlockOfName(QComboBox& numbers, const QComboBox& names);

} // namespace td
