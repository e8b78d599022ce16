/*
 * Builds a new project block from a prototype held in memory, so the project itself is untouched
 * until StoreToProject runs. The name is copied from its field into the prototype before a kind
 * change, a template import and the final creation, while the number stays in its field until it
 * is needed. Changing the kind or importing a template replaces the whole prototype object, so
 * pointers to it must not be kept across those calls. Row width and screen size live only in the
 * radio buttons and are applied to the finished block.
 */
#include "ui/project/CDiaBlockHeaderCreate.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/CodePage.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/project/BlockCreation.h"
#include "ui/project/BlockDialogValues.h"
#include "ui/project/CDlgBlockTemplates.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// Text wins for system block numbers, on displays that are not graphic, and where the terminal
// prefers text blocks while Unicode is off. With Unicode on that preference is ignored, which
// matches showKind disabling the text radio then.
bool graphicByDefault(int32_t number)
{
    Terminal* terminal = GetCurrentTerminal();
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    // A non-null display implies a non-null terminal, so this test must stay in front of the
    // terminal calls.
    return display && display->GetDisplayKind() == TDisplay::kGraphicDisplay && !terminal->IsSystemBlockNo(number) &&
           !(terminal->PrefersTextBlocks() && !DUnicodeCharacters::UsesUnicode());
}

} // namespace

CDiaBlockHeaderCreate::CDiaBlockHeaderCreate(std::unique_ptr<DBlock> prototype, QWidget* parent)
    : CDiaGeneral(parent),
      m_prototype(std::move(prototype)),
      m_name(SettingsItem(new QLineEdit, kName)),
      m_number(SettingsItem(new QLineEdit, kNumber)),
      m_template(SettingsItem(new QPushButton("Template"), kTemplate))
{
    m_kind.graphic = SettingsItem(new QRadioButton("&Graphic"), kGraphic);
    m_kind.text = SettingsItem(new QRadioButton("&Text"), kText);
    m_kind.lineBreaks = SettingsItem(new QRadioButton("&EOL"), kLineBreaks);
    m_kind.fixedWidth = SettingsItem(new QRadioButton("&20"), kFixedWidth);
    m_kind.sizes = {SettingsItem(new QRadioButton, kPrimarySize), SettingsItem(new QRadioButton, kAlternativeSize),
                    SettingsItem(new QRadioButton("Report"), kReport)};
    setWindowTitle("Create new block");
    // Without a prototype from the caller, a negative first free number, or no container at all,
    // gives block number 0.
    if (!m_prototype) {
        DBlockContainer* blocks = GetBlockContainer();
        const int32_t number = blocks ? std::max(blocks->GetFirstFreeBlockNo(), 0) : 0;
        m_prototype = MakeScratchBlock(number, graphicByDefault(number), nullptr);
    }
    // Remembered because OnOK accepts this number without looking it up, and onTemplate falls back
    // to it.
    m_startNo = m_prototype->GetNo();
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal the field accepts 0 to 999; otherwise the upper bound is the terminal's
    // last user block number.
    m_number->setValidator(new QIntValidator(0, terminal ? terminal->GetLastUserBlockNo() : 999, m_number));
    m_number->setMaxLength(kBlockNumberDigits);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(new QLabel("Block &name:"), m_name);
    form->addRow(new QLabel("&Block no:"), m_number);
    layout->addLayout(form);
    layout->addLayout(LayOutBlockKindRadios(m_kind, this, [this](bool graphic) { onKind(graphic); }));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a field could
    // press this one instead of OK.
    m_template->setAutoDefault(false);
    layout->addWidget(m_template);
    AddOkCancel(this, layout);

    connect(m_template, &QPushButton::clicked, this, &CDiaBlockHeaderCreate::onTemplate);
}

CDiaBlockHeaderCreate::~CDiaBlockHeaderCreate() = default;

int32_t CDiaBlockHeaderCreate::enteredNumber() const
{
    return EnteredBlockNumber(*m_number);
}

void CDiaBlockHeaderCreate::OnInitItems()
{
    // A maximum length of 0 means the name sets no limit; 32767 is QLineEdit's own default.
    m_name->setMaxLength(static_cast<int>(m_prototype->name.GetMaxLength() ? m_prototype->name.GetMaxLength() : 32767));
    // The block keeps its name in the OEM code page; storing it runs the same conversions in
    // reverse order.
    m_name->setText(FromAnsi(OemToAnsi(m_prototype->name.Get())));
    // Only an empty field is filled, so a number already placed there survives.
    if (m_number->text().isEmpty())
        m_number->setText(QString::number(m_prototype->GetNo()));
    m_kind.fixedWidth->setText("&" + QString::number(DisplayTextColumns()));
    LabelScreenSizeRadios(m_kind.sizes);
    CheckRadio(m_kind.sizes, 0);
    showKind();
}

// Brings the radios in line with the prototype's kind. After a template import both kind radios
// and the template button are locked, because the kind now belongs to the template.
void CDiaBlockHeaderCreate::showKind()
{
    const bool graphic = m_prototype->IsGraphicBlock();
    Terminal* terminal = GetCurrentTerminal();
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    const bool graphicDisplay = display && display->GetDisplayKind() == TDisplay::kGraphicDisplay;
    (graphic ? m_kind.graphic : m_kind.text)->setChecked(true);
    m_kind.graphic->setEnabled(graphicDisplay && !m_fromTemplate);
    m_kind.text->setEnabled(!DUnicodeCharacters::UsesUnicode() && !m_fromTemplate);
    m_template->setEnabled(!m_fromTemplate);
    // Called directly because setChecked emits nothing when the radio is already checked; a
    // repeated call with the same kind does not rebuild the prototype.
    onKind(graphic);
}

void CDiaBlockHeaderCreate::onKind(bool graphic)
{
    if (graphic != m_prototype->IsGraphicBlock()) {
        m_prototype->name.SetText(AnsiToOem(ToAnsi(m_name->text())));
        // The old block is still alive while it serves as the source, since the assignment deletes
        // it only after MakeScratchBlock has returned.
        m_prototype = MakeScratchBlock(m_prototype->GetNo(), graphic, m_prototype.get());
    }
    // The cast relies on the prototype being a text block whenever graphic is false, so the
    // exchange above has to come first.
    ShowWidthAndSizeOfKind(m_kind, graphic ? nullptr : static_cast<const DTextBlock*>(m_prototype.get()),
                           !m_fromTemplate);
}

void CDiaBlockHeaderCreate::onTemplate()
{
    m_prototype->name.SetText(AnsiToOem(ToAnsi(m_name->text())));
    CDlgBlockTemplates dialog(m_prototype.get(), this);
    if (dialog.DoModal() != QDialog::Accepted || !dialog.IsImported())
        return;
    // The import replaces the prototype together with its number, so the user's entry is put back:
    // with 12 in the field the block gets 12, with a negative result it gets m_startNo.
    const int32_t entered = enteredNumber();
    m_prototype = dialog.TakeImportedBlock();
    m_prototype->SetNo(entered >= 0 ? entered : m_startNo);
    m_fromTemplate = true;
    m_name->setText(FromAnsi(OemToAnsi(m_prototype->name.Get())));
    showKind();
    SetModifiedTitleMark(this, true);
}

bool CDiaBlockHeaderCreate::Validate()
{
    ClearValidationMessage();
    Terminal* terminal = GetCurrentTerminal();
    const int32_t number = enteredNumber();
    if (number < 0 || (terminal && number > terminal->GetLastUserBlockNo()))
        return FocusUnless(false, m_number);
    // The name is checked in its OEM form, the same form that StoreToProject writes.
    return FocusUnless(m_prototype->name.IsValidText(AnsiToOem(ToAnsi(m_name->text()))), m_name);
}

void CDiaBlockHeaderCreate::OnOK()
{
    DBlockContainer* blocks = GetBlockContainer();
    const int32_t number = enteredNumber();
    // With a start number of 5, an entry of 5 passes without a lookup, while 7 is refused if a
    // block 7 exists. Returning before the base call keeps the dialog's OK handling from going on.
    if (number != m_startNo && blocks && blocks->FindBlock(number)) {
        RefuseTakenBlockNumber(*m_number);
        return;
    }
    CDiaGeneral::OnOK();
}

void CDiaBlockHeaderCreate::StoreToProject()
{
    WaitCursor wait;
    m_prototype->name.SetText(AnsiToOem(ToAnsi(m_name->text())));
    DBlock* block = CreateBlockLike(enteredNumber(), *m_prototype, m_fromTemplate);
    // On failure m_created stays null and the prototype is kept.
    if (!block)
        return;
    // From here on m_prototype is null, so methods that use it, such as Validate and onKind, must
    // not run afterwards.
    m_prototype.reset();
    block->ApplyColorScheme();
    // Graphic blocks skip this part. A template's row width is kept, but the chosen screen size is
    // applied to imported text blocks too.
    if (auto* text = dynamic_cast<DTextBlock*>(block)) {
        if (!m_fromTemplate)
            ApplyNewTextBlockWidth(*text, m_kind.fixedWidth->isChecked(), m_kind.lineBreaks->isChecked());
        if (DisplayHasTextSizes())
            ApplyScreenSizeChoice(*text, CheckedRadio(m_kind.sizes), true);
    }
    block->ComputeSize();
    // Set before the views are told and the editor opens, so GetCreatedBlock already answers
    // during both.
    m_created = block;
    UpdateAllViewsOfActiveDoc(nullptr, kBlockCreatedHint, block);
    if (m_openAfterCreate)
        OpenBlockEditor(*block);
}

} // namespace td
