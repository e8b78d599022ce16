// The picture of a graphic block (objects/blocks/BlockObjectsSeam.h): the whole display
// rendered through a drawing context without window or editor, so that the print-out and
// the fly-leaf show the block as the editor paints it. And a text block's rows in the
// print-out, drawn in the raster font the text block editor shows them in.

#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/Dib.h"
#include "objects/lists/LanguageProject.h"
#include "render/CTextFont.h"
#include "render/TerminalDrawContext.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

bool PrintBlockPicture(PrintContext& page, DGraphicBlock& block)
{
    // The render paints into an 8-bit bitmap of the display's size and returns all of it,
    // so the picture has that size, and there is none where no such bitmap can be made.
    // That known, the block is rendered only for the page that draws its picture.
    TerminalDrawContext context;
    context.Attach(nullptr, GetCurrentProject(), &block, nullptr);
    const int32_t width = context.GetDisplayWidth();
    const int32_t height = context.GetDisplayHeight();
    if (width <= 0 || height <= 0 || !DibCanCreate(width, height, 8))
        return true;
    return page.PrintBitmapWhenDrawn(width, height, [&] { return RenderBlockPicture(block); });
}

std::vector<uint8_t> RenderBlockPicture(DGraphicBlock& block)
{
    TerminalDrawContext context;
    context.Attach(nullptr, GetCurrentProject(), &block, nullptr);
    HDIB picture = context.RenderRegionToDib(0, 0, context.GetDisplayWidth(), context.GetDisplayHeight(), false);
    return picture ? std::move(*picture) : std::vector<uint8_t>();
}

int32_t TextBlockRowColumns(DTextBlock& block)
{
    int32_t columns = block.screenSize.IsSupported() ? block.screenSize.GetColumns() : 0;
    if (columns <= 0) {
        Terminal* terminal = GetCurrentTerminal();
        const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
        if (display)
            columns = display->IsTextDisplay() ? display->GetTextColumns() : display->GetCharacterColumns();
    }
    return columns > 0 ? std::min(columns, DTextBlock::kPrintedColumns) : DTextBlock::kPrintedColumns;
}

bool PrintTextBlockRow(PrintContext& page, DTextBlock& block, const std::string& mark,
                       const std::function<std::string()>& row)
{
    Terminal* terminal = GetCurrentTerminal();
    LanguageProject* project = GetCurrentLanguageProject();
    int32_t unicodeFont = -1;
    const int32_t charSet = project ? project->GetLangTool().GetEditCharSet(unicodeFont) : 0;
    const CTextFont* font = terminal ? terminal->GetPreviewTextFont(block.screenSize.GetValue(), 0, charSet) : nullptr;
    if (!font || !font->GetGlyphBitmap())
        return page.PrintLine(mark + row(), PrintContext::kLineMode);
    const int32_t cellWidth = (font->GetCellWidth() + font->GetHorizontalSpacing()) * font->GetZoom();
    const int32_t cellHeight = (font->GetCellHeight() + font->GetVerticalSpacing()) * font->GetZoom();
    const int32_t columns = TextBlockRowColumns(block);
    HDIB picture = DibCreate(columns * cellWidth, cellHeight, 8);
    if (!picture)
        return page.PrintLine(mark + row(), PrintContext::kLineMode);
    // Black ink on the paper's white.
    DibSetColorTable(*picture, {0xFFFFFF, 0x000000});
    // The row is rendered and its glyphs drawn only for the page that shows it: the
    // counting pass and the passes of the other pages take the row's height alone.
    return page.PrintImageLine(mark, columns * cellWidth, cellHeight, [&] {
        font->DrawText(*picture, 0, 0, row().substr(0, size_t(columns)), 1, 0, 1);
        return std::move(*picture);
    });
}

} // namespace td
