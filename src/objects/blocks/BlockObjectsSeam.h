#pragma once
// What the graphic blocks need of block objects and services. The groups answer theirs in
// objects/graphics/DGrGroup.cpp, the static texts in objects/graphics/DGrStaticText.cpp,
// the rendering in render/BlockPicture.cpp:
// - the groups: the members of a group and taking them out of it;
// - the static texts: whether a static text shows no text, and whether it has none of
//   its own;
// - the rendering: the block's picture in the print-out and on the fly-leaf.

#include <cstdint>
#include <vector>

namespace td {

class DBase;
class DGraphicBlock;
class PrintContext;

// The members of a group object, in their order; none for any other object.
std::vector<DBase*> GetGroupMembers(const DBase& group);
// Empties a group's member list and hands its members, in their order, to the caller,
// which owns them from then on.
std::vector<DBase*> TakeGroupMembers(DBase& group);

// Whether the object is a static text ("GrStaticText") whose displayed text is empty.
bool IsEmptyStaticText(const DBase& object);
// Whether the object is a static text that is empty in its own right: it shows no text and
// refers to no library text. A reference counts whether or not the library holds the text
// (a missing library text shows nothing, yet the reference is the object's content).
bool IsEmptyOwnStaticText(const DBase& object);

// Prints the block's picture when the print choices ask for it; false when the page does
// not take it.
bool PrintBlockPicture(PrintContext& page, DGraphicBlock& block);
// The block drawn as the terminal shows it: a packed bitmap (header, colour table, pixel
// rows) of the display's size; empty when it cannot be rendered.
std::vector<uint8_t> RenderBlockPicture(DGraphicBlock& block);

} // namespace td
