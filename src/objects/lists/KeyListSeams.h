#pragma once
// What the key and LED lists need of parts above them: the recipe settings (whether
// recipe directories are on), answered by the recipe settings
// (setup/DSetupRecipeSignals.cpp). The block questions are answered by the block list
// (objects/blocks/BlockLookUps.cpp), the macro question by the macro list
// (objects/lists/DMacrosContainer.cpp).

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class DBase;

// The recipe settings' "EnableDirectories" of the current project.
bool IsRecipeDirectoriesEnabled();
// Whether the current model has recipe directories at all (it offers "EnableDirectories"):
// then every block header carries the block's recipe directory, switched on or not.
bool AreRecipeDirectoriesSupported();

// Whether the current project has a block of that number.
bool BlockExists(int32_t blockNo);
// The name of a block of the current project; empty when there is none.
std::string GetBlockName(int32_t blockNo);
// The number of a block object (graphic, system or text block).
int32_t GetBlockNo(const DBase& block);
// The numbers of the blocks whose display signal ("IODisplay") has this address text.
std::vector<int32_t> GetBlocksWithDisplaySignal(const std::string& address);

// The target blocks of the block jump steps of the macro numbered macroNo, in step order;
// none when there is no such macro.
std::vector<int32_t> GetMacroBlockJumps(int32_t macroNo);

} // namespace td
