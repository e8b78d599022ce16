// The front panels of the models: each model with a front shares its model's painter.

#include "render/front/PainterCache.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro12.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"

namespace td {

namespace {

// Looks up a terminal's front painter on the first request and keeps the pointer in that
// terminal's m_painter. Each GetTerminalPainter passes its own field, a key and itself to
// sharedPainter, which turns to AcquireModelPainter only while the field is null. The key string,
// not the class, names the painter wanted, so several classes can ask for the same one.
TerminalPainter* sharedPainter(TerminalPainter*& field, const char* key, Terminal* terminal)
{
    // The field is a reference, so the assignment lands in the caller's m_painter and later calls
    // skip the lookup. If the lookup yields null, null is returned and the next call tries again.
    if (!field)
        field = AcquireModelPainter(key, terminal);
    return field;
}

} // namespace

TerminalPainter* ZEVQ700_100::GetTerminalPainter() { return sharedPainter(m_painter, "Q700", this); }

TerminalPainter* ZEVQ300_100::GetTerminalPainter() { return sharedPainter(m_painter, "Q300", this); }

TerminalPainter* ZEVQ200_100::GetTerminalPainter() { return sharedPainter(m_painter, "Q200", this); }

TerminalPainter* TAVIRO20_100::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO20", this); }

// Uses the same key as ZEVQ200_100, so a change to the "Q200" front reaches both classes.
TerminalPainter* ZEVQ200_400::GetTerminalPainter() { return sharedPainter(m_painter, "Q200", this); }

TerminalPainter* ZEVQ100_400::GetTerminalPainter() { return sharedPainter(m_painter, "Q100", this); }

TerminalPainter* ZEVQ50_100::GetTerminalPainter() { return sharedPainter(m_painter, "Q50", this); }

TerminalPainter* TAVIRO30_100::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO30", this); }

TerminalPainter* ZEVQ300_400::GetTerminalPainter() { return sharedPainter(m_painter, "Q300", this); }

TerminalPainter* ZEVQ600_400::GetTerminalPainter() { return sharedPainter(m_painter, "Q600", this); }

TerminalPainter* ZEVQ710_200::GetTerminalPainter() { return sharedPainter(m_painter, "Q710", this); }

TerminalPainter* ZEVQ900_100::GetTerminalPainter() { return sharedPainter(m_painter, "Q900", this); }

TerminalPainter* ZEVQ910_400::GetTerminalPainter() { return sharedPainter(m_painter, "Q910", this); }

TerminalPainter* TAVIRO10_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO10", this); }

TerminalPainter* TAVIRO12_400::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO12", this); }

TerminalPainter* TAVIRO20_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO20", this); }

TerminalPainter* TAVIRO30_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO30", this); }

// The key is "T5", not the class name up to the underscore as with the other TAVIRO models around
// it.
TerminalPainter* TAVIRO5_100::GetTerminalPainter() { return sharedPainter(m_painter, "T5", this); }

TerminalPainter* TAVIRO60_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO60", this); }

TerminalPainter* TAVIRO67_400::GetTerminalPainter()
{
    // The front depends on the orientation, so there are two keys. The choice is made on every
    // call but counts only while m_painter is null: once a portrait painter is held, IsPortrait()
    // turning false still returns that one until the field is null again.
    return sharedPainter(m_painter, IsPortrait() ? "Q610Portrait" : "Q610Landscape", this);
}

TerminalPainter* TAVIRO70_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO70", this); }

TerminalPainter* TAVIRO71_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO71", this); }

TerminalPainter* TAVIRO90_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO90", this); }

TerminalPainter* TAVIRO91_200::GetTerminalPainter() { return sharedPainter(m_painter, "TAVIRO91", this); }

} // namespace td
