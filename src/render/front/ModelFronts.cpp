// The front panel tables of the terminal models: borders, picture and the elements in the
// order they are added (keys, LEDs, then each sheet followed by its row of strips).

#include "render/front/ModelPainters.h"

#include <utility>

namespace td {

namespace {

using Kind = FrontRow::Kind;
using Spans = std::vector<std::pair<double, double>>;

// A row of elements of one size: shared top and bottom, one left edge each.
std::vector<FrontRect> across(double top, double bottom, double width, std::initializer_list<double> lefts)
{
    // With a width of 20, a left edge of -15 gives the rectangle from -15 to 5. The order of the
    // edges is the order in which the elements are numbered.
    std::vector<FrontRect> rects;
    for (const double left : lefts)
        rects.push_back({left, top, left + width, bottom});
    return rects;
}

// A row whose elements differ in width: left and right edge each.
std::vector<FrontRect> acrossSpans(double top, double bottom, const Spans& spans)
{
    // The second value of a pair is the right edge itself, not a width: {10, 35} is 25 wide.
    std::vector<FrontRect> rects;
    for (const auto& [left, right] : spans)
        rects.push_back({left, top, right, bottom});
    return rects;
}

// A column: shared left edge and width, top and bottom edge each, top to bottom.
std::vector<FrontRect> down(double left, double width, const Spans& spans)
{
    // The pairs are vertical here, top then bottom, so the same list can serve a left and a right
    // column.
    std::vector<FrontRect> rects;
    for (const auto& [top, bottom] : spans)
        rects.push_back({left, top, left + width, bottom});
    return rects;
}

// Sets only what all numbered rows share: first is the number of the first rectangle, and the
// others count on from it. Fields for labels and texts keep their defaults.
FrontRow elements(Kind kind, int32_t first, std::vector<FrontRect> rects)
{
    FrontRow row;
    row.kind = kind;
    row.first = first;
    row.rects = std::move(rects);
    return row;
}

FrontRow keys(int32_t first, std::vector<FrontRect> rects) { return elements(Kind::Key, first, std::move(rects)); }
FrontRow leds(int32_t first, std::vector<FrontRect> rects) { return elements(Kind::Led, first, std::move(rects)); }

// A row of strips labelling the LEDs (and keys) from firstLed (firstKey) on; the text
// rectangles on the sheet share top, bottom and width.
FrontRow strips(int32_t first, std::vector<FrontRect> rects, int32_t firstLed, int32_t firstKey, double textTop,
                double textBottom, double textWidth, std::initializer_list<double> textLefts)
{
    // Two coordinate systems meet in this row: rects lie on the front in display pixels, texts on
    // the paper sheet in millimetres. Both lists must have the same length and order, because each
    // text rectangle belongs to the strip at the same place in the row.
    FrontRow row = elements(Kind::Strip, first, std::move(rects));
    row.firstLed = firstLed;
    row.firstKey = firstKey;
    // A left edge of 10 with a width of 17 gives a text from 10 to 27 mm.
    for (const double left : textLefts)
        row.texts.push_back({left, textTop, left + textWidth, textBottom});
    return row;
}

// The area is in millimetres on paper and has no element number. The strips row that follows it
// must keep its text rectangles inside this area.
FrontRow sheet(double left, double top, double right, double bottom)
{
    FrontRow row;
    row.kind = Kind::LabelArea;
    row.area = {left, top, right, bottom};
    return row;
}

// Passed as firstKey for strips that label LEDs alone, as in the rows above the display.
constexpr int32_t kNone = -1;

// Shared by GetQ50Front and GetTaviro5Front, so a change here moves the keys of both. Coordinates
// count from the display's upper left corner, and negative ones lie in the border.
std::vector<FrontRow> q50Layout()
{
    return {keys(1, across(36, 76, 20, {-15, 20, 55, 90}))};
}

// Shared by GetTaviro10Front and GetTaviro12Front. The third key is 24 wide and the others 25, so
// the row needs spans instead of one width.
std::vector<FrontRow> taviro10Layout()
{
    return {keys(1, acrossSpans(26, 45, {{10, 35}, {48, 73}, {87, 111}}))};
}

// Shared by GetQ710Front and GetTaviro71Front. Downwards come strips, LEDs and keys, and strip n
// labels both LED n and key n.
std::vector<FrontRow> q710Layout()
{
    return {keys(1, across(317, 359, 41, {-49, 3, 57, 110, 165, 219, 272, 327})),
            leds(1, across(301, 312, 12, {-35, 17, 72, 126, 181, 234, 287, 342})),
            sheet(9, 0, 195, 9),
            strips(1, across(277, 293, 42, {-50, 3, 56, 110, 165, 220, 273, 327}), 1, 1, 1, 8, 17,
                   {10, 30, 50, 70, 90, 110, 130, 150})};
}

// Used for the strips above and below the display, so both rows stay aligned. Its eight spans must
// match the eight text positions in GetTaviro70Front, whose first call must come after this file's
// globals are constructed.
const Spans kTaviro70StripSpans = {{-49, -8}, {6, 45},    {59, 99},   {115, 153},
                                   {169, 209}, {223, 263}, {277, 317}, {331, 371}};
// Also used for two rows, LEDs 1 to 8 and 9 to 16; adding a span would make the numbers of the two
// rows overlap.
const Spans kTaviro70LedSpans = {{-37, -23}, {17, 33},   {71, 86},   {126, 141},
                                 {180, 196}, {234, 250}, {289, 305}, {343, 360}};

} // namespace

// Like the other tables here, this one is built on the first call and lives until the program
// ends, so callers may keep the reference. It has keys but no LEDs or strips, so there is no sheet
// to print.
const ModelFront& GetQ100Front()
{
    static const ModelFront front{43, 30, 45, 44, {467, 4}, {keys(1, across(36, 56, 18, {6, 36, 66, 96}))}};
    return front;
}

const ModelFront& GetTaviro10Front()
{
    static const ModelFront front{43, 26, 43, 25, {505, 4}, taviro10Layout()};
    return front;
}

// Differs from GetTaviro10Front only in its picture.
const ModelFront& GetTaviro12Front()
{
    static const ModelFront front{43, 26, 43, 25, {540, 4}, taviro10Layout()};
    return front;
}

const ModelFront& GetQ50Front()
{
    static const ModelFront front{30, 30, 25, 44, {532, 4}, q50Layout()};
    return front;
}

// Apart from the picture, only the first border differs from GetQ50Front, 31 instead of 30.
const ModelFront& GetTaviro5Front()
{
    static const ModelFront front{31, 30, 25, 44, {539, 4}, q50Layout()};
    return front;
}

const ModelFront& GetQ200Front()
{
    // Strips, LEDs and keys lie below one another, and all three count from 1, so strip 3 labels
    // LED 3 and key 3. The last text ends at 125.75 mm, inside the sheet's 145.5.
    static const ModelFront front{
        62, 47, 56, 62, {492, 4},
        {keys(1, across(69, 88, 18, {-30, 10, 50, 90, 130})),
         leds(1, across(57, 65, 8, {-26, 14, 54, 94, 134})),
         sheet(6.5, 7.5, 145.5, 17),
         strips(1, across(41, 53, 29, {-36, 4, 44, 84, 124}), 1, 1, 8.4, 16.4, 18,
                {7.75, 32.75, 57.75, 82.75, 107.75})}};
    return front;
}

const ModelFront& GetTaviro20Front()
{
    // The keys are 28 or 29 wide, so each has its own span. On paper the texts are 26.5 mm apart
    // and 17.5 wide, which leaves 9 mm between neighbours.
    static const ModelFront front{
        58, 39, 59, 63, {506, 4},
        {keys(1, acrossSpans(73, 95, {{-40, -12}, {3, 31}, {47, 75}, {90, 118}, {133, 162}})),
         leds(1, acrossSpans(64, 72, {{-31, -21}, {12, 22}, {56, 66}, {99, 110}, {143, 153}})),
         sheet(6.5, 7.5, 145.5, 17),
         strips(1, acrossSpans(47, 59, {{-40, -13}, {3, 31}, {47, 75}, {90, 118}, {134, 161}}), 1, 1, 8.25, 16.25,
                17.5, {7.75, 34.25, 60.75, 87.25, 113.75})}};
    return front;
}

const ModelFront& GetQ300Front()
{
    // LEDs 1 to 8 lie above the display, hence the negative tops, and 9 to 16 below it with the
    // keys. The upper strips label no keys; in the lower row strip 9 goes with LED 9 and key 1,
    // strip 16 with LED 16 and key 8. Texts are 21.1 mm apart and 19.7 wide, so a width above 21.1
    // would make them overlap.
    static const ModelFront front{
        83, 80, 75, 76, {493, 2},
        {keys(1, across(117, 141, 25, {-32, 7, 47, 88, 126, 168, 207, 246})),
         leds(1, across(-43, -34, 9, {-28, 12, 52, 93, 132, 173, 214, 254})),
         leds(9, across(104, 113, 9, {-24, 15, 55, 96, 136, 175, 216, 254})),
         sheet(6.5, 7.5, 196.5, 15.7),
         strips(1, across(-29, -17, 36, {-41, -1, 39, 79, 119, 160, 200, 239}), 1, kNone, 8, 15.2, 19.7,
                {7, 28.1, 49.2, 70.3, 91.4, 112.5, 133.6, 154.7}),
         sheet(6.5, 17.5, 196.5, 28.1),
         strips(9, across(83, 98, 36, {-38, 1, 41, 81, 122, 162, 202, 241}), 9, 1, 18, 27.6, 19.7,
                {7, 28.1, 49.2, 70.3, 91.4, 112.5, 133.6, 154.7})}};
    return front;
}

const ModelFront& GetTaviro30Front()
{
    // Serves the strips above and below the display. It must come before the table, whose
    // initializer reads it.
    static const Spans stripSpans = {{-45, -13}, {-3, 29},   {40, 72},   {82, 114},
                                     {125, 157}, {167, 199}, {209, 242}, {252, 284}};
    // The second sheet starts at 17.5 mm, just below the first one's end at 17, so the two
    // outlines stay apart when printed on one page.
    static const ModelFront front{
        81, 77, 65, 77, {507, 2},
        {keys(1, acrossSpans(113, 139, {{-46, -12}, {-3, 30}, {38, 72}, {81, 115}, {124, 158}, {168, 200},
                                        {210, 243}, {251, 284}})),
         leds(1, acrossSpans(-46, -38, {{-36, -23}, {7, 20}, {49, 61}, {92, 103}, {134, 147}, {177, 188},
                                        {219, 232}, {261, 273}})),
         leds(9, acrossSpans(102, 110, {{-35, -23}, {8, 19}, {49, 61}, {92, 104}, {135, 147}, {178, 189},
                                        {220, 232}, {262, 274}})),
         sheet(6.5, 7.5, 198.5, 17),
         strips(1, acrossSpans(-31, -18, stripSpans), 1, kNone, 8.25, 16.25, 17.5,
                {7.75, 30.25, 52.75, 75.25, 97.75, 120.25, 142.75, 165.25}),
         sheet(6.5, 17.5, 198.5, 27),
         strips(9, acrossSpans(83, 96, stripSpans), 9, 1, 18.25, 26.25, 17.5,
                {7.75, 30.25, 52.75, 75.25, 97.75, 120.25, 142.75, 165.25})}};
    return front;
}

const ModelFront& GetQ600Front()
{
    // Keys 1 to 4 run down the left side, 5 to 8 down the right side and 9 to 16 along the bottom.
    // The side keys have no strips, so the lower row starts at LED 9 and key 9 together.
    static const ModelFront front{
        88, 75, 62, 98, {494, 2},
        {keys(1, down(-40, 37, {{3, 31}, {34, 62}, {66, 94}, {97, 125}})),
         keys(5, down(244, 36, {{4, 32}, {34, 62}, {66, 94}, {97, 125}})),
         keys(9, across(187, 211, 25, {-32, 7, 47, 87, 127, 166, 205, 246})),
         leds(1, across(-45, -37, 8, {-23, 16, 56, 96, 136, 176, 216, 256})),
         leds(9, across(174, 183, 9, {-24, 16, 56, 96, 136, 175, 215, 255})),
         sheet(6.5, 7.5, 196.5, 15.7),
         strips(1, across(-32, -19, 31, {-35, 5, 44, 84, 124, 164, 204, 244}), 1, kNone, 8, 14.7, 16.2,
                {7, 27.4, 47.8, 68.2, 88.6, 109, 129.4, 149.8}),
         sheet(6.5, 17.5, 196.5, 29.6),
         strips(9, across(146, 168, 31, {-35, 4, 44, 84, 124, 163, 203, 243}), 9, 9, 18, 28.6, 16.2,
                {7, 27.4, 47.8, 68.2, 88.6, 109, 129.4, 149.8})}};
    return front;
}

const ModelFront& GetTaviro60Front()
{
    // The two key columns have their own spans because their edges differ slightly, for example a
    // first top of 1 on the left and 0 on the right. Texts are 20.43 mm apart, and the last one
    // ends at 167.76 mm.
    static const ModelFront front{
        88, 94, 54, 80, {512, 2},
        {keys(1, down(-41, 36, {{1, 30}, {32, 61}, {64, 93}, {95, 124}})),
         keys(5, down(243, 37, {{0, 30}, {32, 62}, {63, 93}, {95, 125}})),
         keys(9, across(178, 204, 32, {-37, 4, 43, 83, 125, 165, 205, 245})),
         leds(1, across(-57, -48, 11, {-27, 13, 53, 94, 134, 175, 215, 255})),
         leds(9, across(168, 176, 12, {-27, 13, 53, 94, 135, 174, 216, 255})),
         sheet(6.5, 7.5, 195.5, 17.5),
         strips(1, across(-42, -27, 19, {-32, 10, 50, 91, 131, 172, 212, 253}), 1, kNone, 8.5, 16.5, 15.5,
                {9.25, 29.68, 50.11, 70.54, 90.97, 111.4, 131.83, 152.26}),
         sheet(6.5, 19.5, 195.5, 29.5),
         strips(9, across(147, 161, 19, {-32, 10, 51, 91, 131, 173, 212, 252}), 9, 1, 20.5, 28.5, 15.5,
                {9.25, 29.68, 50.11, 70.54, 90.97, 111.4, 131.83, 152.26})}};
    return front;
}

const ModelFront& GetQ700Front()
{
    // The upper row has only six LEDs, so the lower one starts at 7 while its keys start at 9:
    // strip 7 labels LED 7 and key 9, strip 14 LED 14 and key 16. The upper sheet starts 20 mm
    // further right than the lower one, which puts its first text in line with the lower sheet's
    // second.
    static const ModelFront front{
        128, 126, 118, 135, {487, 1},
        {keys(1, down(-68, 63, {{1, 56}, {62, 117}, {122, 177}, {182, 237}})),
         keys(5, down(324, 62, {{2, 59}, {62, 119}, {122, 179}, {182, 239}})),
         keys(9, across(321, 360, 38, {-51, 3, 58, 112, 167, 221, 275, 330})),
         leds(1, across(-61, -48, 14, {16, 70, 124, 178, 234, 287})),
         leds(7, across(301, 315, 14, {-38, 16, 71, 125, 180, 234, 288, 343})),
         sheet(28.2, 0.5, 195.2, 9),
         strips(1, across(-41, -19, 46, {1, 55, 108, 163, 218, 272}), 1, kNone, 1, 8.5, 16.9,
                {30.2, 50.2, 70.2, 90.2, 110.2, 130.2}),
         sheet(8.2, 11.7, 195.2, 24.7),
         strips(7, across(260, 294, 47, {-55, 0, 55, 109, 164, 219, 273, 327}), 7, 9, 12.2, 24.2, 16.9,
                {10.2, 30.2, 50.2, 70.2, 90.2, 110.2, 130.2, 150.2})}};
    return front;
}

const ModelFront& GetTaviro70Front()
{
    // With eight LEDs above the display, the lower LEDs and strips start at 9, the same number as
    // the first key of the bottom row. Both sheets use the same text positions, so their columns
    // line up.
    static const ModelFront front{
        124, 113, 270, 106, {508, 1},
        {keys(1, down(-58, 54, {{4, 53}, {65, 112}, {124, 172}, {184, 231}})),
         keys(5, down(324, 55, {{4, 53}, {65, 112}, {124, 172}, {184, 231}})),
         keys(9, acrossSpans(307, 341, {{-50, -7}, {4, 46}, {58, 100}, {112, 154}, {166, 209}, {221, 264},
                                        {276, 318}, {330, 373}})),
         leds(1, acrossSpans(-72, -60, kTaviro70LedSpans)),
         leds(9, acrossSpans(292, 303, kTaviro70LedSpans)),
         sheet(8.2, 0.5, 195.2, 10),
         strips(1, acrossSpans(-50, -31, kTaviro70StripSpans), 1, kNone, 1.25, 9.25, 15,
                {11.2, 31.2, 51.2, 71.2, 91.2, 111.2, 131.2, 151.2}),
         sheet(8.2, 11.5, 195.2, 21),
         strips(9, acrossSpans(266, 284, kTaviro70StripSpans), 9, 9, 12.25, 20.25, 15,
                {11.2, 31.2, 51.2, 71.2, 91.2, 111.2, 131.2, 151.2})}};
    return front;
}

const ModelFront& GetQ710Front()
{
    static const ModelFront front{125, 115, 91, 130, {488, 1}, q710Layout()};
    return front;
}

// Same borders and layout as GetQ710Front; only the picture differs.
const ModelFront& GetTaviro71Front()
{
    static const ModelFront front{125, 115, 91, 130, {516, 1}, q710Layout()};
    return front;
}

// Without rows there is nothing to click and nothing to outline: the front consists of its display
// and borders.
const ModelFront& GetQ610Front()
{
    static const ModelFront front{125, 95, 95, 60, {567, 1}, {}};
    return front;
}

// A table of its own, since turning the other one would not give these values: 125 and 95 return
// as the second and fourth border, but the first and third are 98 and 55 instead of 95 and 60.
const ModelFront& GetQ610PortraitFront()
{
    static const ModelFront front{98, 125, 55, 95, {572, 1}, {}};
    return front;
}

const ModelFront& GetQ900Front()
{
    // Shared by keys 1 to 6 on the left and 7 to 12 on the right, so both columns stay level.
    static const Spans columnSpans = {{17, 81}, {96, 160}, {171, 235}, {247, 311}, {321, 385}, {398, 462}};
    // Ten LEDs above and ten below, with the bottom keys starting at 13: strip 11 labels LED 11
    // and key 13, strip 20 LED 20 and key 22. The last text ends at 229.5 mm on a sheet that ends
    // at 230, so there is hardly room for wider texts.
    static const ModelFront front{
        145, 156, 138, 160, {496, 1},
        {keys(1, down(-79, 72, columnSpans)),
         keys(7, down(645, 71, columnSpans)),
         keys(13, across(571, 620, 50, {7, 72, 135, 199, 263, 328, 390, 455, 520, 582})),
         leds(1, across(-79, -63, 18, {23, 87, 151, 214, 278, 342, 406, 469, 534, 598})),
         leds(11, across(548, 564, 18, {23, 87, 151, 214, 278, 342, 406, 469, 534, 598})),
         sheet(10, 0.5, 230, 10),
         strips(1, across(-56, -29, 55, {4, 68, 132, 196, 260, 323, 387, 452, 516, 578}), 1, kNone, 1, 9.5, 19,
                {21.5, 42.5, 63.5, 84.5, 105.5, 126.5, 147.5, 168.5, 189.5, 210.5}),
         sheet(10, 11.5, 230, 24),
         strips(11, across(506, 542, 59, {2, 66, 129, 193, 258, 322, 385, 449, 514, 577}), 11, 13, 11.75, 23.75,
                19, {21.5, 42.5, 63.5, 84.5, 105.5, 126.5, 147.5, 168.5, 189.5, 210.5})}};
    return front;
}

const ModelFront& GetTaviro90Front()
{
    static const Spans columnSpans = {{19, 77}, {95, 153}, {170, 228}, {247, 305}, {322, 381}, {399, 458}};
    // The numbering is the same as in GetQ900Front, but the texts are 16 mm wide at the same
    // spacing of 21, so 5 mm stay free between them and the last one ends at 228.
    static const ModelFront front{
        138, 155, 80, 160, {509, 1},
        {keys(1, down(-68, 61, columnSpans)),
         keys(7, down(646, 62, columnSpans)),
         keys(13, across(561, 603, 50, {7, 71, 134, 198, 263, 327, 391, 455, 519, 583})),
         leds(1, across(-84, -69, 20, {22, 88, 151, 213, 278, 342, 406, 470, 533, 598})),
         leds(11, across(544, 558, 20, {22, 88, 151, 213, 278, 342, 406, 470, 533, 598})),
         sheet(10, 0.5, 230, 10),
         strips(1, across(-58, -36, 48, {10, 74, 138, 200, 264, 328, 393, 455, 520, 584}), 1, kNone, 1.25, 9.25,
                16, {23, 44, 65, 86, 107, 128, 149, 170, 191, 212}),
         sheet(10, 11.5, 230, 21),
         strips(11, across(514, 535, 48, {9, 74, 135, 201, 265, 329, 393, 456, 521, 584}), 11, 13, 12.25, 20.25,
                16, {23, 44, 65, 86, 107, 128, 149, 170, 191, 212})}};
    return front;
}

const ModelFront& GetQ910Front()
{
    static const ModelFront front{106, 118, 101, 150, {484, 1}, {}};
    return front;
}

// Same borders as GetQ910Front and likewise no elements; only the picture differs.
const ModelFront& GetTaviro91Front()
{
    static const ModelFront front{106, 118, 101, 150, {518, 1}, {}};
    return front;
}

// The picture's own size of 500 by 270 makes the drawing code treat it as a front without a
// display. With zero borders, element coordinates count from the corner of the picture itself.
const ModelFront& GetQkey16Front()
{
    // No display: the picture alone sets the keyboard's size. The layout is built column
    // by column (TerminalPainter_Qkey16::BuildLayout).
    static const ModelFront front{0, 0, 0, 0, {649, 1, 500, 270}, {}};
    return front;
}

} // namespace td
