// The contents the terminal firmware expects by default in the alarm block 990 of the
// models whose alarm screen is made of block keys and key labels only: the character
// displays' system block and the graphic displays' block without graphic objects. One
// builder per kind of block, given the model family's labels and keys.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/StringTable.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/ZevModels.h"

#include <initializer_list>
#include <span>

namespace td {

namespace {

// Function key types of the alarm screens.
constexpr int32_t kReturn = 2;
constexpr int32_t kAlarmAck = 5;
constexpr int32_t kInfo = 7;
constexpr int32_t kZoomUp = 19;
constexpr int32_t kZoomDown = 20;
constexpr int32_t kList = 23;
constexpr int32_t kAlarmInfo = 25;
// A key of the block that is removed and not made anew.
constexpr int32_t kNoKey = 0;

constexpr uint32_t kAlarmsName = 14423;

struct Label {
    int32_t index;
    const char* lower;
};

struct BlockKey {
    int32_t number;
    int32_t type;
};

struct AlarmScreen {
    std::span<const Label> labels;
    std::span<const BlockKey> keys;
    // Whether the upper label of each listed key is emptied as well.
    bool clearsUpper;
};

// Removes the key of the number and, unless the entry is kNoKey, makes it anew with the type.
void setKeys(DBlock& block, std::span<const BlockKey> keys)
{
    DKeyContainer& container = block.GetKeyContainer();
    for (const BlockKey& key : keys) {
        container.DeleteKey(key.number);
        if (key.type == kNoKey)
            continue;
        if (DKey* made = container.GetKey(key.number))
            made->type.SetValue(key.type);
    }
}

// The name, one row of labels and the keys of an alarm screen.
void fillAlarmScreen(DBlock& block, const std::string& name, const AlarmScreen& screen)
{
    block.name.SetText(name);
    DKeyField& labels = block.GetKeyField();
    labels.size.SetValue(1);
    for (const Label& label : screen.labels) {
        if (screen.clearsUpper)
            labels.upper[static_cast<size_t>(label.index)].SetTextString("", false);
        labels.lower[static_cast<size_t>(label.index)].SetTextString(label.lower, false);
    }
    setKeys(block, screen.keys);
}

int32_t buildCharacterAlarms(Terminal& terminal, DSystemBlock& block, const AlarmScreen& screen)
{
    if (block.GetNo() != terminal.GetSystemBlockNo0())
        return 0;
    fillAlarmScreen(block, "Alarms", screen);
    return 1;
}

int32_t buildGraphicAlarms(Terminal& terminal, DGraphicBlock& block, const AlarmScreen& screen)
{
    if (block.GetNo() != terminal.GetSystemBlockNo0())
        return 0;
    fillAlarmScreen(block, LoadResString(kAlarmsName), screen);
    return 1;
}

// ---- character displays ----------------------------------------------------------------

constexpr Label kQ200Labels[] = {{0, "ACK"}, {1, "TIME"}, {2, "EXIT"}};
constexpr BlockKey kQ200Keys[] = {{2, kAlarmAck}, {3, kInfo}, {4, kReturn}};
constexpr AlarmScreen kQ200 {kQ200Labels, kQ200Keys, true};

constexpr Label kTaviro20Labels[] = {{1, "TIME"}, {2, "EXIT"}};
constexpr BlockKey kTaviro20Keys[] = {{2, kNoKey}, {3, kInfo}, {4, kReturn}};
constexpr AlarmScreen kTaviro20 {kTaviro20Labels, kTaviro20Keys, true};

constexpr Label kQ100Labels[] = {{1, "ACK"}, {2, "INFO"}, {3, "EXIT"}};
constexpr BlockKey kQ100Keys[] = {{2, kAlarmAck}, {3, kInfo}, {4, kReturn}};
constexpr AlarmScreen kQ100 {kQ100Labels, kQ100Keys, false};

constexpr Label kTaviro10Labels[] = {{0, "ACK"}, {1, "INFO"}, {2, "EXIT"}};
constexpr BlockKey kTaviro10Keys[] = {{1, kAlarmAck}, {2, kInfo}, {3, kReturn}};
constexpr AlarmScreen kTaviro10 {kTaviro10Labels, kTaviro10Keys, false};

// ---- graphic displays without graphic objects: labels 0 to 5 beside keys ------------------

constexpr Label kQ300Labels[] = {{0, ""}, {1, "ACK"}, {2, "-"}, {3, "+"}, {4, "TIME"}, {5, "EXIT"}};
constexpr BlockKey kQ300Keys[] = {{2, kList},   {3, kAlarmAck}, {4, kZoomDown},
                                  {5, kZoomUp}, {6, kInfo},     {7, kReturn}};
constexpr AlarmScreen kQ300 {kQ300Labels, kQ300Keys, true};

constexpr Label kQ300InfoLabels[] = {{0, ""}, {1, "ACK"}, {2, "INFO"}, {3, "+"}, {4, "TIME"}, {5, "EXIT"}};
constexpr BlockKey kQ300InfoKeys[] = {{2, kList},   {3, kAlarmAck}, {4, kAlarmInfo},
                                      {5, kZoomUp}, {6, kInfo},     {7, kReturn}};
constexpr AlarmScreen kQ300Info {kQ300InfoLabels, kQ300InfoKeys, true};

constexpr Label kTaviro30Labels[] = {{0, ""}, {1, "INFO"}, {2, "-"}, {3, "+"}, {4, "TIME"}, {5, "EXIT"}};
constexpr BlockKey kTaviro30Keys[] = {{2, kList},   {3, kAlarmInfo}, {4, kZoomDown},
                                      {5, kZoomUp}, {6, kInfo},      {7, kReturn}};
constexpr AlarmScreen kTaviro30 {kTaviro30Labels, kTaviro30Keys, true};

constexpr Label kQ600Labels[] = {{0, ""}, {1, "ACK"}, {2, "INFO"}, {3, "+"}, {4, "TIME"}, {5, "EXIT"}};
constexpr BlockKey kQ600Keys[] = {{10, kList},   {11, kAlarmAck}, {12, kAlarmInfo},
                                  {13, kZoomUp}, {14, kInfo},     {15, kReturn}};
constexpr AlarmScreen kQ600 {kQ600Labels, kQ600Keys, true};

} // namespace

int32_t ZEVQ200_100::BuildAlarmBlock(DSystemBlock& block) { return buildCharacterAlarms(*this, block, kQ200); }
int32_t TAVIRO20_100::BuildAlarmBlock(DSystemBlock& block) { return buildCharacterAlarms(*this, block, kTaviro20); }
int32_t ZEVQ200_400::BuildAlarmBlock(DSystemBlock& block) { return buildCharacterAlarms(*this, block, kQ200); }
int32_t TAVIRO20_200::BuildAlarmBlock(DSystemBlock& block) { return buildCharacterAlarms(*this, block, kTaviro20); }
int32_t ZEVQ100_400::BuildAlarmBlock(DSystemBlock& block) { return buildCharacterAlarms(*this, block, kQ100); }
int32_t TAVIRO10_200::BuildAlarmBlock(DSystemBlock& block) { return buildCharacterAlarms(*this, block, kTaviro10); }
int32_t ZEVQ50_100::BuildAlarmBlock(DSystemBlock&) { return 0; }

int32_t ZEVQ300_100::BuildSystemBlock0(DGraphicBlock& block) { return buildGraphicAlarms(*this, block, kQ300); }
int32_t ZEVQ300_110::BuildSystemBlock0(DGraphicBlock& block) { return buildGraphicAlarms(*this, block, kQ300Info); }
int32_t TAVIRO30_100::BuildSystemBlock0(DGraphicBlock& block) { return buildGraphicAlarms(*this, block, kTaviro30); }
int32_t ZEVQ300_400::BuildSystemBlock0(DGraphicBlock& block) { return buildGraphicAlarms(*this, block, kQ300Info); }
int32_t TAVIRO30_200::BuildSystemBlock0(DGraphicBlock& block) { return buildGraphicAlarms(*this, block, kTaviro30); }
int32_t ZEVQ600_400::BuildSystemBlock0(DGraphicBlock& block) { return buildGraphicAlarms(*this, block, kQ600); }

} // namespace td
