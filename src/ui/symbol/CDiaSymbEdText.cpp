/*
 * Lets the user type one line of text and pick the font that goes with it. A caller may hand over
 * a font first, runs the dialog, and then reads the text and the font back. The font button
 * changes the stored font at once, not on OK, so the caller has to look at the dialog's result
 * before it uses either value.
 */
#include "ui/symbol/CDiaSymbEdText.h"

#include "ui/dialogs/DialogItem.h"
#include "ui/panels/FrontFonts.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kDefaultHeight = 12;
constexpr int32_t kNormalWeight = 400;
constexpr uint8_t kSwissVariable = 0x31;
constexpr double kPointsPerInch = 72.0;

} // namespace

LogFont CDiaSymbEdText::DefaultFont()
{
    LogFont font;
    font.height = kDefaultHeight;
    font.weight = kNormalWeight;
    font.pitchAndFamily = kSwissVariable;
    font.faceName = "Arial";
    return font;
}

CDiaSymbEdText::CDiaSymbEdText(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Text"));
    auto* group = DialogItem(new QGroupBox(tr("Text"), this), kIdGroup);
    m_text = DialogItem(new QLineEdit(group), kIdText);
    m_text->setMinimumWidth(240);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(m_text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button box creates these two itself, so they get their item names by hand instead of
    // through DialogItem.
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
    // ActionRole emits neither accepted nor rejected, so the dialog stays open behind the font
    // dialog.
    QPushButton* font = DialogItem(buttons->addButton(tr("Font"), QDialogButtonBox::ActionRole), kIdFont);
    font->setToolTip(tr("Choose the font of the text"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaSymbEdText::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaSymbEdText::reject);
    connect(font, &QPushButton::clicked, this, &CDiaSymbEdText::OnFont);
}

std::string CDiaSymbEdText::GetText() const
{
    return ToAnsi(m_text->text());
}

void CDiaSymbEdText::OnFont()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, FontFromLogFont(m_font), this, tr("Font"));
    if (!chosen)
        return;
    // Qt gives -1 for whichever of pixel or point size was not set, hence the test below. Example:
    // 9 points at 96 dots per inch give 9 * 96 / 72 = 12 pixels.
    m_font.faceName = font.family().toStdString().substr(0, LogFont::kMaxFaceLength);
    // The font's height is in pixels; the chosen size is in points on this screen.
    m_font.height = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * logicalDpiY() / kPointsPerInch);
    m_font.weight = font.weight();
    m_font.italic = font.italic() ? 1 : 0;
    m_font.underline = font.underline() ? 1 : 0;
    m_font.strikeOut = font.strikeOut() ? 1 : 0;
}

} // namespace td
