/*
 * Turns a model's table into the keys, LEDs, strips and label areas kept by the base painter, and
 * loads the picture the table describes. Adding only appends, so a layout must be built once per
 * painter, from a constructor. The Q900 family also replaces strip drawing, and the 16-key
 * keyboard computes its places instead of reading rows.
 */
#include "render/front/ModelPainters.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextStripContainer.h"

namespace td {

void ModelFrontPainter::BuildLayout()
{
    for (const FrontRow& row : m_front.layout) {
        if (row.kind == FrontRow::Kind::LabelArea) {
            AddLabelArea(row.area);
            continue;
        }
        // With first = 9 the third rectangle (n = 2) gets number 11. Strip links count up alike,
        // but -1 must stay -1, or adding n would name a real LED or key. A strip row needs a texts
        // entry for each rectangle.
        for (size_t i = 0; i < row.rects.size(); ++i) {
            const auto n = static_cast<int32_t>(i);
            const int32_t number = row.first + n;
            if (row.kind == FrontRow::Kind::Key) {
                AddKey(number, row.rects[i]);
            } else if (row.kind == FrontRow::Kind::Led) {
                AddLed(number, row.rects[i]);
            } else if (TermObject* strip = AddTextStrip(number, row.rects[i], row.firstLed < 0 ? -1 : row.firstLed + n,
                                                        row.firstKey < 0 ? -1 : row.firstKey + n)) {
                strip->textRect = row.texts[i];
            }
        }
    }
}

void ModelFrontPainter::LoadFrontBitmap()
{
    const int32_t slot = DensitySlot(m_front.picture.density);
    m_frontDib[slot] = LoadFrontBitmapResource(m_front.picture, m_frontWidth[slot], m_frontHeight[slot]);
}

TerminalPainter_Q900::TerminalPainter_Q900(Terminal* terminal, bool skipLayout)
    : TerminalPainter_Q900(terminal, GetQ900Front(), skipLayout)
{
}

TerminalPainter_Q900::TerminalPainter_Q900(Terminal* terminal, const ModelFront& front, bool skipLayout)
    : ModelFrontPainter(terminal, front)
{
    m_alwaysStacked = false;
    // A derived class passes true and calls BuildLayout itself; running it in both constructors
    // would add every element twice.
    if (!skipLayout)
        BuildLayout();
}

void TerminalPainter_Q900::DrawTextStrip(FrontCanvas& dc, const DeviceRect& rect, const TermObject& strip,
                                         double scale, bool printing, bool horizontal)
{
    DTextStripContainer* strips = GetTextStripContainer();
    const DTextStrip* definition = strips ? strips->FindStrip(strip.number) : nullptr;
    if (!definition) {
        // On screen DrawFront has selected a white pen and brush, so an undefined strip becomes a
        // blank field.
        dc.Rectangle(rect);
        return;
    }
    DrawStripText(dc, rect, *definition, scale, printing, printing && !horizontal, false);
}

TerminalPainter_TAVIRO90::TerminalPainter_TAVIRO90(Terminal* terminal)
    : TerminalPainter_Q900(terminal, GetTaviro90Front(), true)
{
    BuildLayout();
}

TerminalPainter_Qkey16::TerminalPainter_Qkey16(Terminal* terminal) : ModelFrontPainter(terminal, GetQkey16Front())
{
    // Reaches the override below, so the table supplies only the borders and the picture.
    BuildLayout();
}

void TerminalPainter_Qkey16::BuildLayout()
{
    constexpr double kColumnPitch = 55.4;  // display pixels
    constexpr double kTextPitch = 22;      // millimetres
    AddLabelArea({7, 8.75, 200, 21.75});
    AddLabelArea({7, 28.75, 200, 41.75});
    // Column c holds keys c + 1 and c + 9: for c = 7 these are 8 and 16, moved right by 387.8
    // pixels.
    for (int32_t c = 0; c < 8; ++c) {
        const double dx = kColumnPitch * c;
        const auto moved = [dx](FrontRect rect) {
            rect.Offset(dx, 0);
            return rect;
        };
        AddKey(c + 1, moved({31, 87, 81, 132}));
        AddKey(c + 9, moved({31, 193, 81, 238}));
        AddLed(c + 1, moved({49, 70, 64, 85}));
        AddLed(c + 9, moved({49, 176, 64, 191}));
        const FrontRect texts[2] = {{9, 9.25, 28, 21.25}, {9, 29.25, 28, 41.25}};
        const FrontRect rects[2] = {{31, 36, 81.5, 66}, {31, 142, 81.5, 172}};
        for (int32_t row = 0; row < 2; ++row) {
            const int32_t number = c + 1 + 8 * row;
            if (TermObject* strip = AddTextStrip(number, moved(rects[row]), number, number)) {
                strip->textRect = texts[row];
                // Text places step in millimetres, not pixels: in the last column 9 to 28 becomes
                // 163 to 182, still on the sheet.
                strip->textRect.Offset(kTextPitch * c, 0);
            }
        }
    }
}

} // namespace td
