/*
 * Edits the font of the sheet's object, held either in a full font field or in a fixed font field
 * that has only a size. OnPageInit picks the field and loads the controls, and OnPageLeave writes
 * them back. In between, sizeText carries the size, and DoDataExchange moves it to and from the
 * combo box. applyEnabling matches the controls to the field, the size kind and the terminal; with
 * neither field, all of them are disabled.
 */
#include "ui/sheets/DiaFont.h"

#include "core/FindField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFFont.h"
#include "core/fields/RefinementKinds.h"
#include "terminal/Terminal.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr const char* kDefaultFixedSize = "8x8";
// The shadow code for each radio, by position: the third radio stores 4, and a stored 4 checks the
// third radio. A code outside this list checks none, and OnPageLeave then leaves the field's
// shadow alone.
constexpr int32_t kShadowCodes[3] = {0, 3, 4};

} // namespace

DiaFont::DiaFont(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaFont::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    const auto group = [&](const char* title) {
        auto* box = new QGroupBox(title, this);
        layout->addWidget(box);
        return box;
    };
    // Radios exclude each other within their parent box, so each group keeps its own choice. The
    // box must already have a layout, as the helper adds the button to it.
    const auto radio = [](QGroupBox* box, const char* text, int32_t id) {
        auto* button = new QRadioButton(text, box);
        SetDialogItemId(button, id);
        box->layout()->addWidget(button);
        return button;
    };

    QGroupBox* sizes = group("Fontsize");
    new QVBoxLayout(sizes);
    m_fixed = radio(sizes, "&Fixed", kFixedId);
    m_resizable = radio(sizes, "&Resizable", kResizableId);
    m_size = new QComboBox(sizes);
    MakeEditable(*m_size);
    SetDialogItemId(m_size, kSizeComboId);
    sizes->layout()->addWidget(m_size);

    QGroupBox* style = group("Style");
    new QVBoxLayout(style);
    m_italic = new QCheckBox("&Italic", style);
    SetDialogItemId(m_italic, kItalicId);
    style->layout()->addWidget(m_italic);
    m_underline = new QCheckBox("&Underline", style);
    SetDialogItemId(m_underline, kUnderlineId);
    style->layout()->addWidget(m_underline);

    QGroupBox* effects = group("3D Effect");
    new QVBoxLayout(effects);
    const char* effectTexts[3] = {"&None", "R&aised", "&Sunken"};
    for (size_t i = 0; i < 3; ++i)
        m_effects[i] = radio(effects, effectTexts[i], kEffectIds[i]);

    QGroupBox* shadows = group("Shadow");
    new QVBoxLayout(shadows);
    const char* shadowTexts[3] = {"N&one", "U&p", "&Down"};
    for (size_t i = 0; i < 3; ++i)
        m_shadows[i] = radio(shadows, shadowTexts[i], kShadowIds[i]);
    layout->addStretch(1);

    // The clicked signal comes from the user's action and not from setChecked, so loading the page
    // does not run onSizeKind.
    connect(m_fixed, &QRadioButton::clicked, this, [this] { onSizeKind(); });
    connect(m_resizable, &QRadioButton::clicked, this, [this] { onSizeKind(); });
}

bool DiaFont::DoDataExchange(bool save)
{
    if (save)
        sizeText = ToAnsi(m_size->currentText());
    else
        m_size->setCurrentText(FromAnsi(sizeText));
    return true;
}

void DiaFont::fillSizes(const DFFixedFont& field)
{
    m_size->clear();
    const std::string resizable = DFFixedFont::ResizableSizeText();
    // There is no count to loop to: the list ends at an empty name or at the text for resizable,
    // which the radio button offers instead. Names the field does not accept are left out, but the
    // search goes on after them.
    for (int n = 0;; ++n) {
        const std::string name = field.GetSizeName(n);
        if (name.empty() || name == resizable)
            break;
        if (field.IsValidText(name))
            m_size->addItem(FromAnsi(name));
    }
}

void DiaFont::OnPageInit()
{
    SetupItemControls();
    DBase* copy = GetSheet() ? GetSheet()->GetEditedObject() : nullptr;
    if (copy) {
        // A supported full font field wins; the fixed font field is looked for only when there is
        // none. At most one of the two pointers is set.
        auto* font = dynamic_cast<DFFont*>(FindFieldOfKind(*copy, FieldKind::Font));
        if (font && font->IsSupported())
            m_font = font;
        else if (auto* fixed = dynamic_cast<DFFixedFont*>(FindFieldOfKind(*copy, FieldKind::FixedFont));
                 fixed && fixed->IsSupported())
            m_fixedFont = fixed;
    }
    if (m_font) {
        fillSizes(*m_font);
        // For a resizable font sizeText is not loaded, so the text that means resizable does not
        // turn up in the combo box as a size.
        const bool resizable = m_font->IsResizable();
        if (!resizable)
            sizeText = m_font->GetSizeText();
        m_fixed->setChecked(!resizable);
        m_resizable->setChecked(resizable);
        m_italic->setChecked(m_font->GetItalic());
        m_underline->setChecked(m_font->GetUnderline());
        if (const int32_t effect = m_font->GetEffect(); effect >= 0 && effect < 3)
            m_effects[static_cast<size_t>(effect)]->setChecked(true);
        for (size_t i = 0; i < 3; ++i)
            if (m_font->GetShadow() == kShadowCodes[i])
                m_shadows[i]->setChecked(true);
    } else if (m_fixedFont) {
        fillSizes(*m_fixedFont);
        sizeText = m_fixedFont->GetSizeText();
        m_fixed->setChecked(true);
    }
    DoDataExchange(false);
    applyEnabling();
}

void DiaFont::onSizeKind()
{
    // Going to a fixed size with an empty combo box fills in the default. If the list lacks it,
    // findText gives -1, which clears the selection, and setCurrentText then puts the text in the
    // edit.
    if (!m_resizable->isChecked() && ToAnsi(m_size->currentText()).empty()) {
        sizeText = kDefaultFixedSize;
        m_size->setCurrentIndex(m_size->findText(kDefaultFixedSize, Qt::MatchExactly));
        m_size->setCurrentText(kDefaultFixedSize);
    }
    applyEnabling();
}

void DiaFont::applyEnabling()
{
    Terminal* terminal = GetCurrentTerminal();
    const bool resizable = m_resizable->isChecked();
    const bool font = m_font != nullptr;
    const bool any = font || m_fixedFont;
    m_fixed->setEnabled(any);
    m_resizable->setEnabled(font && terminal && terminal->SupportsResizableFonts());
    m_size->setEnabled(!resizable && any);
    m_italic->setEnabled(resizable && font);
    m_underline->setEnabled(resizable && font);
    // Effects and shadows need more than two colours: a highest colour index of 1 means indexes 0
    // and 1, and the radios stay disabled.
    const bool effects = resizable && font && terminal && terminal->GetMaxColorIndex() > 1;
    for (size_t i = 0; i < 3; ++i) {
        m_effects[i]->setEnabled(effects);
        m_shadows[i]->setEnabled(effects);
    }
}

void DiaFont::OnPageLeave()
{
    if (m_font) {
        // The size is taken from sizeText and not from the combo box, so a saving DoDataExchange
        // has to run first for a typed size to count. When resizable is checked, sizeText is
        // ignored.
        m_font->SetSizeText(m_resizable->isChecked() ? DFFixedFont::ResizableSizeText() : sizeText);
        m_font->SetItalic(m_italic->isChecked());
        m_font->SetUnderline(m_underline->isChecked());
        // Where no radio of a group is checked, no setter is called and the field keeps its value,
        // such as an effect outside 0 to 2.
        for (int32_t i = 0; i < 3; ++i) {
            if (m_effects[static_cast<size_t>(i)]->isChecked())
                m_font->SetEffect(i);
            if (m_shadows[static_cast<size_t>(i)]->isChecked())
                m_font->SetShadow(kShadowCodes[i]);
        }
    } else if (m_fixedFont) {
        m_fixedFont->SetSizeText(sizeText);
    }
}

} // namespace td
