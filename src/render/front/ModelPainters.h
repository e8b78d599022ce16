#pragma once
// The front panels of the terminal models and of the 16-key expansion keyboard: each
// model's borders, picture and layout (ModelFronts.cpp holds the layouts as tables).

#include "render/front/TerminalPainter.h"

#include <vector>

namespace td {

// One row or column of a layout, in the order the elements are added.
struct FrontRow {
    enum class Kind { Key, Led, Strip, LabelArea };
    Kind kind = Kind::Key;
    // The number of the first element; the others count up.
    int32_t first = 0;
    // Display pixels, one per element (a label area: none).
    std::vector<FrontRect> rects;
    // Strips: the LED and the key of the first strip (-1: none, else counting up) and the
    // text rectangle of each strip on the sheet in millimetres.
    int32_t firstLed = -1;
    int32_t firstKey = -1;
    std::vector<FrontRect> texts;
    // A label area's sheet in millimetres.
    FrontRect area;
};

// What tells one model's front from another's.
struct ModelFront {
    double borderLeft = 0;
    double borderTop = 0;
    double borderRight = 0;
    double borderBottom = 0;
    TerminalPainter::FrontPicture picture;
    std::vector<FrontRow> layout;
};

// A front made from a model's table.
class ModelFrontPainter : public TerminalPainter {
public:
    double GetBorderLeft() const override { return m_front.borderLeft; }
    double GetBorderTop() const override { return m_front.borderTop; }
    double GetBorderRight() const override { return m_front.borderRight; }
    double GetBorderBottom() const override { return m_front.borderBottom; }
    bool HasFront() const override { return true; }

protected:
    ModelFrontPainter(Terminal* terminal, const ModelFront& front) : TerminalPainter(terminal), m_front(front) {}
    // Adds the table's rows in order.
    void BuildLayout() override;
    void LoadFrontBitmap() override;

private:
    const ModelFront& m_front;
};

// The models' tables, by class.
const ModelFront& GetQ100Front();
const ModelFront& GetTaviro10Front();
const ModelFront& GetTaviro12Front();
const ModelFront& GetQ50Front();
const ModelFront& GetTaviro5Front();
const ModelFront& GetQ200Front();
const ModelFront& GetTaviro20Front();
const ModelFront& GetQ300Front();
const ModelFront& GetTaviro30Front();
const ModelFront& GetQ600Front();
const ModelFront& GetTaviro60Front();
const ModelFront& GetQ700Front();
const ModelFront& GetTaviro70Front();
const ModelFront& GetQ710Front();
const ModelFront& GetTaviro71Front();
const ModelFront& GetQ610Front();
const ModelFront& GetQ610PortraitFront();
const ModelFront& GetQ900Front();
const ModelFront& GetTaviro90Front();
const ModelFront& GetQ910Front();
const ModelFront& GetTaviro91Front();
const ModelFront& GetQkey16Front();

// A model class whose constructor builds its table's layout.
template <const ModelFront& (*Front)()>
class SimpleModelPainter : public ModelFrontPainter {
public:
    explicit SimpleModelPainter(Terminal* terminal) : ModelFrontPainter(terminal, Front()) { BuildLayout(); }

protected:
    SimpleModelPainter(Terminal* terminal, const ModelFront& front) : ModelFrontPainter(terminal, front)
    {
        BuildLayout();
    }
};

using TerminalPainter_Q100 = SimpleModelPainter<GetQ100Front>;
using TerminalPainter_TAVIRO10 = SimpleModelPainter<GetTaviro10Front>;
using TerminalPainter_TAVIRO12 = SimpleModelPainter<GetTaviro12Front>;
using TerminalPainter_Q200 = SimpleModelPainter<GetQ200Front>;
using TerminalPainter_TAVIRO20 = SimpleModelPainter<GetTaviro20Front>;
using TerminalPainter_Q300 = SimpleModelPainter<GetQ300Front>;
using TerminalPainter_TAVIRO30 = SimpleModelPainter<GetTaviro30Front>;
using TerminalPainter_Q600 = SimpleModelPainter<GetQ600Front>;
using TerminalPainter_TAVIRO60 = SimpleModelPainter<GetTaviro60Front>;
using TerminalPainter_Q700 = SimpleModelPainter<GetQ700Front>;
using TerminalPainter_TAVIRO70 = SimpleModelPainter<GetTaviro70Front>;
using TerminalPainter_Q610 = SimpleModelPainter<GetQ610Front>;
using TerminalPainter_Q610Portrait = SimpleModelPainter<GetQ610PortraitFront>;

// Models that share another model's layout with a picture (and borders) of their own.
class TerminalPainter_Q50 : public SimpleModelPainter<GetQ50Front> {
public:
    using SimpleModelPainter::SimpleModelPainter;
};
class TerminalPainter_TAVIRO5 : public TerminalPainter_Q50 {
public:
    explicit TerminalPainter_TAVIRO5(Terminal* terminal) : TerminalPainter_Q50(terminal, GetTaviro5Front()) {}
};
class TerminalPainter_Q710 : public SimpleModelPainter<GetQ710Front> {
public:
    using SimpleModelPainter::SimpleModelPainter;
};
class TerminalPainter_TAVIRO71 : public TerminalPainter_Q710 {
public:
    explicit TerminalPainter_TAVIRO71(Terminal* terminal) : TerminalPainter_Q710(terminal, GetTaviro71Front()) {}
};
class TerminalPainter_Q910 : public SimpleModelPainter<GetQ910Front> {
public:
    using SimpleModelPainter::SimpleModelPainter;
};
class TerminalPainter_TAVIRO91 : public TerminalPainter_Q910 {
public:
    explicit TerminalPainter_TAVIRO91(Terminal* terminal) : TerminalPainter_Q910(terminal, GetTaviro91Front()) {}
};

// The large fronts print their strips side by side on portrait pages and turn the text
// of a printed strip that runs across the sheet.
class TerminalPainter_Q900 : public ModelFrontPainter {
public:
    TerminalPainter_Q900(Terminal* terminal, bool skipLayout);
    // Strip definitions always come from the project; lines are never broken.
    void DrawTextStrip(FrontCanvas& dc, const DeviceRect& rect, const TermObject& strip, double scale,
                       bool printing, bool horizontal) override;

protected:
    TerminalPainter_Q900(Terminal* terminal, const ModelFront& front, bool skipLayout);
};
class TerminalPainter_TAVIRO90 : public TerminalPainter_Q900 {
public:
    explicit TerminalPainter_TAVIRO90(Terminal* terminal);
};

// The 16-key expansion keyboard: no display, laid out column by column.
class TerminalPainter_Qkey16 : public ModelFrontPainter {
public:
    explicit TerminalPainter_Qkey16(Terminal* terminal);

protected:
    void BuildLayout() override;
};

} // namespace td
