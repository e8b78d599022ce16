/*
 * Shows a colour on a push button and lets a dialog change it. The button owns the colour and the
 * swatch holds a pointer to it, so a change needs no more than refreshSwatch. ChooseColor and
 * PickColor both run CDiaColor and take its result through SetColor, but report it differently:
 * the first marks the surrounding owner and can send a command, the second can set a dialog's
 * title mark and returns whether OK was chosen.
 */
#include "ui/controls/CColorSelectButton.h"

#include "ui/controls/CBubble.h"
#include "ui/controls/CColorSelect.h"
#include "ui/controls/CDiaColor.h"
#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

#include <QCursor>
#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace td {

namespace {

// How far short of the button's right edge a padded caption may end.
constexpr int kCaptionGap = 15;

// Marks the nearest dialog, property page or form view around the widget modified.
void markOwnerModified(QWidget* widget)
{
    // The walk starts at the parent and stops at the first match, so just the innermost owner is
    // marked.
    for (QWidget* owner = widget->parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* dialog = dynamic_cast<CDiaGeneral*>(owner)) {
            SetModifiedTitleMark(dialog, true);
            return;
        }
        if (auto* page = dynamic_cast<CPropertyPageGeneral*>(owner)) {
            MarkPageModified(*page, true);
            return;
        }
        if (auto* view = dynamic_cast<CFormViewGeneral*>(owner)) {
            view->SetModified(true);
            return;
        }
    }
}

CDiaGeneral* ownerDialog(QWidget* widget)
{
    for (QWidget* owner = widget->parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* dialog = dynamic_cast<CDiaGeneral*>(owner))
            return dialog;
    }
    return nullptr;
}

} // namespace

CColorField::CColorField(QWidget* parent) : QWidget(parent)
{
    // Clicks on the swatch are clicks on the button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CColorField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a display the colour is invalid and the black frame alone is drawn.
    const QColor colour = m_color ? DisplayColor(m_color->GetValue()) : QColor();
    if (colour.isValid())
        painter.fillRect(rect(), colour);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CColorSelectButton::CColorSelectButton(QWidget* parent)
    : QPushButton(parent), m_swatch(new CColorField(this)), m_tip(new CBubble)
{
    m_swatch->SetColor(&m_color);
    connect(this, &QPushButton::clicked, this, [this] { onClicked(); });
    refreshSwatch();
}

CColorSelectButton::~CColorSelectButton()
{
    // The swatch goes with the button as its child; the tip has no parent and is deleted here.
    delete m_tip;
}

void CColorSelectButton::SetColor(const DFColor& color)
{
    if (color.GetValue() == m_color.GetValue())
        return;
    m_color.SetValue(color.GetValue());
    refreshSwatch();
}

void CColorSelectButton::refreshSwatch()
{
    // Visibility depends on both the enabled state and the colour, which is why changeEvent and
    // SetColor each lead here.
    m_swatch->setVisible(isEnabled() && m_color.GetValue() != kNoColor);
    m_swatch->update();
    update();
}

void CColorSelectButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // A square at the right end beside a caption, the whole face without one; 5 pixels in.
    const QRect face = rect();
    // A captioned button of 100 x 24 has its right edge at 99, so the swatch starts at 99 - 24 + 5
    // = 80 and covers 80 to 94 across and 5 to 18 down.
    const int left = text().isEmpty() ? face.left() + 5 : face.right() - face.height() + 5;
    m_swatch->setGeometry(QRect(QPoint(left, face.top() + 5), QPoint(face.right() - 5, face.bottom() - 5)));
}

void CColorSelectButton::paintEvent(QPaintEvent*)
{
    // A caption is padded with blanks to reach the swatch's edge: centred as a whole, its
    // text stands left of the swatch.
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!option.text.isEmpty()) {
        // The blanks go into the style option, not into the button's own text. At a width of 100
        // the loop stops once the caption measures at least 99 - 15 = 84 pixels.
        const int reach = rect().right() - kCaptionGap;
        while (option.fontMetrics.horizontalAdvance(option.text) < reach)
            option.text += u' ';
    }
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

void CColorSelectButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshSwatch();
}

void CColorSelectButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    const QPoint at = event->globalPosition().toPoint();
    m_tip->SetOwner(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    m_tip->Show(at.x(), at.y() + 16, PaletteIndexText(m_color.GetValue()), 0);
}

void CColorSelectButton::leaveEvent(QEvent* event)
{
    m_tip->Hide();
    QPushButton::leaveEvent(event);
}

void CColorSelectButton::ChooseColor()
{
    m_tip->Hide();
    CDiaColor dialog(m_color, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new colour is in place before the owner is marked and the command runs, so a handler
    // that asks the button gets it.
    SetColor(dialog.GetColor());
    if (!dialog.IsModified())
        return;
    markOwnerModified(this);
    if (m_commandId != 0 && GetMainFrame())
        GetMainFrame()->OnCommand(m_commandId);
}

bool CColorSelectButton::PickColor()
{
    m_tip->Hide();
    CDiaColor dialog(m_color, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetColor(dialog.GetColor());
    if (m_notifyParent) {
        // OK without a change passes false to the title mark, while the method still returns true.
        if (CDiaGeneral* owner = ownerDialog(this))
            SetModifiedTitleMark(owner, dialog.IsModified());
    }
    return true;
}

void CColorSchemeSelectButton::ChooseColor()
{
    // The base method does not tell whether the dialog was cancelled, so the owner is called in
    // either case.
    CColorSelectButton::ChooseColor();
    if (m_owner)
        m_owner->StoreEditedColor();
}

void DDX_ColorSelect(bool save, CColorSelectButton& button, DFColor& member)
{
    if (save)
        member.SetValue(button.GetColor().GetValue());
    else
        button.SetColor(member);
}

} // namespace td
