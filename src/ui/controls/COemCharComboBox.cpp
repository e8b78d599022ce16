#include "ui/controls/COemCharComboBox.h"

#include "ui/controls/OemText.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace td {

namespace {

// Items of 16 by 16 pixels on the highlight or the window colour, with the focus frame;
// the glyphs come with a text block editor's font, and no editor gives one here.
class CharItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {16, 16}; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }
};

} // namespace

COemCharComboBox::COemCharComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CharItemDelegate(this));
    for (int code = kFirstCode; code < 256; ++code)
        addItem(FromOemCodes(std::string(1, static_cast<char>(code))));
}

} // namespace td
