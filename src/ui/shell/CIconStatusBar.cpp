/*
 * Keeps a list of panes that are addressed by command id rather than by position. SetIndicators
 * builds them, and the other pane methods look the id up through find and do nothing, or give an
 * empty value, when it is absent. Most panes are labels; the tag-server pane is a plain widget
 * whose paint event calls back into DrawItem, which picks the image from the connection state.
 */
#include "ui/shell/CIconStatusBar.h"

#include "ui/shell/ResourceBitmaps.h"
#include "ui/shell/StatusBarPanes.h"

#include <QLabel>
#include <QPainter>

namespace td {

namespace {

constexpr uint32_t kStatusImages = 27;
constexpr int kStatusImageWidth = 24;
constexpr char kOverwriteText[] = "OVR";

// The tag-server pane: its status bar draws it.
class TagServerPane : public QWidget {
public:
    // The bar is parent as well as referenced owner, so the pane cannot outlive the bar it draws
    // through.
    explicit TagServerPane(CIconStatusBar& bar) : QWidget(&bar), m_bar(bar) { setFixedWidth(kStatusImageWidth); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_bar.DrawItem(painter, rect());
    }

private:
    CIconStatusBar& m_bar;
};

} // namespace

CIconStatusBar::CIconStatusBar(QWidget* parent) : QStatusBar(parent), m_images(LoadResourceBitmap(kStatusImages))
{
    setSizeGripEnabled(true);
}

// Panes are appended in the order of ids, which is the order CommandToIndex counts in. The widgets
// are children of the bar; Pane only points to them.
void CIconStatusBar::SetIndicators(const std::vector<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        // label stays null for the tag-server pane, and the text methods and SetPaneWidth rely on
        // that to skip it.
        Pane pane{id, nullptr, nullptr};
        if (id == kTagServerPane) {
            pane.widget = new TagServerPane(*this);
            addPermanentWidget(pane.widget);
        } else {
            pane.label = new QLabel(this);
            pane.widget = pane.label;
            if (id == 0) {
                // The stretch of 1 gives this pane the spare width. As a normal widget it can be
                // covered by a temporary status message, which the permanent panes are not.
                addWidget(pane.label, 1);
            } else {
                pane.label->setFrameShape(QFrame::Panel);
                pane.label->setFrameShadow(QFrame::Sunken);
                addPermanentWidget(pane.label);
            }
            // The overwrite pane keeps the room of its "OVR" and shows it only while
            // typing overwrites.
            if (id == kOverwritePane)
                pane.label->setMinimumWidth(pane.label->fontMetrics().horizontalAdvance(kOverwriteText) +
                                            2 * pane.label->frameWidth() + 4);
        }
        m_panes.push_back(pane);
    }
}

void CIconStatusBar::SetOverwrite(bool overwrite)
{
    SetPaneText(kOverwritePane, overwrite ? kOverwriteText : QString());
}

void CIconStatusBar::SetMessagePaneWidth(int width)
{
    // Id 0 always gets a label in SetIndicators, so label needs no null check here.
    if (Pane* pane = find(0)) {
        pane->label->setFrameShape(QFrame::NoFrame);
        pane->label->setMinimumWidth(width);
    }
}

int CIconStatusBar::CommandToIndex(uint32_t id) const
{
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == id)
            return int(i);
    }
    return -1;
}

void CIconStatusBar::SetPaneText(uint32_t id, const QString& text)
{
    Pane* pane = find(id);
    if (pane && pane->label)
        pane->label->setText(text);
}

QString CIconStatusBar::GetPaneText(uint32_t id) const
{
    const Pane* pane = find(id);
    return pane && pane->label ? pane->label->text() : QString();
}

void CIconStatusBar::SetPaneWidth(uint32_t id, int width)
{
    Pane* pane = find(id);
    // width is the room for the text; the frame on both sides and 4 spare pixels are added. With a
    // frame width of 1, 40 becomes 46, and GetPaneWidth reports that outer width once it is laid
    // out.
    if (pane && pane->label)
        pane->widget->setFixedWidth(width + 2 * pane->label->frameWidth() + 4);
}

int CIconStatusBar::GetPaneWidth(uint32_t id) const
{
    const Pane* pane = find(id);
    return pane ? pane->widget->width() : 0;
}

void CIconStatusBar::SetTipText(uint32_t id, const QString& tip)
{
    if (Pane* pane = find(id))
        pane->widget->setToolTip(tip);
}

QString CIconStatusBar::GetTipText(uint32_t id) const
{
    const Pane* pane = find(id);
    return pane ? pane->widget->toolTip() : QString();
}

void CIconStatusBar::EnablePane(uint32_t id, bool enable)
{
    Pane* pane = find(id);
    // Acts only on a real change, which avoids needless repaints when the state is set repeatedly.
    if (pane && pane->widget->isEnabled() != enable) {
        pane->widget->setEnabled(enable);
        pane->widget->update();
    }
}

bool CIconStatusBar::IsPaneEnabled(uint32_t id) const
{
    const Pane* pane = find(id);
    // Also false for an unknown id, and while the whole bar is disabled, since a Qt child counts
    // as disabled with its parent.
    return pane && pane->widget->isEnabled();
}

void CIconStatusBar::DrawItem(QPainter& painter, const QRect& rect) const
{
    // Drawing nothing leaves the pane's place empty but keeps its width, so the neighbours do not
    // move.
    if (!IsPaneEnabled(kTagServerPane))
        return;
    painter.drawPixmap(rect.topLeft(), StripImage(m_images, m_connected ? 0 : 1, kStatusImageWidth));
}

// The first pane with the id wins. The pointer goes into m_panes, so it must not be kept across
// SetIndicators, which can move the elements.
const CIconStatusBar::Pane* CIconStatusBar::find(uint32_t id) const
{
    for (const Pane& pane : m_panes) {
        if (pane.id == id)
            return &pane;
    }
    return nullptr;
}

CIconStatusBar::Pane* CIconStatusBar::find(uint32_t id)
{
    // Casting const away is allowed because this overload runs only on a non-const bar.
    return const_cast<Pane*>(std::as_const(*this).find(id));
}

} // namespace td
