/*
 * Carries the block diagram settings between a private copy and the public members of three
 * property pages. The constructor fills the members from the copy and StoreObject writes them
 * back, so the two lists of assignments mirror each other and a new setting needs a line in both.
 * No page control is touched here: moving values between members and controls is the pages' own
 * work.
 */
#include "ui/diagram/CDiaBlockDiagramSettings.h"

#include "ui/diagram/CPtyPgBlockDiagramBlock.h"
#include "ui/diagram/CPtyPgBlockDiagramEdit.h"
#include "ui/diagram/CPtyPgBlockDiagramReference.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace td {

namespace {

constexpr uint32_t kCaption = 21216;

} // namespace

// Takes a copy of the settings, so the caller's object is neither changed nor needed after
// construction.
CDiaBlockDiagramSettings::CDiaBlockDiagramSettings(const BlockDiagram::Settings& settings, QWidget* parent)
    : CPropertySheetGeneral(kCaption, parent), m_settings(settings), m_block(new CPtyPgBlockDiagramBlock),
      m_reference(new CPtyPgBlockDiagramReference), m_edit(new CPtyPgBlockDiagramEdit)
{
    GetButton(QDialogButtonBox::Apply)->hide();
    AddPage(m_block);
    AddPage(m_reference);
    AddPage(m_edit);

    const BlockDiagram::Settings& s = m_settings;
    m_reference->ref3DLook = s.ref3DLook;
    m_reference->toHigher = s.refDrawToHigher;
    m_reference->toLower = s.refDrawToLower;
    m_reference->toSame = s.refDrawToSame;
    // The page holds this choice as a number, 1 for on and 0 for off; StoreObject reads any value
    // but 0 as on.
    m_reference->drawStraight = s.refDrawStraight ? 1 : 0;
    m_block->block3DLook = s.block3DLook;
    m_block->drawName = s.blockDrawName;
    m_block->drawNo = s.blockDrawNo;
    m_block->drawIO = s.blockDrawIO;
    m_block->nameLogFont = s.nameLogFont;
    m_block->namePointSize = s.namePointSize;
    m_block->nameColor = s.colorBlockTextName;
    m_block->numberLogFont = s.numberLogFont;
    m_block->numberPointSize = s.numberPointSize;
    m_block->numberColor = s.colorBlockTextNo;
    // The order is graphic, text, system, pseudo. The block page's labels and the indices 0 to 3
    // in StoreObject follow it, so a change in one place alone would swap colours.
    m_block->colors = {s.colorBlockGraph, s.colorBlockText, s.colorBlockSystem, s.colorBlockPseudo};
    // A terminal without the key-field options stores them off, whether the page is shown
    // or not.
    const bool keyFields = CPtyPgBlockDiagramEdit::KeyFieldOptionsAvailable();
    m_edit->insertKeyField = keyFields && s.editInsertKeyField;
    m_edit->delKeyField = keyFields && s.editDelKeyField;
    m_edit->delRef = s.editDelRef;
    m_edit->openNewBlock = s.openNewBlock;
}

// Reads the pages' members, not their controls, so the pages must have saved their controls before
// this runs. A member that no page has changed brings back the value the constructor gave it. The
// parameter is ignored and the answer is always true, since nothing is checked here; a repeated
// call with unchanged members writes the same values again.
bool CDiaBlockDiagramSettings::StoreObject(bool)
{
    BlockDiagram::Settings& s = m_settings;
    s.ref3DLook = m_reference->ref3DLook;
    s.refDrawToHigher = m_reference->toHigher;
    s.refDrawToLower = m_reference->toLower;
    s.refDrawToSame = m_reference->toSame;
    s.refDrawStraight = m_reference->drawStraight != 0;
    s.block3DLook = m_block->block3DLook;
    s.blockDrawName = m_block->drawName;
    s.blockDrawNo = m_block->drawNo;
    s.blockDrawIO = m_block->drawIO;
    s.nameLogFont = m_block->nameLogFont;
    s.namePointSize = m_block->namePointSize;
    s.colorBlockTextName = m_block->nameColor;
    s.numberLogFont = m_block->numberLogFont;
    s.numberPointSize = m_block->numberPointSize;
    s.colorBlockTextNo = m_block->numberColor;
    s.colorBlockGraph = m_block->colors[0];
    s.colorBlockText = m_block->colors[1];
    s.colorBlockSystem = m_block->colors[2];
    s.colorBlockPseudo = m_block->colors[3];
    s.editInsertKeyField = m_edit->insertKeyField;
    s.editDelKeyField = m_edit->delKeyField;
    s.editDelRef = m_edit->delRef;
    s.openNewBlock = m_edit->openNewBlock;
    return true;
}

} // namespace td
