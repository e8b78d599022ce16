#pragma once
// One front painter per model, shared by every terminal object of the model for the rest
// of the run: created on the first acquire of its key, counted, never removed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

class Terminal;
class TerminalPainter;

// Makes a new painter of one model class for the terminal; null when it cannot.
using PainterFactory = TerminalPainter* (*)(Terminal* terminal);

struct CachedTerminalPainter {
    std::string key;
    std::unique_ptr<TerminalPainter> painter;
    // Terminal objects that acquired the painter and have not released it.
    int32_t useCount = 0;
};

using PainterCacheList = std::vector<std::unique_ptr<CachedTerminalPainter>>;

// The painter of the key (exact match), made by the factory on the first acquire; an
// entry is kept even when the factory gives null.
TerminalPainter* AcquireCachedPainter(PainterCacheList& list, const std::string& key, PainterFactory factory,
                                      Terminal* terminal);
// One user less (never below 0); false for a painter that is not in the list.
bool ReleaseCachedPainter(PainterCacheList& list, TerminalPainter* painter);

// The same on the process-wide cache; releasing null gives false.
TerminalPainter* AcquireTerminalPainter(const std::string& key, PainterFactory factory, Terminal* terminal);
bool ReleaseTerminalPainter(TerminalPainter* painter);
// The use count of the cached painter of a key; -1 when the key has no entry.
int32_t GetCachedPainterUseCount(const std::string& key);

// The shared painter of a model key ("Q700", "TAVIRO70", "Q610Portrait", ...) with the
// model's painter class; null for a key no model has.
TerminalPainter* AcquireModelPainter(const std::string& key, Terminal* terminal);

} // namespace td
