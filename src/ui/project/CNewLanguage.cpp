/*
 * Keeps the values of one new language in members and turns them into a project language when the
 * wizard is applied. The values start as defaults from the sheet's copy source, go into the
 * controls when the page is activated, and are read back on validation or on leaving back. Apply
 * first has createLanguage validate again and add the language, then sets the character set and
 * system language on the table it gets. Whether the page was shown decides if the controls or the
 * stored defaults count.
 */
#include "ui/project/CNewLanguage.h"

#include "core/ActiveDocumentSeam.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kLanguageNumbered = 946;
constexpr uint32_t kLanguageNameUsed = 866;

// Strips blanks and tabs at both ends. For " ab " the first kept position is 1 and the last is 2,
// so 2 - 1 + 1 = 2 characters remain. Text of blanks only gives an empty string, which also keeps
// npos out of the length calculation.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text of the entry with the data; empty when none has it.
std::string textOf(const std::vector<LanguageListItem>& items, int32_t data)
{
    for (const LanguageListItem& item : items) {
        if (item.data == data)
            return item.text;
    }
    return {};
}

// Rebuilds the list and selects the entry by its data, not by its position. A missing entry makes
// findData return -1, so max(-1, 0) picks the first one; an empty list gives max(-1, -1) and stays
// without a choice.
void fill(QComboBox& combo, const std::vector<LanguageListItem>& items, int32_t selected)
{
    combo.clear();
    for (const LanguageListItem& item : items)
        combo.addItem(FromAnsi(item.text), item.data);
    // Without the wanted entry the first one is chosen, so that a listed choice is always made.
    combo.setCurrentIndex(std::max(combo.findData(selected), combo.count() > 0 ? 0 : -1));
}

} // namespace

CNewLanguage::CNewLanguage(MultiLangSheet& sheet, int position)
    : CWizPage(sheet, "New Language"), m_position(position), m_name(DialogItem(new CZEVEditOem, kName)),
      m_charSet(DialogItem(new QComboBox, kCharSet)),
      m_builtInChoice(DialogItem(new QRadioButton("Built in"), kBuiltIn)),
      m_userDefinedChoice(DialogItem(new QRadioButton("User defined"), kUserDefined)),
      m_copyFromLabel(DialogItem(new QLabel("Copy from"), kCopyFrom)),
      m_systemLanguage(DialogItem(new QComboBox, kSystemLanguage)), m_get(DialogItem(new QPushButton("&Get"), kGet)),
      m_getHint(DialogItem(new QLabel("To create a user defined system language you have to get the built in "
                                      "languages from the terminal."),
                           kGetHint))
{
    // The suggested number counts on from the existing languages: with 2 existing ones, the page
    // at position 0 proposes 3 and the page at position 1 proposes 4. A text without "%d" is used
    // unchanged.
    std::string name = LoadResString(kLanguageNumbered);
    if (const size_t number = name.find("%d"); number != std::string::npos)
        name.replace(number, 2, std::to_string(sheet.GetExistingLanguageCount() + position + 1));
    m_languageName = name;
    // A temporary table is built just to ask for the length limit of a language name. A limit of 0
    // leaves the edit's own maximum in place.
    if (const size_t limit = DTextLibraryTable(true).descr.GetMaxLength(); limit > 0)
        m_name->setMaxLength(int(limit));
    m_get->setToolTip("Receive the built in system languages from the terminal");
    m_getHint->setWordWrap(true);

    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel("&Language name");
    nameLabel->setBuddy(m_name);
    form->addRow(nameLabel, m_name);
    auto* charSetLabel = new QLabel("&Character set");
    charSetLabel->setBuddy(m_charSet);
    form->addRow(charSetLabel, m_charSet);
    Body()->addLayout(form);
    auto* group = new QGroupBox("System language");
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_builtInChoice, 0, 0);
    grid->addWidget(m_userDefinedChoice, 1, 0);
    grid->addWidget(m_copyFromLabel, 1, 1);
    grid->addWidget(m_systemLanguage, 2, 0, 1, 2);
    grid->addWidget(m_get, 2, 2);
    grid->addWidget(m_getHint, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    Body()->addWidget(group);
    Body()->addStretch(1);

    connect(m_builtInChoice, &QRadioButton::clicked, this, [this] { chooseBuiltIn(true); });
    connect(m_userDefinedChoice, &QRadioButton::clicked, this, [this] { chooseBuiltIn(false); });
    connect(m_get, &QPushButton::clicked, this, &CNewLanguage::onGet);
    // Taken already here, so the getters have values and Apply can work even if the page is never
    // activated.
    InitFromCopySource();
}

DTextLibraryTable* CNewLanguage::copySourceSystemTable() const
{
    return m_copySource ? GetSheet().Project().GetLangTool().GetUserSystemTable(m_copySource) : nullptr;
}

// Finds the text that the system language list would select, without touching the controls. It
// depends on m_copySource and m_systemLanguageCommand, so both must be set before the call. In
// user-defined mode a copy source without its own system language gives an empty text.
std::string CNewLanguage::defaultSystemLanguageText() const
{
    CLangTool& tool = GetSheet().Project().GetLangTool();
    if (m_builtIn)
        return textOf(tool.GetBuiltInSystemLanguageList(), int32_t(m_systemLanguageCommand));
    const DTextLibraryTable* system = copySourceSystemTable();
    return system ? textOf(tool.GetCopyableSystemLanguages(), int32_t(system->GetNumber())) : std::string();
}

// The flag makes repeated calls cheap and keeps later activations from overwriting values the user
// has changed. The order matters: the copy source comes first, because the lookups after it use
// it, and the command comes before the text derived from it.
void CNewLanguage::InitFromCopySource()
{
    if (m_initialized)
        return;
    // Without a language to copy, the new one starts from the country settings.
    CLangTool& tool = GetSheet().Project().GetLangTool();
    m_copySource = GetSheet().GetCopySource();
    m_charSetName = m_copySource ? tool.GetCharSetDisplayText(m_copySource) : tool.GetCharSetText();
    m_systemLanguageCommand = tool.GetSystemLanguageCommand(m_copySource, m_builtIn);
    m_systemLanguageText = defaultSystemLanguageText();
    m_initialized = true;
}

// The language name and the built-in or user-defined choice survive a reset; the copy source,
// character set and system language are taken again. The controls are refilled only on a page that
// was shown, as the others get filled when they are activated.
void CNewLanguage::ResetDefaults()
{
    m_initialized = false;
    InitFromCopySource();
    if (WasShown())
        showDefaults();
}

void CNewLanguage::showDefaults()
{
    RefreshSystemLanguageCombo();
    fillCharSetCombo();
}

// The character set is remembered by its text, so the text is first matched to an entry to get the
// data that fill selects by. Without a match, 0 is looked for, and failing that the first entry is
// chosen.
void CNewLanguage::fillCharSetCombo()
{
    const std::vector<LanguageListItem> sets = GetSheet().Project().GetLangTool().GetCharSetList();
    const auto named = std::find_if(sets.begin(), sets.end(),
                                    [this](const LanguageListItem& set) { return set.text == m_charSetName; });
    fill(*m_charSet, sets, named == sets.end() ? 0 : named->data);
}

// Refills the list for the current mode and brings the radio buttons, the Get controls and the
// wizard buttons in line with it. In user-defined mode -1 stands for a copy source without a
// system language of its own, which normally ends in the first entry being selected.
void CNewLanguage::RefreshSystemLanguageCombo()
{
    CLangTool& tool = GetSheet().Project().GetLangTool();
    if (m_builtIn) {
        fill(*m_systemLanguage, tool.GetBuiltInSystemLanguageList(), int32_t(m_systemLanguageCommand));
    } else {
        const DTextLibraryTable* system = copySourceSystemTable();
        fill(*m_systemLanguage, tool.GetCopyableSystemLanguages(), system ? int32_t(system->GetNumber()) : -1);
    }
    // Read back from the control because fill may have fallen back to another entry than the
    // wanted one.
    m_systemLanguageText = ToAnsi(m_systemLanguage->currentText());
    m_getHint->setEnabled(!m_builtIn);
    m_copyFromLabel->setEnabled(!m_builtIn);
    m_get->setEnabled(!m_builtIn);
    m_builtInChoice->setChecked(m_builtIn);
    m_userDefinedChoice->setChecked(!m_builtIn);
    SetWizardButtons(m_systemLanguage->count() > 0);
}

// A page that was never shown has an empty list but still counts as complete, so it does not hold
// up the wizard. Once shown, it needs at least one system language to offer.
bool CNewLanguage::isComplete() const
{
    return !WasShown() || m_systemLanguage->count() > 0;
}

void CNewLanguage::chooseBuiltIn(bool builtIn)
{
    m_builtIn = builtIn;
    RefreshSystemLanguageCombo();
}

void CNewLanguage::onGet()
{
    // The dialog comes from the registry by name and may be null. The list is refreshed however
    // the transfer ended, since it may have brought in new languages.
    if (std::unique_ptr<QDialog> transfer = CreateRegisteredDialog("CDiaTransfer", this, "0"))
        transfer->exec();
    RefreshSystemLanguageCombo();
}

void CNewLanguage::OnSetActive()
{
    // Noted before the base class handles the activation, so that the name is put into the edit on
    // the first visit only and later visits keep what the user typed there.
    const bool first = !WasShown();
    InitFromCopySource();
    CWizPage::OnSetActive();
    if (first)
        m_name->SetText(AnsiToOem(m_languageName));
    showDefaults();
}

void CNewLanguage::cleanupPage()
{
    CWizPage::cleanupPage();
    ReadControls();
}

// The guard protects the defaults: before the first activation the controls are not filled yet,
// and reading them would replace the stored values with empty texts.
void CNewLanguage::ReadControls()
{
    if (!WasShown())
        return;
    m_languageName = OemToAnsi(m_name->GetText());
    m_charSetName = ToAnsi(m_charSet->currentText());
    m_systemLanguageText = ToAnsi(m_systemLanguage->currentText());
}

// Reads the controls, then checks the trimmed OEM name against the project under the index the new
// language is expected to get. A result of -1 means the name is taken and brings up the message;
// other negative results fail without a message from here.
bool CNewLanguage::Validate()
{
    ReadControls();
    MultiLangSheet& sheet = GetSheet();
    const std::string name = trimmed(AnsiToOem(m_languageName));
    const int32_t checked = sheet.Project().CheckLanguageName(name, size_t(sheet.GetExistingLanguageCount() + m_position));
    // The name of an earlier new language is as taken as an existing one: both would pass
    // here and the second one could not be made.
    bool used = checked == -1;
    // The pages are walked in order up to this one, so only earlier pages can claim a name. If
    // pages 0 and 1 are both called "Test", page 0 passes and page 1 is refused.
    for (CNewLanguage* page : sheet.GetNewLanguagePages()) {
        if (page == this)
            break;
        used = used || (checked == 0 && trimmed(AnsiToOem(page->GetLanguageName())) == name);
    }
    if (used) {
        GetUserPrompt().ShowMessage(LoadResString(kLanguageNameUsed), {}, UserPrompt::Icon::Warning);
        // Only a page that was shown gets the focus in its name edit.
        if (WasShown())
            m_name->setFocus();
        return false;
    }
    return checked >= 0;
}

// Validates once more, because names on other pages or in the project may have changed since this
// page was left. The new language is copied from m_copySource, or made without a source when that
// is null.
DTextLibraryTable* CNewLanguage::createLanguage()
{
    if (!Validate())
        return nullptr;
    DProject& project = GetSheet().Project();
    const int32_t index = project.AddLanguage(m_copySource, AnsiToOem(m_languageName));
    return index < 0 ? nullptr : project.GetTextTable(index);
}

// Without a table nothing more is done and the project is not marked as modified. Otherwise the
// character set is set first, then a built-in system language by its command, or a user-defined
// one as a copy of systemSource.
void CNewLanguage::Apply()
{
    WaitCursor wait;
    DTextLibraryTable* table = createLanguage();
    if (!table)
        return;
    SetActiveDocModified(true);
    DProject& project = GetSheet().Project();
    CLangTool& tool = project.GetLangTool();
    const std::string name = AnsiToOem(m_languageName);
    const DTextLibraryTable* systemSource = nullptr;
    if (WasShown()) {
        // A shown page uses the data of the chosen entries directly, so the stored texts play no
        // part here.
        tool.SetCharacterSetByCommand(m_charSet->currentData().toUInt(), table);
        if (m_builtIn)
            tool.SetSystemLanguageByCommand(m_systemLanguage->currentData().toUInt(), table);
        else if (DTextLibrary* library = project.GetTextLibrary(); library && m_systemLanguage->currentIndex() >= 0)
            systemSource = library->FindTable(m_systemLanguage->currentData().toUInt());
    } else {
        // A page that was never shown works from the stored defaults. An empty character set name
        // or a command of 0 means there is no default, and the table then keeps what it got when
        // the language was added.
        InitFromCopySource();
        if (!m_charSetName.empty())
            tool.SetCharacterSet(m_charSetName, table);
        if (m_builtIn && m_systemLanguageCommand != 0)
            tool.SetSystemLanguageByCommand(m_systemLanguageCommand, table);
        else if (!m_builtIn)
            systemSource = copySourceSystemTable();
    }
    // The user-defined system language is added under the new language's own name and must exist
    // before the table can select it. If adding fails, the new language stays in the project
    // without that selection.
    if (!m_builtIn && project.AddSystemLanguage(systemSource, name) >= 0)
        tool.SelectOwnSystemLanguage(table);
}

} // namespace td
