/*
 * Shows the language and character set combos and moves their texts between the project's country
 * settings and two strings. Unlike a dialog with its own copy of the settings, it holds only the
 * strings: OnInitItems reads the fields, DoDataExchange takes the combos' texts, Validate tests
 * them and StoreToProject writes them. A change of character set passes through the same exchange
 * before it is compared with the Hebrew entry.
 */
#include "ui/settings/CDiaSetupCountry.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kHebrew = 11564;
constexpr uint32_t kNeedsSpecialHardware = 21028;
constexpr int32_t kCountryChangedHint = 30;

// Loads one choice field into its combo, or disables the combo and its label when the
// model does not have the field.
void initChoice(DDataField& field, std::string& text, QComboBox* combo, QWidget* caption)
{
    // For an unsupported field the string stays empty and the disabled combo marks it, so that
    // DoDataExchange leaves it alone.
    if (!field.IsSupported()) {
        combo->setEnabled(false);
        caption->setEnabled(false);
        return;
    }
    field.GetText(text);
    FillComboAndSelect(field, *combo);
}

bool acceptedChoice(const DDataField& field, const std::string& text, QComboBox* combo)
{
    // Support is tested first, so the empty string of a missing field is never put to the validity
    // test.
    if (!field.IsSupported() || field.IsValidText(text))
        return true;
    combo->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace

CDiaSetupCountry::CDiaSetupCountry(QWidget* parent)
    : CDiaGeneral(parent),
      m_languageCombo(SettingsItem(new QComboBox, 106)),
      m_characterSetCombo(SettingsItem(new QComboBox, 107))
{
    setWindowTitle("Country Settings");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("&Language:"), 102), 0, 0);
    grid->addWidget(m_languageCombo, 0, 1);
    grid->addWidget(SettingsItem(new QLabel("&Character set:"), 103), 1, 0);
    grid->addWidget(m_characterSetCombo, 1, 1);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
    // This signal also fires when code changes the selection, as the filling does, hence the test
    // of m_filled.
    connect(m_characterSetCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filled)
            OnCharacterSetChanged();
    });
}

void CDiaSetupCountry::OnInitItems()
{
    if (DSetupCountry* country = GetSetupCountry()) {
        initChoice(country->language, m_language, m_languageCombo, FindDialogItem(this, 102));
        initChoice(country->characterSet, m_characterSet, m_characterSetCombo, FindDialogItem(this, 103));
    }
    // Must stay after both initChoice calls, or opening a project already set to Hebrew could
    // bring up the message.
    m_filled = true;
}

bool CDiaSetupCountry::DoDataExchange(bool save)
{
    // Loading needs nothing here because OnInitItems has already set the strings and combos.
    if (!save)
        return true;
    if (m_languageCombo->isEnabled())
        m_language = ToAnsi(m_languageCombo->currentText());
    if (m_characterSetCombo->isEnabled())
        m_characterSet = ToAnsi(m_characterSetCombo->currentText());
    return true;
}

bool CDiaSetupCountry::Validate()
{
    DSetupCountry* country = GetSetupCountry();
    // The language is tested first and a refusal stops there, so the focus stays on the first
    // combo that needs correcting.
    return country && acceptedChoice(country->language, m_language, m_languageCombo) &&
           acceptedChoice(country->characterSet, m_characterSet, m_characterSetCombo);
}

void CDiaSetupCountry::StoreToProject()
{
    DSetupCountry* country = GetSetupCountry();
    if (!country)
        return;
    if (country->language.IsSupported())
        country->language.SetText(m_language);
    if (country->characterSet.IsSupported())
        country->characterSet.SetText(m_characterSet);
    // Sent after both fields are written, so views that redraw see the new pair together.
    UpdateAllViewsOfActiveDoc(nullptr, kCountryChangedHint, nullptr);
}

void CDiaSetupCountry::OnCharacterSetChanged()
{
    // Brings the new selection into m_characterSet, which would otherwise still hold the previous
    // choice in the comparison.
    UpdateData(true);
    if (m_characterSet == LoadResString(kHebrew))
        GetUserPrompt().ShowMessage(LoadResString(kNeedsSpecialHardware), {}, UserPrompt::Icon::None);
}

} // namespace td
