/*
 * Edits a table of node entries through one set of edit boxes, one entry at a time. The spin and a
 * typed number both end in Step, which runs the page's test, stores the edits through TakeShown,
 * moves m_shown and refills the edits through Show. Typed values stay in the edits until TakeShown
 * succeeds, so it must run before Entries is read, or the last changes are missing.
 */
#include "CPicEntryStepper.h"

#include "CLdPropertyPage.h"
#include "CLdSpinButton.h"
#include "LdCharFilter.h"
#include "LdMessageBox.h"
#include "platform/Numbers.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

QLineEdit* newEdit(QWidget* page, int id)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::number(id));
    LdInstallEditFilter(edit, LdCharTest::ValidUnsignedChar);
    return edit;
}

} // namespace

// The entries must not be empty, since Show reads entry 0 at once. m_number must stay declared
// before m_spin, which is built on it.
CPicEntryStepper::CPicEntryStepper(QWidget* page, const PicEntryControls& ids, std::vector<PicNodeEntry> entries,
                                   std::function<bool()> pageTest)
    : QObject(page), m_entries(std::move(entries)), m_pageTest(std::move(pageTest)), m_number(newEdit(page, ids.number)),
      m_spin(new CLdSpinButton(m_number, page)), m_node(newEdit(page, ids.node)), m_checksum(newEdit(page, ids.checksum))
{
    m_spin->setObjectName(QString::number(ids.spin));
    m_spin->SetRange(1, static_cast<int>(m_entries.size()));
    m_spin->SetStepHandler([this](int step) { Step(step); });
    m_number->installEventFilter(this);
    Show();
}

void CPicEntryStepper::AddRows(QGridLayout* grid, int firstRow) const
{
    PicAddEditRow(grid, firstRow, QStringLiteral("MMC/PiC no:"), m_number, m_spin);
    PicAddEditRow(grid, firstRow + 1, QStringLiteral("Node ID:"), m_node);
    PicAddEditRow(grid, firstRow + 2, QStringLiteral("Check sum:"), m_checksum);
}

bool CPicEntryStepper::TakeShown()
{
    int node = 0, checksum = 0;
    // Both values are read before the entry is written, so a refused checksum keeps the old node
    // id too.
    if (!CLdPropertyPage::ReadRangedValue(m_node, 0, 255, node) ||
        !CLdPropertyPage::ReadRangedValue(m_checksum, 0, 0xFFFF, checksum))
        return false;
    m_entries[m_shown] = {node, static_cast<std::uint16_t>(checksum)};
    return true;
}

bool CPicEntryStepper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_number && event->type() == QEvent::FocusOut)
        TakeTypedNumber();
    return QObject::eventFilter(watched, event);
}

void CPicEntryStepper::TakeTypedNumber()
{
    // Only a new number changes the entry; passing through the edit changes nothing.
    if (m_number->text() == QString::number(m_shown + 1))
        return;
    const auto typed = ParseInt32Strict(m_number->text().toStdString());
    // The edit shows the old number again; the typed one only gives the step.
    m_number->setText(QString::number(m_shown + 1));
    if (!typed) {
        LdMessageBox(LdRangeMessage(1, static_cast<int>(m_entries.size())).toStdString(),
                     LdMessageIcon::Exclamation);
        return;
    }
    // With entry 3 shown, a typed 7 gives step 4; a typed 0 gives step -3, which Step wraps to the
    // last entry.
    Step(*typed - (m_shown + 1));
}

void CPicEntryStepper::Step(int step)
{
    // The values are stored before the range test below, so even a step that is then ignored has
    // saved them.
    if (!m_pageTest() || !TakeShown())
        return;
    const int count = static_cast<int>(m_entries.size());
    // Counted from 1, in 64 bits so that a huge step cannot overflow. With 4 entries, step 1 from
    // the fourth gives 5 and shows the first; step -1 from the first gives 0 and shows the fourth.
    const long long next = static_cast<long long>(m_shown) + 1 + step;
    if (next < 0 || next > count + 1)
        return;
    if (next == count + 1)
        m_shown = 0;
    else if (next == 0)
        m_shown = count - 1;
    else
        m_shown = static_cast<int>(next) - 1;
    Show();
}

void CPicEntryStepper::Show()
{
    m_number->setText(QString::number(m_shown + 1));
    m_node->setText(QString::number(m_entries[m_shown].node));
    m_checksum->setText(QString::number(m_entries[m_shown].checksum));
}

void PicAddEditRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* edit, QWidget* spin)
{
    auto* label = new QLabel(caption, edit->parentWidget());
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    if (spin)
        grid->addWidget(spin, row, 2);
}

} // namespace td
