/*
 * Edits the header of a block, or creates a block, by way of a scratch block that the controls are
 * filled from and read back into. The constructor builds the scratch from the given block or from
 * a free number, and showBlock fills the controls from it. Switching the kind of a new block or
 * importing a template replaces the scratch, after which the signal entries must be bound again
 * because they point into it. OnOK settles the number before handing on to the base class,
 * Validate checks the texts against the scratch's fields, and StoreToProject carries the scratch
 * into the project and tells the views.
 */
#include "ui/project/CDiaBlockHeader.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/UserPrompt.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/DiaKeyField.h"
#include "ui/project/BlockCreation.h"
#include "ui/project/BlockDialogValues.h"
#include "ui/project/BlockHeaderSeam.h"
#include "ui/project/CDlgBlockTemplates.h"
#include "ui/settings/FillRecipeDirectoryCombo.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kBlockHeaderHint = 2;
constexpr int32_t kProjectChangedHint = 4;
constexpr int32_t kFitFramesHint = 21;
constexpr int32_t kObjectChangedHint = 19;
constexpr int kAttachLength = 8;
constexpr int kPasswordLength = 6;
constexpr const char* kSaveBeforeExport = "Block header has changed. Save it before exporting it.";

struct SignalCaption {
    const char* caption;
    const char* name;
};
// The index is the signal number used throughout: signalField, the label, edit and button arrays
// and constants such as kPrintCompletion must keep this same order. The name is the stem of the
// object names, so row 1 has "IOPrinter", "IOPrinterButton" and "IOPrinterName".
constexpr SignalCaption kSignalCaptions[5] = {
    {"&Display signal:", "IODisplay"},      {"&Print signal:", "IOPrinter"},   {"Print c&ompletion:", "IOPrCompl"},
    {"Mail si&gnal:", "MailToSignal"}, {"Mail comp&letion:", "IOMailCompl"},
};

TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

bool hasKeyFields()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->GetTOKeyField();
}

// A field's check of a text, with "Entry is not valid" where the field names no reason;
// the control takes the focus when it fails.
bool checkText(const DDataField& field, const std::string& text, QWidget* control)
{
    // A message left from an earlier check would otherwise be shown as the reason for this
    // failure.
    ClearValidationMessage();
    return FocusUnless(field.IsValidText(text), control);
}

// The reference points into the given block, so it lasts no longer than that block. The signal
// must be 0 to 4; it is not checked here.
DIOValue& signalField(DBlock& block, int32_t signal)
{
    DIOValue* fields[5] = {&block.ioDisplay, &block.ioPrinter, &block.ioPrCompl, &block.mailToSignal,
                           &block.ioMailCompl};
    return *fields[signal];
}

void tellViews(int32_t hint, DBase* object)
{
    UpdateAllViewsOfActiveDoc(nullptr, hint, object);
}

} // namespace

// A null block means creating. The scratch must exist before buildControls, because the handlers
// connected there read it.
CDiaBlockHeader::CDiaBlockHeader(DBlock* block, QWidget* parent)
    : CDiaGeneral(parent), m_block(block), m_creating(block == nullptr)
{
    setWindowTitle("Block Header");
    if (m_creating) {
        DBlockContainer* blocks = GetBlockContainer();
        // With no container or no free number the start number becomes 0, as the number must not
        // be negative.
        const int32_t number = blocks ? std::max(blocks->GetFirstFreeBlockNo(), 0) : 0;
        Terminal* terminal = GetCurrentTerminal();
        TDisplay* display = currentDisplay();
        // A new block starts out graphic if the display is graphic and the number is not one of
        // the system blocks; otherwise it starts as a text block.
        const bool graphic = display && display->GetDisplayKind() == TDisplay::kGraphicDisplay && terminal &&
                             !terminal->IsSystemBlockNo(number);
        m_startNo = number;
        makeScratch(graphic);
    } else {
        m_startNo = block->GetNo();
        std::unique_ptr<DBase> copy = block->CreateNew();
        // CreateNew hands over ownership as a DBase; release passes it on to m_scratch, which then
        // owns an object of the same block type.
        m_scratch.reset(static_cast<DBlock*>(copy.release()));
        m_scratch->CopyHeaderFieldsFrom(*block);
        // The scratch needs the number too, since isSystemNumber and the tests for the first
        // system block ask the scratch for it.
        m_scratch->SetNo(block->GetNo());
    }
    buildControls();
}

CDiaBlockHeader::~CDiaBlockHeader() = default;

// The old scratch is handed in as the source and is still alive during the call; the assignment
// then destroys it. On the first call it is null. Pointers into the old scratch, such as those in
// m_signals, are invalid afterwards until attachSignals runs.
void CDiaBlockHeader::makeScratch(bool graphic)
{
    m_scratch = MakeScratchBlock(m_startNo, graphic, m_scratch.get());
}

void CDiaBlockHeader::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = SettingsItem(new QLineEdit, kNumber);
    m_number->setValidator(new QIntValidator(0, 999, m_number));
    m_number->setMaxLength(kBlockNumberDigits);
    form->addRow(new QLabel("&Block no:"), m_number);
    m_name = SettingsItem(new QLineEdit, kName);
    form->addRow(new QLabel("Block &name:"), m_name);
    layout->addLayout(form);
    layout->addWidget(buildSignalRows());

    auto* more = new QGridLayout;
    int row = 0;
    m_recipe = SettingsItem(new QComboBox, kRecipe);
    more->addWidget(new QLabel("Rec&ipe directory:"), row, 0);
    more->addWidget(m_recipe, row++, 1, 1, 2);
    m_mailList = SettingsItem(new QListWidget, kMailList);
    m_mailChoose = SettingsItem(new QPushButton("..."), kMailChoose);
    more->addWidget(new QLabel("&Mail to address:"), row, 0);
    more->addWidget(m_mailList, row, 1);
    more->addWidget(m_mailChoose, row++, 2);
    m_attach = SettingsItem(new QLineEdit, kAttach);
    m_attach->setMaxLength(kAttachLength);
    more->addWidget(new QLabel("Attach &file:"), row, 0);
    more->addWidget(m_attach, row++, 1, 1, 2);
    m_passwordLabel = new QLabel("Pass&word:");
    m_password = SettingsItem(new QLineEdit, kPassword);
    m_password->setMaxLength(kPasswordLength);
    more->addWidget(m_passwordLabel, row, 0);
    more->addWidget(m_password, row++, 1, 1, 2);
    m_levelLabel = new QLabel("Security Level:");
    m_levelNumber = SettingsItem(new QComboBox, kLevelNumber);
    m_levelName = SettingsItem(new QComboBox, kLevelName);
    more->addWidget(m_levelLabel, row, 0);
    more->addWidget(m_levelNumber, row, 1);
    more->addWidget(m_levelName, row++, 2);
    m_background = SettingsItem(new QCheckBox("Background block:"), kBackground);
    m_backgroundNo = SettingsItem(new QLineEdit, kBackgroundNo);
    m_backgroundBlock = SettingsItem(new QComboBox, kBackgroundBlock);
    more->addWidget(m_background, row, 0);
    more->addWidget(m_backgroundNo, row, 1);
    more->addWidget(m_backgroundBlock, row++, 2);
    m_cursorColor = SettingsItem(new CColorSelectButton, kCursorColor);
    more->addWidget(new QLabel("C&ursor color:"), row, 0);
    more->addWidget(m_cursorColor, row++, 1);
    m_thickness = SettingsItem(new QSpinBox, kThickness);
    m_thickness->setRange(1, 3);
    more->addWidget(new QLabel("Cursor &thickness:"), row, 0);
    more->addWidget(m_thickness, row++, 1);
    layout->addLayout(more);

    m_kind.graphic = SettingsItem(new QRadioButton("Graphic"), kGraphic);
    m_kind.text = SettingsItem(new QRadioButton("Text"), kText);
    m_kind.lineBreaks = SettingsItem(new QRadioButton("EOL"), kLineBreaks);
    m_kind.fixedWidth = SettingsItem(new QRadioButton("20"), kFixedWidth);
    // The position in this list is the size choice used with CheckRadio and CheckedRadio: 0
    // primary, 1 alternative, 2 report.
    m_kind.sizes = {SettingsItem(new QRadioButton, kPrimarySize), SettingsItem(new QRadioButton, kAlternativeSize),
                    SettingsItem(new QRadioButton("Report"), kReport)};
    layout->addLayout(LayOutBlockKindRadios(m_kind, this, [this](bool graphic) { onKind(graphic); }));

    auto* buttons = new QHBoxLayout;
    m_status = SettingsItem(new QPushButton("St&atus..."), kStatus);
    m_keys = SettingsItem(new QPushButton("Fke&ys..."), kKeys);
    m_keyField = SettingsItem(new QPushButton("&Keyfield..."), kKeyField);
    m_template = SettingsItem(new QPushButton("Template"), kTemplate);
    for (QPushButton* button : {m_status, m_keys, m_keyField, m_template}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit
        // could then press one of these instead of OK.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    AddOkCancel(this, layout);

    connect(m_background, &QCheckBox::toggled, this, &CDiaBlockHeader::onBackgroundChecked);
    // textEdited and activated report the user's actions but not setText or setCurrentIndex. The
    // number and the list can therefore set each other without calling back in a circle.
    connect(m_backgroundNo, &QLineEdit::textEdited, this, &CDiaBlockHeader::onBackgroundNumberEdited);
    connect(m_backgroundBlock, &QComboBox::activated, this, &CDiaBlockHeader::onBackgroundBlockChosen);
    // textChanged also reports changes made by code, so the reset boxes follow when enableMail or
    // showBlock clears a completion address.
    connect(m_signalEdits[kPrintCompletion], &QLineEdit::textChanged, this, &CDiaBlockHeader::enableResets);
    connect(m_signalEdits[kMailCompletion], &QLineEdit::textChanged, this, &CDiaBlockHeader::enableResets);
    connect(m_status, &QPushButton::clicked, this, &CDiaBlockHeader::onStatus);
    connect(m_keys, &QPushButton::clicked, this, &CDiaBlockHeader::onKeys);
    connect(m_keyField, &QPushButton::clicked, this, &CDiaBlockHeader::onKeyField);
    connect(m_mailChoose, &QPushButton::clicked, this, &CDiaBlockHeader::onMailChoose);
    connect(m_template, &QPushButton::clicked, this, &CDiaBlockHeader::onTemplate);
}

QGroupBox* CDiaBlockHeader::buildSignalRows()
{
    auto* group = new QGroupBox;
    auto* grid = new QGridLayout(group);
    for (int32_t signal = 0; signal < 5; ++signal) {
        const QString name = QString::fromLatin1(kSignalCaptions[signal].name);
        m_signalLabels[signal] = new QLabel(kSignalCaptions[signal].caption);
        m_signalEdits[signal] = new QLineEdit;
        m_signalEdits[signal]->setObjectName(name);
        m_signalButtons[signal] = new CIOButton;
        m_signalButtons[signal]->setText("I/O");
        m_signalButtons[signal]->setObjectName(name + "Button");
        m_signalButtons[signal]->setAutoDefault(false);
        m_signalNames[signal] = new QLineEdit;
        m_signalNames[signal]->setObjectName(name + "Name");
        m_signalNames[signal]->setReadOnly(true);
        grid->addWidget(m_signalLabels[signal], signal, 0);
        grid->addWidget(m_signalEdits[signal], signal, 1);
        grid->addWidget(m_signalButtons[signal], signal, 2);
        grid->addWidget(m_signalNames[signal], signal, 3);
    }
    m_printReset = SettingsItem(new QCheckBox("&Reset "), kPrintReset);
    m_mailReset = SettingsItem(new QCheckBox("R&eset "), kMailReset);
    // Each reset box sits in the row of the completion signal it belongs to, whose address
    // enableResets tests.
    grid->addWidget(m_printReset, kPrintCompletion, 4);
    grid->addWidget(m_mailReset, kMailCompletion, 4);
    return group;
}

// Asks for the number of the scratch, not the one typed in the edit. Typing another number
// therefore does not change which controls are enabled.
bool CDiaBlockHeader::isSystemNumber() const
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->IsSystemBlockNo(m_scratch->GetNo());
}

// Callers take a negative result as no usable number.
int32_t CDiaBlockHeader::enteredNumber() const
{
    return EnteredBlockNumber(*m_number);
}

// Binds the five address entries to the fields of the present scratch. It must run after each
// replacement of m_scratch and before the entries are used again, or they would write into a
// destroyed block. showBlock and onKind do this.
void CDiaBlockHeader::attachSignals()
{
    for (int32_t signal = 0; signal < 5; ++signal)
        m_signals[signal].Init(m_signalLabels[signal], m_signalEdits[signal],
                               static_cast<CIOButton*>(m_signalButtons[signal]), nullptr, nullptr,
                               m_signalNames[signal], &signalField(*m_scratch, signal));
}

void CDiaBlockHeader::OnInitItems()
{
    showBlock();
}

// Fills the controls from the scratch, at the start and again after a template import. The steps
// depend on their order: the background list must be filled before its number is looked up, and
// the locking of the print rows comes last so that nothing before it enables them again.
void CDiaBlockHeader::showBlock()
{
    DBlock& block = *m_scratch;
    // A number already in the edit is kept, so one typed before a template import survives the
    // second call.
    if (m_number->text().isEmpty())
        m_number->setText(QString::number(block.GetNo()));
    // A maximum of 0 stands for no limit and is turned into 32767, the default of QLineEdit;
    // passing 0 on would allow no text at all.
    m_name->setMaxLength(static_cast<int>(block.name.GetMaxLength() ? block.name.GetMaxLength() : 32767));
    // The block keeps its texts in the OEM code page. They are converted for display here, and
    // readControls converts them back the opposite way.
    m_name->setText(FromAnsi(OemToAnsi(block.name.Get())));
    m_password->setText(FromAnsi(OemToAnsi(block.password.Get())));
    m_attach->setText(FromAnsi(OemToAnsi(block.mailAttach.Get())));
    attachSignals();
    m_printReset->setChecked(block.prComplIOReset.GetValue());
    m_mailReset->setChecked(block.mailComplIOReset.GetValue());
    m_mailTo = block.mailTo.Get();
    FillMailRecipients(*m_mailList, m_mailTo);
    m_levelNumber->clear();
    m_levelName->clear();
    const bool security = SetupSecurityLevelPair(*m_levelNumber, *m_levelName, &block) != nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{m_levelLabel, m_levelNumber, m_levelName})
        control->setVisible(security);
    const bool password = block.password.IsSupported();
    m_passwordLabel->setVisible(password);
    m_password->setVisible(password);
    m_cursorColor->SetColor(block.cursorColor);
    m_thickness->setValue(static_cast<int>(block.cursorThickness.GetValue()));
    m_recipe->clear();
    FillRecipeDirectoryCombo(*m_recipe, static_cast<int32_t>(block.recipeDirectory.GetValue()), true);
    m_recipe->setEnabled(block.recipeDirectory.IsSupported() && IsRecipeDirectoriesEnabled() && !isSystemNumber());
    {
        // Without the blocker the toggled signal would run onBackgroundChecked before the list of
        // background blocks is filled. The handler is called by hand below, which also covers the
        // case where the check state did not change.
        const QSignalBlocker blocker(m_background);
        m_background->setChecked(block.preloadBlock.GetValue());
    }
    fillBackgroundBlocks();
    onBackgroundChecked(m_background->isChecked());
    showKind();

    Terminal* terminal = GetCurrentTerminal();
    TFKey* second = terminal ? terminal->GetKeyboardKeys() : nullptr;
    m_keys->setEnabled(second && second->GetKeyCount() > 0);
    enableResets();
    // Blocks whose print rows the model does not let the user edit.
    const int32_t number = block.GetNo();
    // The print signal and print completion rows are emptied as well as disabled, so that no
    // address is left in them for a block whose number may not be edited.
    if (terminal && (isSystemNumber() || terminal->IsSpecialSystemBlockNo(number)) &&
        !terminal->IsBlockNoEditable(number)) {
        for (int32_t signal : {kPrintSignal, kPrintCompletion}) {
            m_signalEdits[signal]->clear();
            m_signals[signal].Enable(false);
        }
        m_printReset->setChecked(false);
        m_printReset->setEnabled(false);
    }
}

// Sets the kind, width and size radios. An existing block keeps its kind, so the other kind is
// disabled; a new block gets a default that depends on the display, the number, the terminal's
// preference and whether a template was imported. The size group is hidden first and shown again
// in the text cases.
void CDiaBlockHeader::showKind()
{
    DBlock& block = *m_scratch;
    Terminal* terminal = GetCurrentTerminal();
    TDisplay* display = currentDisplay();
    m_kind.fixedWidth->setText(QString::number(DisplayTextColumns()));
    LabelScreenSizeRadios(m_kind.sizes);
    const bool printer = terminal && terminal->GetTOSetupPrinter();
    // A new block does not count as a system block here, even with a system number, so its number
    // and name stay editable.
    const bool system = !m_creating && block.IsSystemBlock();
    // Among existing system blocks just the first one, GetSystemBlockNo0, has a key field to edit.
    // The terminal needs no null test here because hasKeyFields has already required one.
    m_keyField->setEnabled(hasKeyFields() && (!system || block.GetNo() == terminal->GetSystemBlockNo0()));
    m_number->setEnabled(!system);
    m_name->setEnabled(!system);
    m_template->setEnabled(!system && !m_fromTemplate);
    m_kind.typeGroup->setVisible(!system);
    m_kind.widthGroup->setVisible(!system);
    m_kind.sizeGroup->setVisible(false);
    m_kind.graphic->setEnabled(true);
    m_kind.text->setEnabled(true);
    m_kind.lineBreaks->setEnabled(true);
    m_kind.fixedWidth->setEnabled(true);
    if (!m_creating) {
        if (block.IsGraphicBlock()) {
            m_kind.graphic->setChecked(true);
            m_kind.text->setEnabled(false);
            m_kind.widthGroup->setVisible(false);
        } else if (auto* text = dynamic_cast<DTextBlock*>(m_block)) {
            m_kind.text->setChecked(true);
            m_kind.graphic->setEnabled(false);
            // A width above 0 means a fixed width; 0 means that lines end at their line breaks.
            // The radio that does not apply is disabled, as the width mode of an existing text
            // block is not changed here.
            const bool fixed = text->GetWidth() > 0;
            (fixed ? m_kind.fixedWidth : m_kind.lineBreaks)->setChecked(true);
            (fixed ? m_kind.lineBreaks : m_kind.fixedWidth)->setEnabled(false);
            const int32_t size = text->screenSize.GetValue();
            // A report size selects radio 2. A size whose rows and columns both equal the
            // display's text rows and columns selects radio 1 if that radio is offered; anything
            // else falls to 0. isHidden reports the radio's own state, whereas isVisible would
            // also be false here because of the hidden group around it.
            CheckRadio(m_kind.sizes, size == DFScreenSize::kReport ? 2
                                     : display && text->screenSize.GetRows() == display->GetTextRows() &&
                                               text->screenSize.GetColumns() == display->GetTextColumns() &&
                                               !m_kind.sizes[1]->isHidden()
                                         ? 1
                                         : 0);
            m_kind.sizeGroup->setVisible(DisplayHasTextSizes());
        }
    } else {
        m_kind.text->setEnabled(!DUnicodeCharacters::UsesUnicode());
        const bool graphicDisplay = display && display->GetDisplayKind() == TDisplay::kGraphicDisplay;
        if (graphicDisplay && !isSystemNumber() && !m_fromTemplate) {
            // The scratch was made graphic in the constructor, so preferring text means rebuilding
            // it. onKind does that and sets the dependent controls itself, hence the early return.
            if (terminal && terminal->PrefersTextBlocks() && m_kind.text->isEnabled()) {
                m_kind.text->setChecked(true);
                onKind(false);
                return;
            }
            m_kind.graphic->setChecked(true);
            ShowWidthAndSizeOfKind(m_kind, nullptr, false);
        } else if (block.IsGraphicBlock()) {
            m_kind.graphic->setChecked(true);
            m_kind.widthGroup->setEnabled(false);
        } else {
            m_kind.text->setChecked(true);
            m_kind.graphic->setEnabled(graphicDisplay && !isSystemNumber());
            m_kind.widthGroup->setEnabled(true);
            m_kind.fixedWidth->setChecked(true);
            m_kind.sizeGroup->setVisible(DisplayHasTextSizes());
            // A size already chosen is kept; the primary size is just the fallback when no radio
            // is checked.
            if (!m_kind.sizeGroup->isHidden() && CheckedRadio(m_kind.sizes) < 0)
                CheckRadio(m_kind.sizes, 0);
        }
        // Line breaks as the width mode need both a printer setup on the terminal and the text
        // kind.
        m_kind.lineBreaks->setEnabled(printer && m_kind.text->isChecked());
    }
    enableKindDependents();
}

// Rebuilds the scratch of a new block as the other kind while keeping what was entered. The signal
// entries and the other controls must be read into the old scratch first, since makeScratch takes
// its values from there; attachSignals then moves the entries to the new one. For an existing
// block the kind is fixed and nothing happens.
void CDiaBlockHeader::onKind(bool graphic)
{
    if (!m_creating)
        return;
    for (IOAddressEntry& entry : m_signals)
        entry.UpdateData(true);
    readControls();
    makeScratch(graphic);
    attachSignals();
    // The cast relies on makeScratch(false) having just produced a text block; a graphic one is
    // passed as null.
    ShowWidthAndSizeOfKind(m_kind, graphic ? nullptr : static_cast<const DTextBlock*>(m_scratch.get()), true);
    enableKindDependents();
}

// Enables what depends on the kind of block. The answer comes from whether the scratch's fields
// are supported, so this must run again after the scratch is replaced. The background number also
// needs its check box, and the list of background blocks follows the number edit.
void CDiaBlockHeader::enableKindDependents()
{
    DBlock& block = *m_scratch;
    const bool user = !isSystemNumber();
    const bool background = user && block.preloadBlock.IsSupported();
    m_background->setEnabled(background);
    m_backgroundNo->setEnabled(background && m_background->isChecked() && block.preloadBlockNo.IsSupported());
    m_backgroundBlock->setEnabled(m_backgroundNo->isEnabled());
    m_cursorColor->setEnabled(user && block.cursorColor.IsSupported());
    m_thickness->setEnabled(user && block.cursorThickness.IsSupported());
    enableMail();
}

// Mail needs three things: the scratch supports the mail signal, the project does not use Unicode,
// and the block is a text block or the first system block. For example, choosing Graphic for a
// user block switches the whole group off.
void CDiaBlockHeader::enableMail()
{
    DBlock& block = *m_scratch;
    Terminal* terminal = GetCurrentTerminal();
    const bool kind = m_kind.text->isChecked() || (terminal && block.GetNo() == terminal->GetSystemBlockNo0());
    const bool on = block.mailToSignal.IsSupported() && !DUnicodeCharacters::UsesUnicode() && kind;
    for (int32_t signal : {kMailSignal, kMailCompletion}) {
        if (!on)
            m_signalEdits[signal]->clear();
        m_signals[signal].Enable(on);
    }
    // Disabling alone would not do: readControls reads the attachment and the reset box whether
    // they are enabled or not, so leftovers would be stored with the block.
    if (!on) {
        m_mailList->clear();
        m_attach->clear();
        m_mailReset->setChecked(false);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_mailList, m_mailChoose, m_attach})
        control->setEnabled(on);
    enableResets();
}

// A reset box makes sense only with a completion address beside it. Emptying or disabling the
// address unchecks the box, and entering the address again does not restore the check. The print
// box also needs a scratch that supports the print completion signal.
void CDiaBlockHeader::enableResets()
{
    const std::pair<QCheckBox*, int32_t> resets[] = {{m_printReset, kPrintCompletion}, {m_mailReset, kMailCompletion}};
    for (const auto& [reset, signal] : resets) {
        const bool filled = m_signalEdits[signal]->isEnabled() && !m_signalEdits[signal]->text().isEmpty();
        if (!filled)
            reset->setChecked(false);
        reset->setEnabled(filled);
    }
    if (!m_scratch->ioPrCompl.IsSupported())
        m_printReset->setEnabled(false);
}

void CDiaBlockHeader::fillBackgroundBlocks()
{
    m_backgroundBlock->clear();
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        // Offers graphic blocks that have a name and a number above 0; number 0 stands for no
        // background block. The block number travels as item data, which findData and itemData
        // rely on.
        if (block->IsGraphicBlock() && block->GetNo() > 0 && !block->name.Get().empty())
            m_backgroundBlock->addItem(FromAnsi(OemToAnsi(block->name.Get())), block->GetNo());
    }
}

void CDiaBlockHeader::onBackgroundChecked(bool on)
{
    if (on) {
        uint32_t number = m_scratch->preloadBlockNo.GetValue();
        // 0 means that no number is stored yet, so the first block offered is proposed. With a
        // stored 0 and a list beginning with block 12, the edit shows 12 and the list selects that
        // block. With an empty list the edit shows 0.
        if (number == 0 && m_backgroundBlock->count() > 0)
            number = m_backgroundBlock->itemData(0).toUInt();
        m_backgroundNo->setText(QString::number(number));
        // setText does not raise textEdited, so the list has to be brought in line by hand.
        onBackgroundNumberEdited(m_backgroundNo->text());
    } else {
        m_backgroundNo->clear();
        m_backgroundBlock->setCurrentIndex(-1);
    }
    enableKindDependents();
}

// Keeps the list in step with the typed number. "12" selects block 12 if it is listed; a number
// that is not listed stays in the edit with nothing selected. Text that is not a number, such as
// "12a", empties the whole edit.
void CDiaBlockHeader::onBackgroundNumberEdited(const QString& text)
{
    const std::optional<int32_t> number = ParseInt32Strict(text.trimmed().toStdString());
    m_backgroundBlock->setCurrentIndex(number ? m_backgroundBlock->findData(*number) : -1);
    if (!number && !text.isEmpty())
        m_backgroundNo->clear();
}

void CDiaBlockHeader::onBackgroundBlockChosen(int index)
{
    if (index >= 0)
        m_backgroundNo->setText(QString::number(m_backgroundBlock->itemData(index).toInt()));
}

void CDiaBlockHeader::onStatus()
{
    // For an existing block the options dialog works on the project's block itself. The resulting
    // status word is copied to the scratch, which Validate checks and StoreToProject copies the
    // header from; otherwise the scratch would still hold the old word.
    DBlock& target = m_creating ? *m_scratch : *m_block;
    if (RunBlockOptionsDialog(target, m_kind.graphic->isChecked(), this))
        m_scratch->statusWord.SetValue(target.statusWord.GetValue());
}

void CDiaBlockHeader::onKeys()
{
    // The keys of an existing block are edited in the project's block, those of a new one in the
    // scratch. The title mark is set by hand because the change is made outside this dialog's
    // controls.
    CDiaFKey dialog(m_creating ? m_scratch.get() : m_block, nullptr, this);
    dialog.exec();
    if (dialog.WasChanged())
        SetModifiedTitleMark(this, true);
}

void CDiaBlockHeader::onKeyField()
{
    DiaKeyField dialog(m_creating ? m_scratch->GetKeyField() : m_block->GetKeyField(), -1, this);
    dialog.exec();
}

void CDiaBlockHeader::onMailChoose()
{
    if (ChooseMailRecipients(m_mailTo, this)) {
        FillMailRecipients(*m_mailList, m_mailTo);
        SetModifiedTitleMark(this, true);
    }
}

// Opens the template dialog for the block and, if a template was imported, makes it the new
// scratch. This works once per dialog: m_fromTemplate disables the button and changes how the
// number is checked and how the block is created.
void CDiaBlockHeader::onTemplate()
{
    if (m_fromTemplate)
        return;
    // The template dialog is given the project's block, which does not hold changes that are still
    // in the controls.
    if (!m_creating && IsModified()) {
        GetUserPrompt().ShowMessage(kSaveBeforeExport, {}, UserPrompt::Icon::Information);
        return;
    }
    DBlock* block = m_creating ? m_scratch.get() : m_block;
    CDlgBlockTemplates dialog(block, this);
    if (dialog.DoModal() != QDialog::Accepted || !dialog.IsImported())
        return;
    std::unique_ptr<DBlock> imported = dialog.TakeImportedBlock();
    const int32_t entered = enteredNumber();
    // The imported block takes the number in the edit, or that of the scratch it replaces if the
    // edit holds none. This must happen before the old scratch is destroyed by the assignment
    // below.
    imported->SetNo(entered >= 0 ? entered : m_scratch->GetNo());
    m_scratch = std::move(imported);
    // Must be set before showBlock, since showKind then shows the kind of the imported block
    // instead of choosing a default for a new one.
    m_fromTemplate = true;
    showBlock();
    m_template->setEnabled(false);
    SetModifiedTitleMark(this, true);
}

// Copies the controls into the scratch, except for the five signal addresses. Those go through
// UpdateData of their entries, which onKind and StoreToProject both call first.
void CDiaBlockHeader::readControls()
{
    DBlock& block = *m_scratch;
    block.name.SetText(AnsiToOem(ToAnsi(m_name->text())));
    block.password.SetText(AnsiToOem(ToAnsi(m_password->text())));
    block.mailAttach.SetText(AnsiToOem(ToAnsi(m_attach->text())));
    // With the level lists hidden or without a selection, the level held by the scratch is left as
    // it is.
    if (!m_levelNumber->isHidden() && m_levelNumber->currentIndex() >= 0)
        block.securityLevel.SetText(ToAnsi(m_levelNumber->currentText()));
    block.prComplIOReset.SetValue(m_printReset->isChecked());
    block.mailComplIOReset.SetValue(m_mailReset->isChecked());
    block.cursorColor.SetValue(m_cursorColor->GetColor().GetValue());
    block.cursorThickness.SetValue(static_cast<uint32_t>(m_thickness->value()));
    block.preloadBlock.SetValue(m_background->isChecked());
    block.preloadBlockNo.SetValue(
        static_cast<uint32_t>(std::max(ParseInt32Strict(m_backgroundNo->text().toStdString()).value_or(0), 0)));
    // m_mailTo can still hold recipients after mail was switched off, so the enabled state of the
    // list decides whether they are stored.
    block.mailTo.SetText(m_mailList->isEnabled() ? m_mailTo : std::string());
    block.recipeDirectory.SetValue(m_recipe->currentIndex() >= 0 ? m_recipe->currentData().toUInt() : 0);
}

// Checks the entries against the rules of the scratch's fields without writing to it, and stops at
// the first failure with the focus on the control concerned. Name and password are converted to
// OEM first, so the form that is checked is the one readControls stores.
bool CDiaBlockHeader::Validate()
{
    DBlock& block = *m_scratch;
    if (!checkText(block.name, AnsiToOem(ToAnsi(m_name->text())), m_name))
        return false;
    // The status word has no control of its own here; its value comes from the scratch, and the
    // focus goes to the button that opens its dialog.
    if (!checkText(block.statusWord, std::to_string(block.statusWord.GetValue()), m_status))
        return false;
    if (!m_password->isHidden() && !checkText(block.password, AnsiToOem(ToAnsi(m_password->text())), m_password))
        return false;
    // An empty background number passes and is stored as 0.
    if (m_background->isChecked() && !m_backgroundNo->text().isEmpty() &&
        !checkText(block.preloadBlockNo, m_backgroundNo->text().toStdString(), m_backgroundNo))
        return false;
    if (block.cursorThickness.IsSupported() && m_thickness->isEnabled() &&
        !checkText(block.cursorThickness, std::to_string(m_thickness->value()), m_thickness))
        return false;
    for (int32_t signal = 0; signal < 5; ++signal) {
        // Disabled rows are skipped, so an address that cannot be edited does not block OK.
        if (m_signalEdits[signal]->isEnabled() && !m_signals[signal].Validate())
            return false;
    }
    return true;
}

void CDiaBlockHeader::OnOK()
{
    DBlockContainer* blocks = GetBlockContainer();
    const int32_t number = enteredNumber();
    const bool used = blocks && number >= 0 && blocks->FindBlock(number);
    // An existing block 12 that keeps its number is found by FindBlock as itself, which is no
    // clash. After a template import that exception does not apply, and a number in use is refused
    // even if it is the start number.
    if (used && (m_fromTemplate || number != m_startNo)) {
        RefuseTakenBlockNumber(*m_number);
        return;
    }
    if (number < 0) {
        // With the message cleared, ShowValidationError has no reason left over from an earlier
        // check to show.
        ClearValidationMessage();
        ShowValidationError();
        m_number->setFocus(Qt::OtherFocusReason);
        return;
    }
    CDiaGeneral::OnOK();
}

// Reads the entries into the scratch, then either creates a block from it or copies its header
// into the existing one. The views are told after the block has its new values. The screen size
// follows separately because it is set on the stored block, not through the scratch.
void CDiaBlockHeader::StoreToProject()
{
    WaitCursor wait;
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return;
    for (IOAddressEntry& entry : m_signals)
        entry.UpdateData(true);
    readControls();
    const int32_t number = enteredNumber();
    DBlock* block = m_block;
    if (m_creating) {
        block = CreateBlockLike(number, *m_scratch, m_fromTemplate);
        // Without a block m_stored stays unset, and RefreshDependentViews then tells the views
        // nothing.
        if (!block)
            return;
        // A block from a template brings its own width and key field; the radios and the key field
        // copy apply to blocks set up in this dialog.
        if (!m_fromTemplate) {
            if (auto* text = dynamic_cast<DTextBlock*>(block))
                ApplyNewTextBlockWidth(*text, m_kind.fixedWidth->isChecked(), m_kind.lineBreaks->isChecked());
            block->GetKeyField().CopyFrom(m_scratch->GetKeyField());
        }
        block->ApplyColorScheme();
        block->ComputeSize();
        tellViews(kBlockCreatedHint, block);
    } else {
        block->CopyHeaderFieldsFrom(*m_scratch);
        block->SetModified(true);
        // With the number unchanged the views hear about this block alone. Changing 12 to 15 calls
        // RenumberBlock(12, 15) and sends the wider project hint without an object. The header is
        // copied first, while the block still has its old number.
        if (number == m_startNo) {
            tellViews(kBlockHeaderHint, block);
        } else {
            blocks->RenumberBlock(m_startNo, number);
            tellViews(kProjectChangedHint, nullptr);
        }
    }
    m_stored = block;

    if (auto* text = dynamic_cast<DTextBlock*>(block); text && DisplayHasTextSizes()) {
        // The old size is kept for comparison: an open text editor of this block gets the project
        // hint just when the size really changed, but the hint to fit its frames either way.
        const int32_t before = text->screenSize.GetValue();
        ApplyScreenSizeChoice(*text, CheckedRadio(m_kind.sizes), false);
        if (CKDView* editor = FindViewOfKind(kViewTextBlockEditor, block->GetNo())) {
            if (text->screenSize.GetValue() != before)
                editor->OnUpdate(nullptr, kProjectChangedHint, nullptr);
            editor->OnUpdate(nullptr, kFitFramesHint, nullptr);
        }
    }
    // Comes last so that the editor opens on a block whose screen size is already set.
    if (m_creating && m_openAfterCreate)
        OpenBlockEditor(*block);
}

void CDiaBlockHeader::RefreshDependentViews()
{
    // m_stored is the block that StoreToProject last wrote and is not owned here; it is null as
    // long as nothing was stored.
    if (m_stored)
        tellViews(kObjectChangedHint, m_stored);
}

} // namespace td
