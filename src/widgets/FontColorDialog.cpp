#include "widgets/FontColorDialog.h"

#include "widgets/DialogItem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QVBoxLayout>

namespace td {

namespace {

// The sixteen colours the font choice offers by name.
struct NamedColor {
    const char* name;
    uint32_t rgb;
};
constexpr NamedColor kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

} // namespace

FontColorDialog::FontColorDialog(const QFont& font, uint32_t color, QWidget* parent, Fonts fonts)
    : QDialog(parent), m_fonts(new QFontDialog(this)), m_colors(DialogItem(new QComboBox, kColorCombo))
{
    setWindowTitle("Font");
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons;
    if (fonts == Fonts::Scalable)
        options |= QFontDialog::ScalableFonts;
    m_fonts->setOptions(options);
    m_fonts->setWindowFlags(Qt::Widget);
    // Escape in the font lists reaches the embedded chooser, a dialog of its own: it would
    // hide just itself and leave this dialog empty. It closes this dialog instead.
    connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);
    m_fonts->setCurrentFont(font);
    for (const NamedColor& named : kColors)
        m_colors->addItem(named.name, named.rgb);
    int index = m_colors->findData(color & 0xFFFFFF);
    if (index < 0) {
        // A colour not among the named ones stays choosable as it is.
        m_colors->addItem("Custom", color & 0xFFFFFF);
        index = m_colors->count() - 1;
    }
    m_colors->setCurrentIndex(index);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    auto* colorRow = new QFormLayout;
    colorRow->addRow("&Color:", m_colors);
    layout->addLayout(colorRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QFont FontColorDialog::GetFont() const
{
    return m_fonts->currentFont();
}

uint32_t FontColorDialog::GetColor() const
{
    return m_colors->currentData().toUInt();
}

} // namespace td
