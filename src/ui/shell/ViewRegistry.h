#pragma once
// The view classes by view kind: each view registers a factory for its kind, and a window
// of that kind gets its view from it. A keyed view reads the key it is opened for (block
// number, table index, symbol number) from its kind's pending-open value when it is made.

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace td {

class CKDWinDoc;

// Makes the view of a new window on the document; the widget implements CKDView. Null
// when the view cannot be made.
using ViewFactory = std::function<QWidget*(CKDWinDoc& document)>;

// Registers the factory of a kind, replacing an earlier one; an empty factory removes it.
void RegisterViewFactory(int32_t kind, ViewFactory factory);
// The factory of a kind, or null when none is registered.
const ViewFactory* FindViewFactory(int32_t kind);

void SetPendingOpenKey(int32_t kind, std::optional<int32_t> key);
// The pending-open value of a kind, which is cleared.
std::optional<int32_t> TakePendingOpenKey(int32_t kind);

} // namespace td
