/*
 * Edits one text strip on a working copy. The constructor unpacks the stored strip into plain
 * members for font, colours, radio indexes and text; the font and background dialogs change those
 * members and refresh the preview in the edit. Text and alignments reach the members through
 * DoDataExchange, which must have saved before StoreToProject packs everything back into the copy
 * and hands it to the strip list.
 */
#include "ui/panels/CDiaTextStrip.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DTextStripContainer.h"
#include "project/DProject.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "terminal/Terminal.h"
#include "ui/panels/CTextStripEdit.h"
#include "ui/panels/FrontFonts.h"
#include "ui/panels/FrontPainters.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/panels/TextStripFontDialog.h"
#include "ui/panels/TextStripRules.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kHintTextStrips = 27;

// Used for both loading and storing, so that a strip goes back to the list it came from.
DTextStripContainer* stripContainer(DQkey* keyboard)
{
    return keyboard ? &keyboard->GetTextStrips() : GetTextStripContainer();
}

// Fills radios in the order of buttons, so the array position is the index used for the alignment:
// 0 for left or top, 1 for the middle, 2 for right or bottom. The caller still has to put the
// returned box into a layout.
QGroupBox* radioGroup(QWidget* owner, const char* title, int32_t id, std::array<QRadioButton*, 3>& radios,
                      const std::array<std::pair<int32_t, const char*>, 3>& buttons)
{
    auto* group = PanelItem(new QGroupBox(title), id);
    auto* column = new QVBoxLayout(group);
    auto* exclusive = new QButtonGroup(owner);
    for (size_t i = 0; i < radios.size(); ++i) {
        radios[i] = PanelItem(new QRadioButton(buttons[i].second), buttons[i].first);
        exclusive->addButton(radios[i], static_cast<int>(i));
        column->addWidget(radios[i]);
    }
    return group;
}

// The lines of the edit with the line ends the strip texts keep (carriage return, line
// feed), and back.
QString shownText(const std::string& stored)
{
    return FromAnsi(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Expects bare line feeds, as toPlainText returns them; a text that already had carriage returns
// would get a second one at each line end.
std::string storedText(const QString& shown)
{
    return ToAnsi(QString(shown).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

} // namespace

CDiaTextStrip::CDiaTextStrip(int32_t stripNo, DQkey* keyboard, QWidget* parent)
    : CDiaGeneral(parent), m_stripNo(stripNo), m_keyboard(keyboard), m_copy(stripNo),
      m_edit(PanelItem(new CTextStripEdit, kText))
{
    // If no strip is stored under this number, m_copy stays as built from the number alone, and
    // the dialog starts with those values.
    if (DTextStripContainer* container = stripContainer(keyboard)) {
        if (DTextStrip* stored = container->FindStrip(stripNo))
            m_copy.CopyFrom(*stored);
    }
    m_copy.font.GetLogFont(m_logFont, m_pointSize);
    m_textColor = m_copy.colorText.GetRgb();
    m_backgroundColor = m_copy.colorBg.GetRgb();
    m_horizontal = AdjustToRadioIndex(m_copy.adjust.GetValue());
    m_vertical = VertAdjustToRadioIndex(m_copy.vertAdjust.GetValue());
    m_copy.text.GetText(m_text);

    setWindowTitle("Text strip");
    auto* layout = new QVBoxLayout(this);
    auto* textGroup = PanelItem(new QGroupBox("&Text"), kTextGroup);
    (new QVBoxLayout(textGroup))->addWidget(m_edit);
    layout->addWidget(textGroup);
    auto* alignments = new QHBoxLayout;
    alignments->addWidget(radioGroup(this, "&Horizontal alignment", kHorizontalGroup, m_horizontalRadios,
                                     {{{kLeft, "&Left"}, {kCentered, "&Centered"}, {kRight, "&Right"}}}));
    alignments->addWidget(radioGroup(this, "&Vertical alignment", kVerticalGroup, m_verticalRadios,
                                     {{{kTop, "&Top"}, {kCenter, "&Center"}, {kBottom, "&Bottom"}}}));
    layout->addLayout(alignments);
    auto* fontButton = PanelItem(new QPushButton("&Font"), kFont);
    auto* backgroundButton = PanelItem(new QPushButton("&Background"), kBackground);
    QDialogButtonBox* buttons = AddOkCancel(*this, *layout);
    buttons->addButton(fontButton, QDialogButtonBox::ActionRole);
    buttons->addButton(backgroundButton, QDialogButtonBox::ActionRole);

    connect(fontButton, &QPushButton::clicked, this, &CDiaTextStrip::onFont);
    connect(backgroundButton, &QPushButton::clicked, this, &CDiaTextStrip::onBackground);
    // The horizontal alignment shows in the edit at once; the vertical one has no preview and
    // takes effect when stored.
    for (int32_t i = 0; i < 3; ++i)
        connect(m_horizontalRadios[i], &QRadioButton::clicked, this, [this, i] { m_edit->SetAlignment(i); });
}

bool CDiaTextStrip::OnInitDialog()
{
    const bool result = CDiaGeneral::OnInitDialog();
    m_edit->SetAlignment(m_horizontal);
    applyFont();
    applyColors();
    // The edit takes the size the strip has on the front, converted with the edit's own
    // resolution. Without a painter, a strip object or a usable size it keeps its default size.
    TerminalPainter* painter = GetFrontPainter(m_keyboard);
    const TermObject* strip = painter ? painter->FindTextStrip(m_stripNo) : nullptr;
    int32_t width = 0;
    int32_t height = 0;
    if (strip && GetTextStripEditSize(strip->textRect, m_edit->logicalDpiX(), m_edit->logicalDpiY(), width, height))
        m_edit->setFixedSize(width, height);
    return result;
}

bool CDiaTextStrip::DoDataExchange(bool save)
{
    const auto exchangeRadios = [save](std::array<QRadioButton*, 3>& radios, int32_t& index) {
        if (save) {
            // The index stays -1 if no radio of the group is checked. In the other direction an
            // index outside 0 to 2 checks none.
            index = -1;
            for (int32_t i = 0; i < 3; ++i) {
                if (radios[i]->isChecked())
                    index = i;
            }
        } else if (index >= 0 && index < 3) {
            radios[index]->setChecked(true);
        }
    };
    exchangeRadios(m_horizontalRadios, m_horizontal);
    exchangeRadios(m_verticalRadios, m_vertical);
    if (save)
        m_text = storedText(m_edit->toPlainText());
    else
        m_edit->setPlainText(shownText(m_text));
    return true;
}

void CDiaTextStrip::applyFont()
{
    // A point is 1/72 inch, and a negative height means character height without internal leading.
    // At 96 dpi, 12 points give 96 * 12 / -72 = -16; 10 points give -13, as the integer division
    // drops the fraction.
    m_logFont.height = (m_edit->logicalDpiY() * m_pointSize) / -72;
    m_edit->setFont(FontFromLogFont(m_logFont));
}

void CDiaTextStrip::applyColors()
{
    // Works on a copy of the palette and changes two roles, so the edit's other colours, such as
    // the selection, stay as they are.
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, FromColorRef(m_backgroundColor));
    palette.setColor(QPalette::Text, FromColorRef(m_textColor));
    m_edit->setPalette(palette);
}

void CDiaTextStrip::onFont()
{
    // The font dialog also sets the text colour, so both font and colours are applied again
    // afterwards. Cancel leaves the members untouched.
    TextStripFontDialog dialog(DialogFontOf(m_logFont, m_pointSize), m_textColor, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_textColor = dialog.GetColor();
    // This must come before applyFont, which works out the height for the edit from the new point
    // size.
    TakeChosenFont(dialog.GetFont(), m_logFont, m_pointSize);
    applyFont();
    applyColors();
}

void CDiaTextStrip::onBackground()
{
    QColorDialog dialog(FromColorRef(m_backgroundColor), this);
    // Asks for Qt's own colour dialog instead of the system's.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_backgroundColor = ToColorRef(dialog.selectedColor());
    applyColors();
}

void CDiaTextStrip::StoreToProject()
{
    // Until here the choices live in the members alone, so Cancel leaves the stored strip
    // unchanged.
    m_copy.font.SetLogFont(m_logFont, m_pointSize);
    m_copy.colorText.SetRgb(m_textColor);
    m_copy.colorBg.SetRgb(m_backgroundColor);
    m_copy.text.SetText(m_text);
    m_copy.adjust.SetValue(RadioIndexToAdjust(m_horizontal));
    m_copy.vertAdjust.SetValue(RadioIndexToVertAdjust(m_vertical));
    if (DTextStripContainer* container = stripContainer(m_keyboard))
        container->SetStrip(m_stripNo, m_copy);
    // The views are told even if no strip list was found.
    UpdateAllViewsOfActiveDoc(nullptr, kHintTextStrips, nullptr);
}

} // namespace td
