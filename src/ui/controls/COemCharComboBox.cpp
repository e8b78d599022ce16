/*
 * Fills a combo box with one item per character code and draws each item as a glyph bitmap made by
 * the active text font. The delegate asks the combo for the font at every size request and paint,
 * so a change of font needs no new items. An item's code is worked out from its row, so the items
 * must stay in ascending order without gaps. Opening the list lays it out again, because the item
 * sizes depend on the font.
 */
#include "ui/controls/COemCharComboBox.h"

#include "objects/lists/Dib.h"
#include "render/CTextFont.h"
#include "ui/controls/OemText.h"
#include "widgets/DibPainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace td {

namespace {

// Items in the active text editor's font, on the highlight or the window colour, with the
// focus frame; 16 by 16 pixels without a glyph while no text editor is active.
class CharItemDelegate : public QStyledItemDelegate {
public:
    explicit CharItemDelegate(COemCharComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const CTextFont* font = m_combo->GetTextFont();
        if (!font)
            return {16, 16};
        // A font 8 by 8 with zoom 1 and a vertical spacing of 2 is doubled, giving items 16 wide
        // and (8 + 2) * 1 * 2 = 20 high.
        const int magnify = magnification(*font);
        return {font->GetZoom() * font->GetCellWidth() * magnify,
                (font->GetCellHeight() + font->GetVerticalSpacing()) * font->GetZoom() * magnify};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!index.isValid())
            return;
        const bool selected = option.state & QStyle::State_Selected;
        const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const QColor text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        painter->fillRect(option.rect, background);
        if (const CTextFont* font = m_combo->GetTextFont()) {
            const int magnify = magnification(*font);
            const int width = font->GetZoom() * font->GetCellWidth() * magnify;
            // The bitmap leaves out the vertical spacing that sizeHint adds, so the background
            // filled above shows below the glyph.
            const int height = font->GetZoom() * font->GetCellHeight() * magnify;
            if (HDIB glyph = DibCreate(width, height, 8)) {
                // Entry 0 is the background and entry 1 the text colour, matching the 1 and 0
                // passed to DrawText; the mask drops the alpha byte.
                DibSetColorTable(*glyph, {background.rgb() & 0xFFFFFFu, text.rgb() & 0xFFFFFFu});
                const char code = static_cast<char>(COemCharComboBox::kFirstCode + index.row());
                font->DrawText(*glyph, 0, 0, std::string_view(&code, 1), 1, 0, magnify);
                painter->drawImage(option.rect.topLeft(), DibToImage(*glyph));
            }
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies just the common part of the option, such as rectangle and state, since the
            // focus option is a different derived type.
            focus.QStyleOption::operator=(option);
            const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

private:
    // Small fonts are shown twice their size.
    static int magnification(const CTextFont& font) { return font.GetZoom() * font.GetCellHeight() <= 8 ? 2 : 1; }

    COemCharComboBox* m_combo;
};

} // namespace

COemCharComboBox::COemCharComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CharItemDelegate(this));
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int code = kFirstCode; code < 256; ++code)
        addItem(FromOemCodes(std::string(1, static_cast<char>(code))));
}

void COemCharComboBox::showPopup()
{
    // The view may still hold item sizes from the font used before, so it is laid out afresh
    // before the popup is measured.
    view()->doItemsLayout();
    QComboBox::showPopup();
}

} // namespace td
