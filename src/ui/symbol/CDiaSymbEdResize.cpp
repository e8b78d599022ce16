/*
 * Asks for a new width and height and holds them within the current terminal's display size. The
 * dialog shows the values that newWidth and newHeight have when exec starts, and OK writes the
 * typed numbers back to them. It closes only when both are in range; otherwise the corrected
 * numbers are shown and need another OK.
 */
#include "ui/symbol/CDiaSymbEdResize.h"

#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kCaption = 682;
constexpr uint32_t kInvalidSize = 683;

// Needs most to be at least 1, which accept ensures. With most 240, 0 becomes 1 and 300 becomes
// 240.
uint32_t corrected(uint32_t value, uint32_t most)
{
    return std::clamp<uint32_t>(value, 1, most);
}

} // namespace

CDiaSymbEdResize::CDiaSymbEdResize(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(FromAnsi(LoadResString(kCaption)));
    m_width = DialogItem(new QLineEdit(this), kIdWidth);
    m_height = DialogItem(new QLineEdit(this), kIdHeight);
    // The validator is wider than the real limits, so 0 or an oversized number can be typed and is
    // corrected in accept.
    for (QLineEdit* edit : {m_width, m_height})
        edit->setValidator(new QIntValidator(0, 99999, edit));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("New &width:"), m_width);
    layout->addRow(tr("New &height:"), m_height);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaSymbEdResize::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaSymbEdResize::reject);
}

int CDiaSymbEdResize::exec()
{
    m_width->setText(QString::number(newWidth));
    m_height->setText(QString::number(newHeight));
    return QDialog::exec();
}

void CDiaSymbEdResize::accept()
{
    bool widthRead = false;
    bool heightRead = false;
    newWidth = m_width->text().toUInt(&widthRead);
    newHeight = m_height->text().toUInt(&heightRead);
    // An empty edit does not convert: the dialog stays open without a message, though the fields
    // have already been overwritten.
    if (!widthRead || !heightRead)
        return;
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    // Without a terminal or display the limit is 1, so only 1 by 1 is accepted.
    const uint32_t maxWidth = display ? uint32_t(std::max(display->GetWidth(), 1)) : 1;
    const uint32_t maxHeight = display ? uint32_t(std::max(display->GetHeight(), 1)) : 1;
    const uint32_t width = corrected(newWidth, maxWidth);
    const uint32_t height = corrected(newHeight, maxHeight);
    if (width == newWidth && height == newHeight) {
        QDialog::accept();
        return;
    }
    newWidth = width;
    newHeight = height;
    GetUserPrompt().ShowMessage(LoadResString(kInvalidSize), LoadResString(kCaption), UserPrompt::Icon::None);
    m_width->setText(QString::number(newWidth));
    m_height->setText(QString::number(newHeight));
}

} // namespace td
