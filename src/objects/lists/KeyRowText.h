#pragma once
// The row texts of function keys in the key selection lists: columns separated by tabs,
// in the ANSI code page of the dialogs.

#include <string>

namespace td {

class DKey;

// "F" and the key's number.
std::string FormatKeyName(const DKey& key);
// Empty for a key that defines nothing. Otherwise the key function (with the step value
// of a step function the terminal supports directly after it), a tab, and for a block
// jump the block number, a tab and the block's name, else an empty column, a tab and the
// key's signal.
std::string FormatKeyAction(const DKey& key);
// The name, a tab and the action.
std::string FormatKeyRow(const DKey& key);

} // namespace td
