/*
 * Builds the four check boxes of the page and carries their states between the boxes and the
 * public option fields. CreateControls must have run before DoDataExchange, which uses the box
 * pointers it sets. Both ask KeyFieldOptionsAvailable, so the enabling and the stored values
 * follow the same rule.
 */
#include "ui/diagram/CPtyPgBlockDiagramEdit.h"

#include "core/ProjectAccessors.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "widgets/DialogItem.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kEditPageCaption = 21220;
constexpr int32_t kGraphicDisplay = 2;

} // namespace

CPtyPgBlockDiagramEdit::CPtyPgBlockDiagramEdit() : CPropertyPageGeneral(kEditPageCaption) {}

// Function keys are needed in either case; after that, key fields alone are enough, and without
// them the display decides. A terminal with function keys, no key fields and a display of kind 2
// gives true, but false once it also has touch keys.
bool CPtyPgBlockDiagramEdit::KeyFieldOptionsAvailable()
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal || !terminal->GetTOKey())
        return false;
    if (terminal->GetTOKeyField())
        return true;
    TDisplay* display = terminal->GetDisplay();
    return display && display->GetDisplayKind() == kGraphicDisplay && !terminal->GetTOGrTouchKey();
}

void CPtyPgBlockDiagramEdit::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    m_delRef = DialogItem(new QCheckBox("Delete references to block when block is deleted", this), kDelRef);
    m_insertKeyField =
        DialogItem(new QCheckBox("Insert of key field when referencing by function key", this), kInsertKeyField);
    m_delKeyField =
        DialogItem(new QCheckBox("Delete key field when removing local function key reference", this), kDelKeyField);
    m_openNewBlock = DialogItem(new QCheckBox("Open block when created", this), kOpenNewBlock);
    for (QCheckBox* box : {m_delRef, m_insertKeyField, m_delKeyField, m_openNewBlock})
        layout->addWidget(box);
    layout->addStretch(1);
    const bool available = KeyFieldOptionsAvailable();
    m_insertKeyField->setEnabled(available);
    m_delKeyField->setEnabled(available);
}

bool CPtyPgBlockDiagramEdit::DoDataExchange(bool save)
{
    // Applied in both directions: a stored true is shown unchecked where the options are not
    // offered, and saving from there writes false.
    const bool available = KeyFieldOptionsAvailable();
    if (save) {
        delRef = m_delRef->isChecked();
        insertKeyField = available && m_insertKeyField->isChecked();
        delKeyField = available && m_delKeyField->isChecked();
        openNewBlock = m_openNewBlock->isChecked();
    } else {
        m_delRef->setChecked(delRef);
        m_insertKeyField->setChecked(available && insertKeyField);
        m_delKeyField->setChecked(available && delKeyField);
        m_openNewBlock->setChecked(openNewBlock);
    }
    return true;
}

} // namespace td
