#pragma once
// The type registry's factories of the text objects and the end-of-block mark.

namespace td {

void RegisterTextTypes();

} // namespace td
