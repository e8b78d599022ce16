/*
 * Keeps two texts per item in Unicode mode: a placeholder as the normal item text and the wide
 * text under a data role of its own. The list delegate and paintEvent both swap the wide text in
 * when drawing, and searching compares wide texts only. Outside that mode the combo behaves as its
 * base class.
 */
#include "ui/controls/CUniComboBox.h"

#include "objects/text/TextModes.h"
#include "ui/shell/TextCodec.h"

#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>

namespace td {

namespace {

constexpr int kWideTextRole = Qt::UserRole + 1;

// The list shows the wide texts in Unicode mode.
class WideItemDelegate : public QStyledItemDelegate {
public:
    explicit WideItemDelegate(CUniComboBox* combo) : QStyledItemDelegate(combo), m_combo(*combo) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base fills in the item text, so the wide text has to replace it afterwards.
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_combo.IsUnicodeMode())
            option->text = index.data(kWideTextRole).toString();
    }

private:
    CUniComboBox& m_combo;
};

} // namespace

CUniComboBox::CUniComboBox(QWidget* parent) : CZEVComboBox(parent), m_unicode(IsUnicodeTextOn())
{
    setItemDelegate(new WideItemDelegate(this));
}

void CUniComboBox::SetUnicodeMode(bool on)
{
    m_unicode = on;
    // The base class chooses its font again only when Release reports true.
    if (!on && m_font.Release(*this))
        CZEVComboBox::RefreshFont();
}

int CUniComboBox::AddString(const std::string& text)
{
    addItem(FromAnsi(text));
    return count() - 1;
}

int CUniComboBox::AddStringW(const std::u16string& text)
{
    // The placeholder has one W per UTF-16 unit: a text of 3 units is stored as "WWW".
    addItem(QString(static_cast<qsizetype>(text.size()), u'W'));
    setItemData(count() - 1, QString::fromStdU16String(text), kWideTextRole);
    return count() - 1;
}

int CUniComboBox::FindStringW(int start, const std::u16string& text)
{
    m_font.Apply(*this);
    const QString wanted = QString::fromStdU16String(text);
    // The item at start is itself searched, and -1 searches from the first. Items added by
    // AddString have no wide text, so an empty search text matches them.
    for (int index = std::max(start, 0); index < count(); ++index) {
        if (itemData(index, kWideTextRole).toString() == wanted)
            return index;
    }
    return -1;
}

std::string CUniComboBox::GetItemText(int index) const
{
    return index >= 0 && index < count() ? ToAnsi(itemText(index)) : std::string();
}

std::u16string CUniComboBox::GetItemTextW(int index)
{
    m_font.Apply(*this);
    // An index of -1, as with no current item, finds no data and gives an empty text.
    return itemData(index, kWideTextRole).toString().toStdU16String();
}

void CUniComboBox::RefreshFont()
{
    m_font.Refresh(*this);
    CZEVComboBox::RefreshFont();
}

void CUniComboBox::paintEvent(QPaintEvent* event)
{
    if (!m_unicode) {
        CZEVComboBox::paintEvent(event);
        return;
    }
    // Drawing looks the wide texts up, which takes the Unicode font (never asking for a
    // face from a paint).
    m_font.ApplyWhilePainting(*this);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The option holds the placeholder at this point; without this line the closed box would show
    // a row of Ws.
    option.currentText = QString::fromStdU16String(GetItemTextW(currentIndex()));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DDX_UniComboText(bool save, CUniComboBox& combo, std::u16string& member)
{
    if (!combo.IsUnicodeMode())
        return;
    if (save) {
        // With nothing selected the member becomes empty. In the other direction, a text that is
        // not found leaves the current item as it was.
        member = combo.GetItemTextW(combo.currentIndex());
    } else if (const int index = combo.FindStringW(-1, member); index >= 0) {
        combo.setCurrentIndex(index);
    }
}

} // namespace td
