#pragma once
// What the palettes need of the editor view of the active child frame: the palette
// controls' choices go to it. The editors implement it in their views.

#include <cstdint>
#include <string>

namespace td {

class CTextFont;

class PaletteEditorView {
public:
    virtual ~PaletteEditorView() = default;
    // A palette control's choice: the control's id, the chosen index (a colour for the
    // colour buttons) and the chosen text.
    virtual void OnPaletteCommand(uint32_t controlId, int value, const std::string& text) = 0;
    // The font the character list draws its items in: the text editor's terminal font.
    virtual const CTextFont* GetPaletteTextFont() const { return nullptr; }
};

// What the find command needs of the active view: whether it can search now.
class SearchableView {
public:
    virtual ~SearchableView() = default;
    virtual bool CanSearch() const = 0;
};

} // namespace td
