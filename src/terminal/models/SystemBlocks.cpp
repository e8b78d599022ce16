// The contents the terminal firmware expects by default in the alarm block 990: on the
// character displays' system block and the graphic displays' block without graphic
// objects the block keys and key labels, on the key-box models a framed screen with a key
// box, symbols and small line marks beside its keys. One builder per kind of block, given
// the model family's numbers.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/StringTable.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/TDisplay.h"
#include "terminal/models/ZevModels.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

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

// ---- graphic displays with a key box --------------------------------------------------------

struct Placed {
    const char* symbol;
    GrPoint at;
};

struct Mark {
    GrPoint start;
    GrPoint end;
};

// The screen of a key-box model: two framed rectangles left of a key box at the right
// edge, symbols and marks beside its keys, four block keys from firstKey on.
struct KeyBoxAlarmScreen {
    int32_t color;
    int32_t positions;
    std::vector<Placed> symbols;
    std::vector<Mark> marks;
    int32_t firstKey;
    int32_t firstKeyType;
};

void addRectangle(DGraphicBlock& block, const GrRect& rect, uint32_t lineWidth, int32_t color, bool filled,
                  int32_t frame)
{
    auto rectangle = std::make_unique<DGrRectangle>();
    rectangle->SetX(rect.Left());
    rectangle->SetY(rect.Top());
    rectangle->SetXSize(rect.Width());
    rectangle->SetYSize(rect.Height());
    rectangle->LineWidth().SetValue(lineWidth);
    rectangle->FgColor().SetValue(static_cast<uint32_t>(color));
    rectangle->Filled().SetValue(filled);
    rectangle->Frame().SetValue(frame);
    block.AddHead(rectangle.release());
}

int32_t buildKeyBoxAlarms(Terminal& terminal, DGraphicBlock& block, const KeyBoxAlarmScreen& screen)
{
    const TDisplay* display = terminal.GetDisplay();
    if (block.GetNo() != terminal.GetSystemBlockNo0() || !display)
        return 0;
    const int32_t w = display->GetWidth();
    const int32_t h = display->GetHeight();
    block.name.SetText(LoadResString(kAlarmsName));
    addRectangle(block, GrRect(0, 0, w - 28, h - 1), 2, screen.color, true, 1);
    addRectangle(block, GrRect(5, 4, w - 32, h - 25), 1, screen.color, false, 2);
    auto box = std::make_unique<DGrKeyBox>();
    box->SetRect(GrRect(w - 27, 0, w - 1, h - 1));
    box->Positions().SetValue(static_cast<uint32_t>(screen.positions));
    block.AddHead(box.release());
    for (const Placed& placed : screen.symbols) {
        auto symbol = std::make_unique<DGrStaticSymbol>(placed.at.x, placed.at.y);
        symbol->Symbol().SetText(placed.symbol);
        block.AddHead(symbol.release());
    }
    for (const Mark& mark : screen.marks) {
        auto line = std::make_unique<DGrLine>();
        line->LineWidth().SetValue(1);
        line->FgColor().SetValue(0);
        line->SetEnds(mark.start, mark.end);
        block.AddHead(line.release());
    }
    const BlockKey keys[] = {{screen.firstKey, screen.firstKeyType},
                             {screen.firstKey + 1, kZoomUp},
                             {screen.firstKey + 2, kZoomDown},
                             {screen.firstKey + 3, kInfo}};
    setKeys(block, keys);
    block.bgColor.SetValue(static_cast<uint32_t>(screen.color));
    return 1;
}

// The 320 x 240 screens of the Q700 line, placed as their firmware draws them.
KeyBoxAlarmScreen q700Screen(bool withAck)
{
    KeyBoxAlarmScreen screen {.color = 3, .positions = 4, .symbols = {{"MAGNIFY", {299, 80}}, {"MAGNIFY", {299, 140}}},
                              .marks = {{{306, 83}, {306, 91}}, {{302, 87}, {311, 87}}, {{302, 147}, {311, 147}}},
                              .firstKey = 5, .firstKeyType = withAck ? kAlarmAck : kAlarmInfo};
    if (withAck)
        screen.symbols.push_back({"ACK", {298, 20}});
    screen.symbols.push_back({"WATCH", {297, 191}});
    return screen;
}

// The Q900 line's screen, its symbols and marks placed from the centres of the key box's
// keys: a "+" at key 1, a "-" at key 2.
int32_t buildQ900Alarms(Terminal& terminal, DGraphicBlock& block)
{
    const TDisplay* display = terminal.GetDisplay();
    if (!display)
        return 0;
    DGrKeyBox probe;
    probe.SetRect(GrRect(display->GetWidth() - 27, 0, display->GetWidth() - 1, display->GetHeight() - 1));
    probe.Positions().SetValue(6);
    GrPoint centre[4];
    for (int32_t n = 1; n <= 3; ++n)
        probe.GetPositionCenter(n, centre[n].x, centre[n].y);
    const auto at = [&centre](int32_t key, int32_t dx, int32_t dy) {
        return GrPoint(centre[key].x + dx, centre[key].y + dy);
    };
    const KeyBoxAlarmScreen screen {
        .color = 7,
        .positions = 6,
        .symbols = {{"MAGNIFY", at(1, -7, -10)}, {"MAGNIFY", at(2, -7, -10)}, {"WATCH", at(3, -9, -16)}},
        .marks = {{at(1, -4, -3), at(1, 4, -3)}, {at(1, 0, -7), at(1, 0, 1)}, {at(2, -4, -3), at(2, 4, -3)}},
        .firstKey = 7,
        .firstKeyType = kAlarmInfo};
    return buildKeyBoxAlarms(terminal, block, screen);
}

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

int32_t ZEVQ700_100::BuildSystemBlock0(DGraphicBlock& block) { return buildKeyBoxAlarms(*this, block, q700Screen(true)); }
int32_t ZEVQ700_200::BuildSystemBlock0(DGraphicBlock& block) { return buildKeyBoxAlarms(*this, block, q700Screen(false)); }
int32_t ZEVQ710_200::BuildSystemBlock0(DGraphicBlock&) { return 0; }
int32_t ZEVQ900_100::BuildSystemBlock0(DGraphicBlock& block) { return buildQ900Alarms(*this, block); }
int32_t ZEVQ910_400::BuildSystemBlock0(DGraphicBlock&) { return 0; }

} // namespace td
