/*
 * Runs the dialog that asks for new rows or columns, their direction and their count. The
 * constructor leaves the direction buttons and the count's label without text; showRows and
 * showColumns write it, first from OnInitItems and then on each click on a kind. DoDataExchange
 * moves the answers into the members that the getters return.
 */
#include "ui/graphic/CDiaCreateSeries.h"

#include "platform/StringTable.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kNewRows = 693;
constexpr uint32_t kUp = 694;
constexpr uint32_t kDown = 695;
constexpr uint32_t kNewColumns = 696;
constexpr uint32_t kRight = 697;
constexpr uint32_t kLeft = 698;

QString text(uint32_t id)
{
    return FromAnsi(LoadResString(id));
}

} // namespace

CDiaCreateSeries::CDiaCreateSeries(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("Create series");
    auto* layout = new QVBoxLayout(this);
    m_kinds = {DialogItem(new QRadioButton("Rows"), kRows), DialogItem(new QRadioButton("Columns"), kColumns)};
    auto* kinds = DialogItem(new QGroupBox("Create series of"), kSeriesGroup);
    auto* kindRow = new QHBoxLayout(kinds);
    // The layout makes the buttons children of their group box. Radio buttons exclude each other
    // only among siblings, so the two boxes keep a click on a kind from clearing the direction.
    for (QRadioButton* radio : m_kinds)
        kindRow->addWidget(radio);
    layout->addWidget(kinds);
    m_directions = {DialogItem(new QRadioButton, kFirstDirection), DialogItem(new QRadioButton, kSecondDirection)};
    auto* directions = DialogItem(new QGroupBox("Direction"), kDirectionGroup);
    auto* directionRow = new QHBoxLayout(directions);
    for (QRadioButton* radio : m_directions)
        directionRow->addWidget(radio);
    layout->addWidget(directions);
    auto* countRow = new QHBoxLayout;
    m_countLabel = DialogItem(new QLabel, kCountLabel);
    m_countEdit = DialogItem(new QLineEdit, kCount);
    countRow->addWidget(m_countLabel);
    countRow->addWidget(m_countEdit);
    layout->addLayout(countRow);
    AddOkCancel(*this, *layout);

    // clicked, unlike toggled, is not emitted by setChecked(), so these run for the user's clicks.
    connect(m_kinds[0], &QRadioButton::clicked, this, &CDiaCreateSeries::showRows);
    connect(m_kinds[1], &QRadioButton::clicked, this, &CDiaCreateSeries::showColumns);
}

void CDiaCreateSeries::showRows()
{
    // Needed for the call from OnInitItems, where no click has checked the button. showColumns
    // runs only from a click, which has done so already.
    CheckRadio(m_kinds, 0);
    m_directions[0]->setText(text(kDown));
    m_directions[1]->setText(text(kUp));
    m_countLabel->setText(text(kNewRows));
}

void CDiaCreateSeries::showColumns()
{
    // The texts change but the checked button stays: with the second direction chosen, Up turns
    // into Left and GetDirection still answers 1.
    m_directions[0]->setText(text(kRight));
    m_directions[1]->setText(text(kLeft));
    m_countLabel->setText(text(kNewColumns));
}

void CDiaCreateSeries::OnInitItems()
{
    showRows();
    CheckRadio(m_directions, 0);
    m_countEdit->setFocus(Qt::OtherFocusReason);
}

bool CDiaCreateSeries::DoDataExchange(bool save)
{
    if (save) {
        // Mode and direction go one way, from the buttons to the members; OnInitItems sets the
        // buttons at the start. They are stored even when the count is then refused.
        m_mode = CheckedRadio(m_kinds);
        m_direction = CheckedRadio(m_directions);
    }
    return ExchangeNumber(m_countEdit, m_count, save);
}

} // namespace td
