/*
 * Runs the small modal exchange that ends with a block number in m_newNo. The constructor shows
 * the current number read-only and fills in a proposal; OK goes through Validate, which parses the
 * edit and stores the result, and then asks about a number that FindBlock already knows.
 * Acceptance closes the dialog, and the caller reads the number afterwards.
 */
#include "ui/project/CDiaBlockChange.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/project/BlockDialogValues.h"
#include "ui/settings/SettingsControls.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kInvalidBlockNo = 1048;
constexpr int32_t kHighestCurrentNo = 989;
// The question before the new number replaces a block, and its caption "Warning".
constexpr uint32_t kOverwriteBlockQuestion = 10008;
constexpr uint32_t kOverwriteBlockCaption = 10101;

} // namespace

CDiaBlockChange::CDiaBlockChange(int32_t currentNo, QWidget* parent)
    : CDiaGeneral(parent),
      m_current(SettingsItem(new QLineEdit(QString::number(currentNo)), kCurrentNo)),
      m_new(SettingsItem(new QLineEdit, kNewNo))
{
    setWindowTitle("Block No");
    m_current->setValidator(new QIntValidator(0, kHighestCurrentNo, m_current));
    m_current->setReadOnly(true);
    m_new->setMaxLength(kBlockNumberDigits);
    // The validator just limits typing; Validate applies the real limit. Without a terminal that
    // limit is 989, so 995 can be typed but is refused on OK.
    m_new->setValidator(new QIntValidator(0, 999, m_new));
    DBlockContainer* blocks = GetBlockContainer();
    // A negative result means there is no number to propose, and the edit stays empty.
    if (const int32_t free = blocks ? blocks->GetFirstFreeBlockNo() : -1; free >= 0)
        m_new->setText(QString::number(free));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(new QLabel("&Current Block No:"), m_current);
    form->addRow(new QLabel("&New Block No:"), m_new);
    layout->addLayout(form);
    AddOkCancel(this, layout);
    m_new->setFocus();
}

bool CDiaBlockChange::Validate()
{
    const std::optional<int32_t> number = ParseInt32Strict(m_new->text().trimmed().toStdString());
    Terminal* terminal = GetCurrentTerminal();
    const int32_t last = terminal ? terminal->GetLastUserBlockNo() : kHighestCurrentNo;
    if (!number || *number < 0 || *number > last) {
        CheckValidationCode(kInvalidBlockNo);
        m_new->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Written after the checks have passed, so a refused entry leaves the former value, -1 at
    // first.
    m_newNo = *number;
    return true;
}

void CDiaBlockChange::OnOK()
{
    // The dialog changes nothing of the project: its caller acts on the number.
    if (!Validate()) {
        ShowValidationError();
        return;
    }
    DBlockContainer* blocks = GetBlockContainer();
    if (blocks && blocks->FindBlock(m_newNo) &&
        GetUserPrompt().Ask(LoadResString(kOverwriteBlockQuestion), LoadResString(kOverwriteBlockCaption), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes) {
        // Any answer but Yes keeps the dialog open with the number selected, ready to be
        // overtyped.
        m_new->setFocus(Qt::OtherFocusReason);
        m_new->selectAll();
        return;
    }
    QDialog::accept();
}

} // namespace td
