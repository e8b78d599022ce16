#pragma once
// What the graphic blocks need of block objects and services. The groups answer theirs in
// objects/graphics/DGrGroup.cpp, the static texts in objects/graphics/DGrStaticText.cpp,
// the rendering in render/BlockPicture.cpp:
// - the groups: the members of a group and taking them out of it;
// - the static texts: whether a static text shows no text, and whether it has none of
//   its own;
// - the rendering: the block's picture in the print-out and on the fly-leaf, and a text
//   block's rows in the terminal's raster font.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace td {

class DBase;
class DGraphicBlock;
class DTextBlock;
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
// Prints one row of a text block: the mark, then the row's characters drawn in the raster
// font the terminal model gives the block's screen size and the project's editing
// character set, as wide as the block's row, scaled to the page. As a text line when the
// model has no such font. The row's text is asked for only where it is printed as text or
// drawn. False when the page does not take it.
bool PrintTextBlockRow(PrintContext& page, DTextBlock& block, const std::string& mark,
                       const std::function<std::string()>& row);
// The columns a text block's row shows: its screen size's, else the display's text
// columns, at most the 99 the print-out renders.
int32_t TextBlockRowColumns(DTextBlock& block);

} // namespace td
