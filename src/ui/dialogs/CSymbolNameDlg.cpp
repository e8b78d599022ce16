/*
 * Builds its controls in the constructor but leaves the length limit, the character filter and the
 * text to the first show, because these depend on the current terminal. On OK, accept() runs its
 * checks in order, and the first failure goes through refuse(), which warns and leaves the dialog
 * open. m_name changes only after the last check, so after Cancel GetName() still returns the name
 * passed in.
 */
#include "ui/dialogs/CSymbolNameDlg.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/Terminal.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/ControlFilters.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kCaption = 582;
constexpr uint32_t kExists = 684;
constexpr uint32_t kBuiltIn = 685;
constexpr uint32_t kEmpty = 687;

// Null both without a terminal and when the terminal's object is not a TOSymbol; the callers then
// fall back to the short-name rules.
const TOSymbol* symbolConverter(Terminal* terminal)
{
    return terminal ? dynamic_cast<const TOSymbol*>(terminal->GetTOSymbol()) : nullptr;
}

} // namespace

CSymbolNameDlg::CSymbolNameDlg(const std::string& caption, const std::string& prompt, const std::string& name,
                               QWidget* parent)
    : QDialog(parent), m_name(name), m_prompt(new QLabel(FromAnsi(prompt), this)), m_edit(new CZEVEditOem(this))
{
    setWindowTitle(FromAnsi(caption));
    m_prompt->setObjectName("1552");
    m_edit->setObjectName("1452");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSymbolNameDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSymbolNameDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

void CSymbolNameDlg::showEvent(QShowEvent* event)
{
    // Done once only: a second show must not overwrite what the user has typed.
    if (!m_initialised) {
        m_initialised = true;
        const TOSymbol* converter = symbolConverter(GetCurrentTerminal());
        const bool longNames = converter && converter->IsLongNameSupported();
        // This symbol never enters the project; it is only asked for its length limits.
        const DSymbol fresh;
        const int32_t limit = longNames ? fresh.GetMaxLongNameLength() : fresh.GetMaxNameLength();
        if (limit > 0)
            m_edit->setMaxLength(limit);
        // Only short names on a case-insensitive terminal are typed in upper case. Where long
        // names are supported, IsSymbolNameChar applies whatever the terminal says about case.
        const bool upper = converter && converter->IsNameCaseInsensitive() && !longNames;
        SubclassEditFilter(m_edit, upper ? IsUpperNameChar : IsSymbolNameChar);
        m_edit->setText(ControlNeedsOemConversion(m_edit) ? FromAnsi(OemToAnsi(m_name)) : FromOemCodes(m_name));
    }
    QDialog::showEvent(event);
}

// Does not call done(), so the dialog stays open; with the whole text selected, the next typed
// character replaces the refused name.
void CSymbolNameDlg::refuse(uint32_t message)
{
    GetUserPrompt().ShowMessage(LoadResString(message), LoadResString(kCaption), UserPrompt::Icon::Warning);
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
}

void CSymbolNameDlg::accept()
{
    const std::string name = m_edit->GetText();
    if (name.empty())
        return refuse(kEmpty);
    Terminal* terminal = GetCurrentTerminal();
    DSymbolContainer* symbols = GetSymbolContainer();
    // Without a terminal or a symbol container there is nothing to compare with, and any name that
    // is not empty is accepted.
    if (terminal && symbols) {
        const BuiltInSymbol* builtIn = nullptr;
        if (terminal->FindBuiltInSymbol(name.c_str(), builtIn))
            return refuse(kBuiltIn);
        const TOSymbol* converter = symbolConverter(terminal);
        const bool longNames = converter && converter->IsLongNameSupported();
        if (longNames ? symbols->FindSymbolByLongName(name) : symbols->FindSymbol(name))
            return refuse(kExists);
    }
    m_name = name;
    done(1);
}

} // namespace td
