/*
 * Builds the page's style buttons with their pictures and its check boxes, and carries their
 * states to and from the public fields. The pictures are painted at run time by styleIcon instead
 * of being loaded. CreateControls has to run first, since DoDataExchange uses the control pointers
 * it sets.
 */
#include "ui/diagram/CPtyPgBlockDiagramReference.h"

#include "widgets/DialogItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kReferencePageCaption = 21218;
constexpr int kIconSize = 32;

// The pictures of the two styles: two boxes joined by a route of two right angles, or by
// one straight line.
QPixmap styleIcon(bool straight)
{
    // A new pixmap has undefined contents, so it is filled before anything is painted on it.
    QPixmap picture(kIconSize, kIconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // With the one-pixel outline the boxes cover 1 to 13 by 1 to 8 and 18 to 30 by 23 to 30, which
    // stays inside the 32-pixel picture.
    painter.drawRect(1, 1, 12, 7);
    painter.drawRect(18, 23, 12, 7);
    if (straight) {
        painter.drawLine(13, 8, 18, 23);
    } else {
        // From the bottom middle of the upper box (1 + 6 = 7) down to half height, across to the
        // middle of the lower box (18 + 6 = 24), and down to its top edge at 23.
        painter.drawLine(7, 8, 7, 15);
        painter.drawLine(7, 15, 24, 15);
        painter.drawLine(24, 15, 24, 23);
    }
    return picture;
}

} // namespace

CPtyPgBlockDiagramReference::CPtyPgBlockDiagramReference() : CPropertyPageGeneral(kReferencePageCaption) {}

void CPtyPgBlockDiagramReference::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* style = new QGroupBox("Style", this);
    auto* styleGrid = new QGridLayout(style);
    auto* orthogonalIcon = DialogItem(new QLabel(style), kOrthogonalIcon);
    orthogonalIcon->setPixmap(styleIcon(false));
    auto* straightIcon = DialogItem(new QLabel(style), kStraightIcon);
    straightIcon->setPixmap(styleIcon(true));
    m_orthogonal = DialogItem(new QRadioButton("&Orthogonal", style), kOrthogonal);
    m_straight = DialogItem(new QRadioButton("&Straight", style), kStraight);
    auto* group = new QButtonGroup(this);
    // The ids 0 and 1 are the values that drawStraight takes.
    group->addButton(m_orthogonal, 0);
    group->addButton(m_straight, 1);
    styleGrid->addWidget(orthogonalIcon, 0, 0);
    styleGrid->addWidget(m_orthogonal, 0, 1);
    styleGrid->addWidget(straightIcon, 1, 0);
    styleGrid->addWidget(m_straight, 1, 1);
    layout->addWidget(style);
    m_3DLook = DialogItem(new QCheckBox("3D effects", this), k3DLook);
    layout->addWidget(m_3DLook);
    auto* shown = new QGroupBox("Show references from blocks to:", this);
    auto* shownLayout = new QVBoxLayout(shown);
    m_toLower = DialogItem(new QCheckBox("Lower level", shown), kToLower);
    m_toSame = DialogItem(new QCheckBox("Same level", shown), kToSame);
    m_toHigher = DialogItem(new QCheckBox("Higher level", shown), kToHigher);
    for (QCheckBox* box : {m_toLower, m_toSame, m_toHigher})
        shownLayout->addWidget(box);
    layout->addWidget(shown);
    layout->addStretch(1);
}

// Any nonzero drawStraight checks the straight button, and saving brings it back to 0 or 1: a
// loaded 5 is stored as 1.
bool CPtyPgBlockDiagramReference::DoDataExchange(bool save)
{
    if (save) {
        drawStraight = m_straight->isChecked() ? 1 : 0;
        ref3DLook = m_3DLook->isChecked();
        toLower = m_toLower->isChecked();
        toSame = m_toSame->isChecked();
        toHigher = m_toHigher->isChecked();
    } else {
        (drawStraight ? m_straight : m_orthogonal)->setChecked(true);
        m_3DLook->setChecked(ref3DLook);
        m_toLower->setChecked(toLower);
        m_toSame->setChecked(toSame);
        m_toHigher->setChecked(toHigher);
    }
    return true;
}

} // namespace td
