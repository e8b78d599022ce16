// The contents the terminal firmware expects by default in the alarm block 990 and the
// system monitor block 992: on the character displays' system block and the graphic
// displays' block without graphic objects the block keys and key labels, on the key-box
// models a framed screen with a key box, symbols and small line marks beside its keys, on
// the touch models a column of touch keys with symbols and texts beside them; the monitor
// block ends with the system monitor object. One builder per kind of block, given the
// model family's numbers.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/StringTable.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/TDisplay.h"
#include "terminal/models/ZevModels.h"

#include <array>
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

// Types of the touch keys.
constexpr int32_t kTouchReturn = 2;
constexpr int32_t kTouchPageUp = 3;
constexpr int32_t kTouchPageDown = 4;
constexpr int32_t kTouchAlarmAck = 5;
constexpr int32_t kTouchInfo = 7;
constexpr int32_t kTouchZoomUp = 18;
constexpr int32_t kTouchEnter = 20;
constexpr int32_t kTouchAlarmInfo = 22;

constexpr uint32_t kAlarmsName = 14423;
constexpr const char* kMonitorName = "System Monitor";
constexpr int32_t kMonitorBlockNo = 992;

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

GrPoint moved(GrPoint point, int32_t dx, int32_t dy)
{
    return GrPoint(point.x + dx, point.y + dy);
}

// A "+" of two lines and a "-" of one, drawn relative to a key-box key's centre.
void addPlus(std::vector<Mark>& marks, GrPoint centre)
{
    marks.push_back({moved(centre, -4, -3), moved(centre, 4, -3)});
    marks.push_back({moved(centre, 0, -7), moved(centre, 0, 1)});
}

Mark minusAt(GrPoint centre)
{
    return {moved(centre, -4, -3), moved(centre, 4, -3)};
}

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

// The framed screen left of the keys: a filled, raised outer rectangle of line width 2 and
// an inset one of line width 1 within it.
void addFrames(DGraphicBlock& block, const GrRect& outer, const GrRect& inner, int32_t color)
{
    addRectangle(block, outer, 2, color, true, 1);
    addRectangle(block, inner, 1, color, false, 2);
}

// Each symbol is kept on the display as a placed static symbol is: one whose glyph reaches
// past the display's edge moves in, where the project would move it when it is read back.
void addSymbols(DGraphicBlock& block, std::span<const Placed> symbols)
{
    for (const Placed& placed : symbols) {
        auto symbol = std::make_unique<DGrStaticSymbol>(placed.at.x, placed.at.y);
        symbol->Symbol().SetText(placed.symbol);
        GrRect rect;
        symbol->GetRect(rect);
        symbol->SetRect(rect);
        block.AddHead(symbol.release());
    }
}

void addMarks(DGraphicBlock& block, std::span<const Mark> marks)
{
    for (const Mark& mark : marks) {
        auto line = std::make_unique<DGrLine>();
        line->LineWidth().SetValue(1);
        line->FgColor().SetValue(0);
        line->SetEnds(mark.start, mark.end);
        block.AddHead(line.release());
    }
}

// The key box at the right edge of the display, 27 pixels wide over its whole height.
std::unique_ptr<DGrKeyBox> makeKeyBox(const TDisplay& display, int32_t positions)
{
    auto box = std::make_unique<DGrKeyBox>();
    box->SetRect(GrRect(display.GetWidth() - 27, 0, display.GetWidth() - 1, display.GetHeight() - 1));
    box->Positions().SetValue(static_cast<uint32_t>(positions));
    return box;
}

// The centres of a key box's first four keys.
std::array<GrPoint, 4> centresOf(const DGrKeyBox& box)
{
    std::array<GrPoint, 4> centres;
    for (size_t n = 0; n < centres.size(); ++n)
        box.GetPositionCenter(static_cast<int32_t>(n), centres[n].x, centres[n].y);
    return centres;
}

// The screen of a key-box model: the frames, a key box, symbols and marks beside its keys,
// four block keys from firstKey on.
struct KeyBoxAlarmScreen {
    int32_t color;
    int32_t positions;
    std::vector<Placed> symbols;
    std::vector<Mark> marks;
    int32_t firstKey;
    int32_t firstKeyType;
};

int32_t buildKeyBoxAlarms(Terminal& terminal, DGraphicBlock& block, const KeyBoxAlarmScreen& screen)
{
    const TDisplay* display = terminal.GetDisplay();
    if (block.GetNo() != terminal.GetSystemBlockNo0() || !display)
        return 0;
    const int32_t w = display->GetWidth();
    const int32_t h = display->GetHeight();
    block.name.SetText(LoadResString(kAlarmsName));
    addFrames(block, GrRect(0, 0, w - 28, h - 1), GrRect(5, 4, w - 32, h - 25), screen.color);
    block.AddHead(makeKeyBox(*display, screen.positions).release());
    addSymbols(block, screen.symbols);
    addMarks(block, screen.marks);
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
    const std::array<GrPoint, 4> centre = centresOf(*makeKeyBox(*display, 6));
    KeyBoxAlarmScreen screen {.color = 7,
                              .positions = 6,
                              .symbols = {{"MAGNIFY", moved(centre[1], -7, -10)},
                                          {"MAGNIFY", moved(centre[2], -7, -10)},
                                          {"WATCH", moved(centre[3], -9, -16)}},
                              .marks = {},
                              .firstKey = 7,
                              .firstKeyType = kAlarmInfo};
    addPlus(screen.marks, centre[1]);
    screen.marks.push_back(minusAt(centre[2]));
    return buildKeyBoxAlarms(terminal, block, screen);
}

// The system monitor object, placed and sized by the model's converter; standing last, it
// comes first in the block's list.
void addMonitor(DGraphicBlock& block)
{
    block.AddHead(new DGrSysMonitor);
}

// The monitor block of a key-box model: a key box whose keys 0 and 1 zoom in and out,
// marked with magnifiers and a "+" and a "-", block keys from firstKey on.
int32_t buildKeyBoxMonitor(Terminal& terminal, DGraphicBlock& block, int32_t positions, int32_t firstKey)
{
    const TDisplay* display = terminal.GetDisplay();
    if (block.GetNo() != kMonitorBlockNo || !display)
        return 0;
    block.name.SetText(kMonitorName);
    std::unique_ptr<DGrKeyBox> box = makeKeyBox(*display, positions);
    const std::array<GrPoint, 4> centre = centresOf(*box);
    block.AddHead(box.release());
    const Placed symbols[] = {{"MAGNIFY", moved(centre[0], -7, -10)}, {"MAGNIFY", moved(centre[1], -7, -10)}};
    addSymbols(block, symbols);
    std::vector<Mark> marks;
    addPlus(marks, centre[0]);
    marks.push_back(minusAt(centre[1]));
    addMarks(block, marks);
    const BlockKey keys[] = {{firstKey, kZoomUp}, {firstKey + 1, kZoomDown}};
    setKeys(block, keys);
    addMonitor(block);
    return 1;
}

// ---- graphic displays with touch keys ---------------------------------------------------------

constexpr size_t kTouchKeyCount = 7;

// The column of touch keys at the right edge: its left and right x and each key's top and
// bottom y, inclusive.
struct TouchColumn {
    int32_t left;
    int32_t right;
    std::array<std::pair<int32_t, int32_t>, kTouchKeyCount> rows;
};

// A column whose keys start at y 0, each one below the previous, with the heights given.
TouchColumn stackedColumn(int32_t left, int32_t width, const std::array<int32_t, kTouchKeyCount>& heights)
{
    TouchColumn column {left, left + width - 1, {}};
    int32_t top = 0;
    for (size_t n = 0; n < kTouchKeyCount; ++n) {
        column.rows[n] = {top, top + heights[n] - 1};
        top += heights[n];
    }
    return column;
}

struct Caption {
    const char* text;
    GrPoint at;
};

struct TouchScreen {
    TouchColumn column;
    std::array<int32_t, kTouchKeyCount> types;
    int32_t keyColor;
    std::vector<Placed> symbols;
    std::vector<Caption> captions;
    // The captions' font size; null leaves the font a new text gets.
    const char* captionFont;
    std::vector<Mark> marks;
};

constexpr std::array<int32_t, kTouchKeyCount> kAlarmTouchTypes {
    kTouchReturn, kTouchPageUp, kTouchAlarmAck, kTouchZoomUp, kTouchAlarmInfo, kTouchInfo, kTouchPageDown};
constexpr std::array<int32_t, kTouchKeyCount> kMonitorTouchTypes {
    kTouchReturn, kTouchPageUp, kTouchZoomUp, kTouchEnter, kTouchInfo, kTouchAlarmInfo, kTouchPageDown};

// The keys, then the symbols, the captions (text colour 0) and the marks beside them.
void addTouchScreen(DGraphicBlock& block, const TouchScreen& screen)
{
    for (size_t n = 0; n < kTouchKeyCount; ++n) {
        // Placed as a key is placed in the editor: a key reaching past the display's last
        // row moves up onto it, where the project would move it when it is read back.
        auto key = std::make_unique<DGrTouchKey>();
        key->DGrObject::SetRect(GrRect(screen.column.left, screen.column.rows[n].first, screen.column.right,
                                       screen.column.rows[n].second));
        key->Type().SetValue(screen.types[n]);
        key->BgColor().SetValue(static_cast<uint32_t>(screen.keyColor));
        block.AddHead(key.release());
    }
    addSymbols(block, screen.symbols);
    for (const Caption& caption : screen.captions) {
        auto text = std::make_unique<DGrStaticText>(caption.at.x, caption.at.y);
        text->text.SetTextString(caption.text, false);
        text->textColor.SetValue(0);
        if (screen.captionFont) {
            DFFont font;
            text->GetFont(font);
            font.SetSizeText(screen.captionFont);
            text->SetFontKeepSize(font);
        }
        block.AddHead(text.release());
    }
    addMarks(block, screen.marks);
}

int32_t buildTouchAlarms(Terminal& terminal, DGraphicBlock& block, const GrRect& outer, const GrRect& inner,
                         const TouchScreen& screen)
{
    if (block.GetNo() != terminal.GetSystemBlockNo0())
        return 0;
    block.name.SetText(LoadResString(kAlarmsName));
    addFrames(block, outer, inner, screen.keyColor);
    addTouchScreen(block, screen);
    block.bgColor.SetValue(static_cast<uint32_t>(screen.keyColor));
    return 1;
}

int32_t buildTouchMonitor(DGraphicBlock& block, const TouchScreen& screen)
{
    if (block.GetNo() != kMonitorBlockNo)
        return 0;
    block.name.SetText(kMonitorName);
    addTouchScreen(block, screen);
    addMonitor(block);
    return 1;
}

// The Q910 line's fixed column on its 640 x 480 display; the last key, which would reach
// y 480, is placed one row higher.
constexpr TouchColumn kQ910Column {
    598, 639, {{{0, 68}, {69, 137}, {138, 206}, {207, 275}, {276, 344}, {345, 412}, {413, 480}}}};

int32_t buildQ710Alarms(Terminal& terminal, DGraphicBlock& block)
{
    const TouchScreen screen {
        .column = {293, 319, {{{0, 34}, {35, 68}, {69, 102}, {103, 136}, {137, 170}, {171, 204}, {205, 238}}}},
        .types = kAlarmTouchTypes,
        .keyColor = 3,
        .symbols = {{"A_UP", {300, 44}}, {"ACK", {298, 76}}, {"MAGNIFY", {299, 110}}, {"WATCH", {297, 172}},
                    {"A_DOWN", {300, 215}}},
        .captions = {{"ESC", {299, 15}}},
        .captionFont = "5x5",
        .marks = {{{306, 113}, {306, 121}}, {{302, 117}, {310, 117}}}};
    return buildTouchAlarms(terminal, block, GrRect(0, 0, 292, 239), GrRect(5, 4, 288, 215), screen);
}

int32_t buildQ910Alarms(Terminal& terminal, DGraphicBlock& block)
{
    const TDisplay* display = terminal.GetDisplay();
    if (!display)
        return 0;
    const int32_t w = display->GetWidth();
    const int32_t h = display->GetHeight();
    const TouchScreen screen {
        .column = kQ910Column,
        .types = kAlarmTouchTypes,
        .keyColor = 7,
        .symbols = {{"A_UP", {612, 96}}, {"ACK", {611, 163}}, {"MAGNIFY", {611, 230}}, {"WATCH", {609, 361}},
                    {"A_DOWN", {612, 438}}},
        .captions = {{"ESC", {607, 31}}},
        .captionFont = "8x8",
        .marks = {{{618, 233}, {618, 241}}, {{614, 237}, {622, 237}}}};
    return buildTouchAlarms(terminal, block, GrRect(0, 0, w - 43, h - 1), GrRect(5, 4, w - 48, h - 25), screen);
}

// The small touch models' column: 27 pixels wide at the right edge, its key heights and the
// places beside the keys depending on the orientation.
TouchColumn smallTouchColumn(int32_t w, bool portrait)
{
    return stackedColumn(w - 27, 27, portrait ? std::array<int32_t, kTouchKeyCount> {46, 46, 46, 46, 46, 45, 45}
                                              : std::array<int32_t, kTouchKeyCount> {35, 35, 34, 34, 34, 34, 34});
}

int32_t buildSmallTouchAlarms(Terminal& terminal, DGraphicBlock& block, int32_t color)
{
    const TDisplay* display = terminal.GetDisplay();
    if (!display)
        return 0;
    const int32_t w = display->GetWidth();
    const int32_t h = display->GetHeight();
    const bool portrait = terminal.IsPortrait();
    const auto y = [portrait](int32_t upright, int32_t lying) { return portrait ? upright : lying; };
    const TouchScreen screen {
        .column = smallTouchColumn(w, portrait),
        .types = kAlarmTouchTypes,
        .keyColor = color,
        .symbols = {{"A_UP", {w - 20, y(61, 45)}}, {"ACK", {w - 22, y(106, 78)}}, {"MAGNIFY", {w - 21, y(150, 111)}},
                    {"WATCH", {w - 23, y(236, 172)}}, {"A_DOWN", {w - 20, y(290, 216)}}},
        .captions = {{"ESC", {w - 21, y(20, 15)}}},
        .captionFont = "5x5",
        .marks = {{{w - 14, y(153, 114)}, {w - 14, y(161, 122)}}, {{w - 18, y(157, 118)}, {w - 10, y(157, 118)}}}};
    return buildTouchAlarms(terminal, block, GrRect(0, 0, w - 28, h - 1), GrRect(5, 4, w - 32, h - 25), screen);
}

int32_t buildQ710Monitor(Terminal& terminal, DGraphicBlock& block)
{
    const TDisplay* display = terminal.GetDisplay();
    if (!display)
        return 0;
    const int32_t w = display->GetWidth();
    const TouchScreen screen {
        .column = stackedColumn(w - 42, 42, {35, 35, 35, 34, 34, 34, 34}),
        .types = kMonitorTouchTypes,
        .keyColor = 7,
        .symbols = {{"A_UP", {293, 45}}, {"MAGNIFY", {292, 78}}, {"A_DOWN", {293, 217}}},
        .captions = {{"ESC", {288, 15}}, {"NEW", {288, 119}}, {"VAL", {288, 153}}, {"DEL", {288, 187}}},
        .captionFont = nullptr,
        .marks = {{{299, 83}, {299, 87}}, {{296, 85}, {302, 85}}}};
    return buildTouchMonitor(block, screen);
}

int32_t buildQ910Monitor(DGraphicBlock& block)
{
    const TouchScreen screen {
        .column = kQ910Column,
        .types = kMonitorTouchTypes,
        .keyColor = 7,
        .symbols = {{"A_UP", {612, 96}}, {"MAGNIFY", {611, 163}}, {"A_DOWN", {612, 438}}},
        .captions = {{"ESC", {607, 31}}, {"NEW", {607, 238}}, {"VAL", {607, 306}}, {"DEL", {607, 376}}},
        .captionFont = "8x8",
        .marks = {{{618, 166}, {618, 174}}, {{614, 170}, {622, 170}}}};
    return buildTouchMonitor(block, screen);
}

int32_t buildSmallTouchMonitor(Terminal& terminal, DGraphicBlock& block, int32_t color)
{
    const TDisplay* display = terminal.GetDisplay();
    if (!display)
        return 0;
    const int32_t w = display->GetWidth();
    const bool portrait = terminal.IsPortrait();
    const auto y = [portrait](int32_t upright, int32_t lying) { return portrait ? upright : lying; };
    const TouchScreen screen {
        .column = smallTouchColumn(w, portrait),
        .types = kMonitorTouchTypes,
        .keyColor = color,
        .symbols = {{"A_UP", {w - 20, y(61, 45)}}, {"MAGNIFY", {w - 21, y(105, 77)}}, {"A_DOWN", {w - 20, y(290, 216)}}},
        .captions = {{"ESC", {w - 21, y(20, 15)}},
                     {"NEW", {w - 21, y(158, 119)}},
                     {"VAL", {w - 21, y(204, 153)}},
                     {"DEL", {w - 21, y(250, 187)}}},
        .captionFont = "5x5",
        .marks = {{{w - 14, y(108, 80)}, {w - 14, y(116, 88)}}, {{w - 18, y(112, 84)}, {w - 10, y(112, 84)}}}};
    return buildTouchMonitor(block, screen);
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
int32_t ZEVQ710_200::BuildSystemBlock0(DGraphicBlock& block) { return buildQ710Alarms(*this, block); }
int32_t ZEVQ900_100::BuildSystemBlock0(DGraphicBlock& block) { return buildQ900Alarms(*this, block); }
int32_t ZEVQ910_400::BuildSystemBlock0(DGraphicBlock& block) { return buildQ910Alarms(*this, block); }
int32_t TAVIRO67_400::BuildSystemBlock0(DGraphicBlock& block) { return buildSmallTouchAlarms(*this, block, 7); }
int32_t TAVIRO41_420::BuildSystemBlock0(DGraphicBlock& block) { return buildSmallTouchAlarms(*this, block, 15); }

int32_t ZEVQ700_400::BuildSystemBlock2(DGraphicBlock& block) { return buildKeyBoxMonitor(*this, block, 4, 5); }
int32_t ZEVQ900_100::BuildSystemBlock2(DGraphicBlock& block) { return buildKeyBoxMonitor(*this, block, 6, 7); }
int32_t ZEVQ710_400::BuildSystemBlock2(DGraphicBlock& block) { return buildQ710Monitor(*this, block); }
int32_t ZEVQ910_400::BuildSystemBlock2(DGraphicBlock& block) { return buildQ910Monitor(block); }
int32_t TAVIRO67_400::BuildSystemBlock2(DGraphicBlock& block) { return buildSmallTouchMonitor(*this, block, 7); }
int32_t TAVIRO41_420::BuildSystemBlock2(DGraphicBlock& block) { return buildSmallTouchMonitor(*this, block, 15); }

} // namespace td
