#pragma once
// The symbols that travel with copied blocks: a copy of a block carries the current
// project's symbols its objects use, and a pasted block's symbols join the current
// project's library by name.

#include <vector>

namespace td {

class DBlock;
class DSymbol;

// Puts copies of the current project's symbols that the copy's objects use (group members
// included) into the copy (built-in names of the terminal, empty names and names it holds
// already skipped).
void AttachUsedSymbols(DBlock& copy);
// Takes the symbols out of a pasted block; those the current project lacks join its symbol
// library, a name it has keeps the library's symbol. The symbols added, owned by the library.
std::vector<DSymbol*> MergePastedSymbols(DBlock& pasted);

} // namespace td
