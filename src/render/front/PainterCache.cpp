/*
 * Hands out shared front painters by key and counts their users. A model key is looked up in a
 * table of factories, then in the process-wide list, and the factory runs only when the list has
 * no entry. Releasing finds the entry by painter pointer and lowers its count but deletes nothing,
 * so a painter handed out stays valid until the list itself is destroyed.
 */
#include "render/front/PainterCache.h"

#include "objects/lists/KeyboardPainterSeam.h"
#include "render/front/ModelPainters.h"
#include "terminal/OwnedObjectsSeam.h"

#include <new>
#include <utility>

namespace td {

namespace {

PainterCacheList& processCache()
{
    // Built on the first call and destroyed at program exit together with the painters it owns.
    static PainterCacheList cache;
    return cache;
}

template <class Painter>
TerminalPainter* make(Terminal* terminal)
{
    // Gives null when the painter's own memory cannot be allocated; an exception from its
    // constructor still passes through.
    return new (std::nothrow) Painter(terminal);
}

TerminalPainter* makeQ900(Terminal* terminal) { return new (std::nothrow) TerminalPainter_Q900(terminal, false); }

// Keys need not match class names: "T5" makes the TAVIRO5 painter.
const std::pair<const char*, PainterFactory> kModelFactories[] = {
    {"Q100", make<TerminalPainter_Q100>},
    {"TAVIRO10", make<TerminalPainter_TAVIRO10>},
    {"Q710", make<TerminalPainter_Q710>},
    {"TAVIRO71", make<TerminalPainter_TAVIRO71>},
    {"Q200", make<TerminalPainter_Q200>},
    {"Q300", make<TerminalPainter_Q300>},
    {"Q610Landscape", make<TerminalPainter_Q610>},
    {"Q610Portrait", make<TerminalPainter_Q610Portrait>},
    {"TAVIRO91", make<TerminalPainter_TAVIRO91>},
    {"Q910", make<TerminalPainter_Q910>},
    {"TAVIRO70", make<TerminalPainter_TAVIRO70>},
    {"Q700", make<TerminalPainter_Q700>},
    {"TAVIRO12", make<TerminalPainter_TAVIRO12>},
    {"TAVIRO20", make<TerminalPainter_TAVIRO20>},
    {"TAVIRO90", make<TerminalPainter_TAVIRO90>},
    {"Q900", makeQ900},
    {"Q600", make<TerminalPainter_Q600>},
    {"TAVIRO60", make<TerminalPainter_TAVIRO60>},
    {"TAVIRO30", make<TerminalPainter_TAVIRO30>},
    {"T5", make<TerminalPainter_TAVIRO5>},
    {"Q50", make<TerminalPainter_Q50>},
};

} // namespace

TerminalPainter* AcquireCachedPainter(PainterCacheList& list, const std::string& key, PainterFactory factory,
                                      Terminal* terminal)
{
    // On a hit the factory and the terminal are ignored; a null painter cached earlier is returned
    // again without another try.
    for (const auto& entry : list) {
        if (entry->key == key) {
            ++entry->useCount;
            return entry->painter.get();
        }
    }
    // Entries are held by pointer, so the list can grow without moving them.
    auto entry = std::make_unique<CachedTerminalPainter>();
    entry->key = key;
    entry->painter.reset(factory(terminal));
    entry->useCount = 1;
    list.push_back(std::move(entry));
    return list.back()->painter.get();
}

bool ReleaseCachedPainter(PainterCacheList& list, TerminalPainter* painter)
{
    for (const auto& entry : list) {
        if (entry->painter.get() == painter) {
            // After one acquire, two releases leave 0 and both return true.
            if (entry->useCount >= 1)
                --entry->useCount;
            return true;
        }
    }
    return false;
}

TerminalPainter* AcquireTerminalPainter(const std::string& key, PainterFactory factory, Terminal* terminal)
{
    return AcquireCachedPainter(processCache(), key, factory, terminal);
}

bool ReleaseTerminalPainter(TerminalPainter* painter)
{
    // Null is stopped here because it would match an entry whose factory gave null.
    return painter && ReleaseCachedPainter(processCache(), painter);
}

int32_t GetCachedPainterUseCount(const std::string& key)
{
    for (const auto& entry : processCache()) {
        if (entry->key == key)
            return entry->useCount;
    }
    return -1;
}

TerminalPainter* AcquireModelPainter(const std::string& key, Terminal* terminal)
{
    for (const auto& [modelKey, factory] : kModelFactories) {
        if (key == modelKey)
            return AcquireTerminalPainter(key, factory, terminal);
    }
    return nullptr;
}

void ReleaseOwnedPainter(TerminalPainter* painter) { ReleaseTerminalPainter(painter); }

// The painter is shared, so the link changes strip lookup for all its users; a null keyboard
// returns it to the project's strips.
void LinkPainterToKeyboard(TerminalPainter* painter, DQkey* keyboard)
{
    if (painter)
        painter->SetKeyboard(keyboard);
}

} // namespace td
