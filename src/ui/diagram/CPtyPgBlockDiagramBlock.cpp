/*
 * Lets the user choose how diagram blocks look: four check boxes, two fonts with their colours and
 * previews, and four block colours. The values live in public members that the owner fills
 * beforehand. Check boxes are exchanged with them in DoDataExchange, while fonts and colours reach
 * the members as soon as their dialog is accepted, and the preview or sample is then redrawn from
 * there. CreateControls must run before the other steps, since they use the control pointers it
 * sets.
 */
#include "ui/diagram/CPtyPgBlockDiagramBlock.h"

#include "platform/StringTable.h"
#include "ui/panels/FrontFonts.h"
#include "ui/panels/TextStripFontDialog.h"
#include "ui/shell/TextCodec.h"
#include "widgets/DialogItem.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kBlockPageCaption = 21219;
constexpr uint32_t kFontSample = 661;
constexpr const char* kColorLabels[4] = {"Graphic block color:", "Text block color:", "System block color:",
                                         "Pseudo block color:"};

// A disabled multi-line preview of a font.
QPlainTextEdit* makePreview(QWidget* parent, int32_t id)
{
    auto* preview = DialogItem(new QPlainTextEdit(parent), id);
    preview->setEnabled(false);
    preview->setFixedHeight(48);
    return preview;
}

} // namespace

CPtyPgBlockDiagramBlock::CPtyPgBlockDiagramBlock() : CPropertyPageGeneral(kBlockPageCaption) {}

// Builds and connects the controls without putting the members' values in them; DoDataExchange and
// OnPageInit do that.
void CPtyPgBlockDiagramBlock::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    m_3DLook = DialogItem(new QCheckBox("3D effects", this), k3DLook);
    m_drawName = DialogItem(new QCheckBox("Show &blockname", this), kDrawName);
    m_drawNo = DialogItem(new QCheckBox("Block number", this), kDrawNo);
    m_drawIO = DialogItem(new QCheckBox("Display signal", this), kDrawIO);
    top->addWidget(m_3DLook, 0, 0);
    top->addWidget(m_drawName, 0, 1);
    top->addWidget(m_drawNo, 1, 1);
    top->addWidget(m_drawIO, 2, 1);
    layout->addLayout(top);

    // Each group's font button has a letter of its own.
    const auto fontGroup = [this, layout](const char* title, const char* fontText, int32_t buttonId, int32_t previewId,
                                          QPlainTextEdit*& preview, bool name) {
        auto* group = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(group);
        // preview refers to the member passed by the caller, so this assignment sets m_namePreview
        // or m_numberPreview.
        preview = makePreview(group, previewId);
        auto* button = DialogItem(new QPushButton(fontText, group), buttonId);
        row->addWidget(preview, 1);
        row->addWidget(button);
        layout->addWidget(group);
        // name is captured by value because the handler runs long after the locals here are gone.
        connect(button, &QPushButton::clicked, this, [this, name] { OnFont(name); });
    };
    fontGroup("Block&name", "&Font...", kNameFont, kNamePreview, m_namePreview, true);
    // The doubled ampersand shows as a single one in the title, where one alone would mark a
    // shortcut letter.
    fontGroup("Block number && display signal", "F&ont...", kNumberFont, kNumberPreview, m_numberPreview, false);

    auto* colorGrid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_colorLabels[size_t(i)] = DialogItem(new QLabel(kColorLabels[i], this), kColorLabelIds[size_t(i)]);
        QLineEdit* sample = DialogItem(new QLineEdit(this), kColorSampleIds[size_t(i)]);
        sample->setMaxLength(1);
        sample->setFixedWidth(40);
        // Sends the sample's events through eventFilter, which recognises it by its place in
        // m_samples.
        sample->installEventFilter(this);
        m_samples[size_t(i)] = sample;
        QPushButton* button = DialogItem(new QPushButton("...", this), kColorButtonIds[size_t(i)]);
        button->setFixedWidth(32);
        m_colorButtons[size_t(i)] = button;
        // Captured by value, i stays the button's own index, 0 to 3, into colors and m_samples.
        connect(button, &QPushButton::clicked, this, [this, i] { OnColor(i); });
        colorGrid->addWidget(m_colorLabels[size_t(i)], i, 0);
        colorGrid->addWidget(sample, i, 1);
        colorGrid->addWidget(button, i, 2);
    }
    // The empty fourth column takes the spare width, which keeps label, sample and button
    // together.
    colorGrid->setColumnStretch(3, 1);
    layout->addLayout(colorGrid);
    layout->addStretch(1);
    connect(m_3DLook, &QCheckBox::toggled, this, [this] { On3DLook(); });
}

void CPtyPgBlockDiagramBlock::OnPageInit()
{
    showPreview(*m_namePreview, nameLogFont, namePointSize, nameColor);
    showPreview(*m_numberPreview, numberLogFont, numberPointSize, numberColor);
    for (int i = 0; i < 4; ++i)
        showSample(i);
    // The toggled signal comes only when the check state changes, so a box that keeps its state
    // would not set the colour rows; this call does.
    On3DLook();
}

void CPtyPgBlockDiagramBlock::showPreview(QPlainTextEdit& preview, const LogFont& font, int32_t pointSize,
                                          uint32_t color)
{
    preview.setFont(DialogFontOf(font, pointSize));
    QPalette palette = preview.palette();
    // The preview is disabled and so draws with the Disabled group. Setting all three groups shows
    // the chosen colour on white instead of the style's grey.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, FromColorRef(color));
    }
    preview.setPalette(palette);
    preview.setPlainText(FromAnsi(LoadResString(kFontSample)));
}

void CPtyPgBlockDiagramBlock::showSample(int index)
{
    QLineEdit* sample = m_samples[size_t(index)];
    QPalette palette = sample->palette();
    // On3DLook can disable a sample, so the Disabled group needs the colour too, or the sample
    // would lose it while 3D effects are on.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, FromColorRef(colors[size_t(index)]));
    sample->setPalette(palette);
    sample->update();
}

// Block colours can be chosen only without 3D effects. The check box is read rather than
// block3DLook, because the member follows only when DoDataExchange saves. Disabling the rows
// leaves the values in colors as they are.
void CPtyPgBlockDiagramBlock::On3DLook()
{
    const bool enabled = !m_3DLook->isChecked();
    for (size_t i = 0; i < 4; ++i) {
        m_colorLabels[i]->setEnabled(enabled);
        m_samples[i]->setEnabled(enabled);
        m_colorButtons[i]->setEnabled(enabled);
    }
}

// Serves both font groups: the references pick the name's or the number's members, which are then
// changed in place. A cancelled dialog leaves them untouched.
void CPtyPgBlockDiagramBlock::OnFont(bool name)
{
    LogFont& font = name ? nameLogFont : numberLogFont;
    int32_t& pointSize = name ? namePointSize : numberPointSize;
    uint32_t& color = name ? nameColor : numberColor;
    TextStripFontDialog dialog(DialogFontOf(font, pointSize), color, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    color = dialog.GetColor();
    TakeChosenFont(dialog.GetFont(), font, pointSize);
    // Turns points, 72 to the inch, into pixels: 10 points at 96 dpi give -(96 * 10) / 72 = -13,
    // the fraction being cut off. A negative height means the height of the characters rather than
    // of their cell, as in a Windows LOGFONT. It follows TakeChosenFont, which is handed both font
    // and pointSize.
    font.height = -(logicalDpiY() * pointSize) / 72;
    showPreview(name ? *m_namePreview : *m_numberPreview, font, pointSize, color);
}

void CPtyPgBlockDiagramBlock::OnColor(int index)
{
    QColorDialog dialog(FromColorRef(colors[size_t(index)]), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The member is set first, because showSample paints from it.
    colors[size_t(index)] = ToColorRef(dialog.selectedColor());
    showSample(index);
}

bool CPtyPgBlockDiagramBlock::eventFilter(QObject* watched, QEvent* event)
{
    // The samples are never edited: the focus goes on to their buttons.
    if (event->type() == QEvent::FocusIn) {
        for (size_t i = 0; i < 4; ++i) {
            if (watched == m_samples[i]) {
                m_colorButtons[i]->setFocus();
                // Answering true ends the event here, so the sample never handles the focus
                // itself; events not caught here go to the base class.
                return true;
            }
        }
    }
    return CPropertyPageGeneral::eventFilter(watched, event);
}

// Only the check boxes pass through here, as fonts and colours are already in the members. Loading
// a changed 3D state also fires toggled and so runs On3DLook. The answer is always true, since a
// check box has no invalid state to refuse.
bool CPtyPgBlockDiagramBlock::DoDataExchange(bool save)
{
    if (save) {
        block3DLook = m_3DLook->isChecked();
        drawName = m_drawName->isChecked();
        drawNo = m_drawNo->isChecked();
        drawIO = m_drawIO->isChecked();
    } else {
        m_3DLook->setChecked(block3DLook);
        m_drawName->setChecked(drawName);
        m_drawNo->setChecked(drawNo);
        m_drawIO->setChecked(drawIO);
    }
    return true;
}

} // namespace td
