#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/FocusChain.h"

#include "core/ActiveDocumentSeam.h"
#include "ui/dialogs/EditTracking.h"
#include "ui/dialogs/LabelMnemonics.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"

#include <QApplication>
#include <QLayout>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kTestView = 8;
constexpr int32_t kIOXReferenceView = 14;
const QString kTitleMark = QStringLiteral(" *");

// The check state of the button that last got the focus in any of these dialogs.
int16_t g_checkState = 0;

} // namespace

void CDiaGeneral::suspendToolPalettes()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame || m_palettesSuspended)
        return;
    frame->SuspendToolPalettes();
    m_palettesSuspended = true;
}

void CDiaGeneral::resumeToolPalettes()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame || !m_palettesSuspended)
        return;
    frame->ResumeToolPalettes();
    m_palettesSuspended = false;
}

CDiaGeneral::CDiaGeneral(QWidget* parent)
    : QDialog(parent), m_tracking(new EditTracking(this, g_checkState, [this] {
          if (m_flags & kTrackEdits)
              SetModifiedTitleMark(this, true);
      }))
{
}

CDiaGeneral::~CDiaGeneral()
{
    // The controls may still signal changes while the window part is torn down, when this
    // dialog no longer exists to mark itself.
    delete m_tracking;
    resumeToolPalettes();
}

QWidget* CDiaGeneral::GetLastFocus() const
{
    return m_tracking->GetLastFocus();
}

QWidget* CDiaGeneral::GetPreviousFocus() const
{
    return m_tracking->GetPreviousFocus();
}

DialogItems CDiaGeneral::items()
{
    return DialogItems([this](int n, FieldBinding& record) { return DescribeItem(n, record); });
}

bool CDiaGeneral::UpdateData(bool save)
{
    return items().ExchangeControls(save) && DoDataExchange(save);
}

bool CDiaGeneral::DescribeItem(int, FieldBinding&)
{
    return false;
}

bool CDiaGeneral::FindItemByControl(const QWidget* control, FieldBinding& record)
{
    return items().FindByControl(control, record);
}

bool CDiaGeneral::FindItemByVariable(const void* variable, FieldBinding& record)
{
    return items().FindByVariable(variable, record);
}

bool CDiaGeneral::FindItemByField(const DDataField* field, FieldBinding& record)
{
    return items().FindByField(field, record);
}

bool CDiaGeneral::AreEnabledItemsValid(FieldBinding& record)
{
    return items().AreEnabledItemsValid(record);
}

void CDiaGeneral::SetupItemControls()
{
    items().SetupItemControls();
}

void CDiaGeneral::StoreChangedItems()
{
    items().StoreChangedItems();
}

void CDiaGeneral::LoadItems()
{
    items().LoadItems();
}

bool CDiaGeneral::IsDuplicate(int n, FieldBinding record)
{
    return items().IsDuplicate(n, record);
}

bool CDiaGeneral::ValidateAndStore()
{
    if (!UpdateData(true))
        return false;
    m_flags &= ~kEndAsCancel;
    if (Validate()) {
        UpdateData(true);
        resumeToolPalettes();
        StoreToProject();
        if (!(m_flags & kLeavesDocument))
            SetActiveDocModified(true);
        if (FindViewOfKind(kIOXReferenceView) || FindViewOfKind(kTestView))
            RefreshDependentViews();
        return true;
    }
    if (m_flags & kEndAsCancel)
        return false;
    QWidget* focus = QApplication::focusWidget();
    ShowValidationError();
    FocusWithSelection(focus);
    return false;
}

bool CDiaGeneral::ValidateItems(const std::function<bool(DDataField*& failing)>& checkCopy)
{
    FieldBinding record;
    if (!AreEnabledItemsValid(record)) {
        if (record.GetControl())
            record.GetControl()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    StoreChangedItems();
    DDataField* failing = nullptr;
    if (checkCopy(failing))
        return true;
    record.Clear();
    if (failing && FindItemByField(failing, record) && record.GetControl())
        record.GetControl()->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CDiaGeneral::OnInitDialog()
{
    suspendToolPalettes();
    PreInitDialog();
    const bool filled = UpdateData(false);
    SetModifiedTitleMark(this, false);
    if (parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(parentWidget()->window()->frameGeometry().center());
        move(frame.topLeft());
    }
    m_tracking->TrackControls();
    if (filled)
        OnInitItems();
    else
        resumeToolPalettes();
    SetModifiedTitleMark(this, false);
    return filled;
}

void CDiaGeneral::showEvent(QShowEvent* event)
{
    const bool opening = !m_initialised;
    if (opening) {
        m_initialised = true;
        OnInitDialog();
        BindLabelMnemonics(*this);
        // The window took its size before its set-up wrote the texts: it grows as far as its
        // layout needs to show them whole, once the groups holding them have laid them out
        // again (one level a round). It grows no further, so lists keep the widths their
        // set-up gave their columns.
        for (int level = 0; level < 4; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* layout = this->layout())
            layout->activate();
        resize(size().expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
    // The dialog opens with its first field focused, unless its set-up chose another control.
    if (opening)
        FocusFirstTabStop(this);
}

void CDiaGeneral::OnOK()
{
    if (ValidateAndStore())
        QDialog::accept();
    else if (m_flags & kEndAsCancel)
        OnCancel();
}

void CDiaGeneral::OnCancel()
{
    QDialog::reject();
    resumeToolPalettes();
}

int TitleBarWidth(const QWidget& window, const QString& title)
{
    // Window managers draw titles bold and often larger than the program's own text, beside
    // the window's icon and its buttons (a tool window has only the close button).
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 24);
    const bool tool = (window.windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
    return QFontMetrics(font).horizontalAdvance(title) * 5 / 4 + (tool ? 2 : 5) * bar;
}

void SetModifiedTitleMark(QWidget* window, uint32_t& flags, uint32_t modifiedBit, bool on)
{
    if (((flags & modifiedBit) != 0) == on)
        return;
    flags = on ? flags | modifiedBit : flags & ~modifiedBit;
    if (!window)
        return;
    QString title = window->windowTitle();
    if (title.size() >= 2 && title.endsWith(kTitleMark))
        title.chop(2);
    if (on)
        title += kTitleMark;
    window->setWindowTitle(title);
}

void SetModifiedTitleMark(CDiaGeneral* dialog, bool on)
{
    SetModifiedTitleMark(dialog, dialog->Flags(), CDiaGeneral::kModified, on);
}

} // namespace td
