/*
 * Takes a name through one round of editing: SetName comes before the dialog is shown, the first
 * show copies the name into the edit and remembers it, and OK or Cancel decides which of the two
 * names GetName returns. OK reads the edit into m_name before the check, so a refused text is
 * already in there, and Cancel relies on the remembered copy to undo that.
 */
#include "ui/dialogs/CDiaNewFilename.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/NewFilename.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kNewName = 720;

} // namespace

// m_group must stay declared before m_edit: members are initialised in declaration order, and the
// edit takes the group as its parent.
CDiaNewFilename::CDiaNewFilename(QWidget* parent)
    : QDialog(parent), m_caption(LoadResString(kNewName)), m_group(new QGroupBox(this)), m_edit(new QLineEdit(m_group))
{
    m_group->setObjectName("868");
    m_edit->setObjectName("528");
    SetTexts(m_caption, m_caption);
    auto* inGroup = new QVBoxLayout(m_group);
    inGroup->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaNewFilename::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaNewFilename::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addWidget(buttons);
}

void CDiaNewFilename::SetTexts(const std::string& caption, const std::string& group)
{
    m_caption = caption;
    setWindowTitle(FromAnsi(caption));
    m_group->setTitle(FromAnsi(group));
}

void CDiaNewFilename::showEvent(QShowEvent* event)
{
    // A repeated show must not overwrite the user's text or the name kept for Cancel.
    if (!m_initialised) {
        m_initialised = true;
        m_initialName = m_name;
        m_edit->setText(FromAnsi(m_name));
        m_edit->setFocus(Qt::OtherFocusReason);
        m_edit->selectAll();
    }
    QDialog::showEvent(event);
}

void CDiaNewFilename::accept()
{
    m_name = ToAnsi(m_edit->text());
    if (const uint32_t message = CheckNewFilename(m_name)) {
        GetUserPrompt().ShowMessage(LoadResString(message), m_caption, UserPrompt::Icon::None);
        m_edit->setFocus(Qt::OtherFocusReason);
        m_edit->selectAll();
        return;
    }
    done(1);
}

void CDiaNewFilename::reject()
{
    m_name = m_initialName;
    done(2);
}

} // namespace td
