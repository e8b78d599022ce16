/*
 * Edits the signals of a terminal's or keyboard's LEDs in a list with one row per LED. Selecting a
 * row copies its LED into m_edited, which m_io ties to the address controls; the container changes
 * when Update stores that copy or Clear deletes the LED. Both then refresh the row, move on
 * through finishChange and mark the document modified. The host is asked before edits are dropped
 * and before a row is stored. Init has to run after construction, since it creates the columns and
 * rows and connects m_io.
 */
#include "ui/panels/LedEditor.h"

#include "core/ActiveDocumentSeam.h"
#include "objects/lists/DLEDContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/panels/CDiaTextStrip.h"
#include "ui/panels/FrontPainters.h"
#include "ui/panels/ListDialogSteps.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidgetItem>

namespace td {

namespace {

constexpr int32_t kHintRemovedFromViews = 18;
constexpr int32_t kHintIntoViews = 19;
constexpr int32_t kHintFront = 22;
constexpr int kButtonLeft = 280;
constexpr int kButtonWidth = 76;
constexpr int kRowHeight = 24;

QString ledLabel(int32_t ledNo)
{
    return QString("&L%1\t").arg(ledNo);
}

} // namespace

// A null container forces the count to 0. The list then has no rows, which keeps the loops and row
// handlers from using m_leds.
LedEditor::LedEditor(RowEditorHost& host, DLEDContainer* leds, int32_t ledCount, DQkey* keyboard, QWidget* parent)
    : QWidget(parent), m_host(host), m_leds(leds), m_ledCount(leds ? ledCount : 0), m_keyboard(keyboard)
{
    buildControls();
}

LedEditor::~LedEditor()
{
    // The list signals selection changes while the window part tears it down, when this
    // editor no longer exists to take them.
    if (m_list)
        m_list->disconnect(this);
}

QSize LedEditor::FormSize()
{
    // The width is 280 + 76 + 8 = 364. The height of 252 leaves 8 below the list and the Exit
    // button, which both end at 244.
    return {kButtonLeft + kButtonWidth + 8, 252};
}

void LedEditor::buildControls()
{
    // Fixed places that the resize manager moves and grows with the editor.
    m_label = PanelItem(new QLabel(ledLabel(1), this), kLabel);
    m_address = PanelItem(new CIOEdit(this), kAddress);
    m_browse = PanelItem(new CIOButton(this), kBrowse);
    m_name = PanelItem(new QLineEdit(this), kName);
    m_name->setReadOnly(true);
    m_list = PanelItem(new CJQListCtrl(this), kList);
    m_list->setRootIsDecorated(false);
    m_update = PanelItem(new QPushButton("&Update", this), kUpdate);
    m_clear = PanelItem(new QPushButton("&Clear", this), kClear);
    m_textStrip = PanelItem(new QPushButton("&Text strip...", this), kTextStrip);
    auto* exit = PanelItem(new QPushButton("&Exit", this), kExit);
    // The "&L" in the label gives a shortcut that moves the focus to the address, its buddy.
    m_label->setBuddy(m_address);

    m_label->setGeometry(8, 10, 34, kRowHeight);
    IOAddressEntry::PlaceRow(*m_address, *m_browse, *m_name, QRect(44, 10, 100, kRowHeight), 272);
    m_list->setGeometry(8, 44, 264, 200);
    m_update->setGeometry(kButtonLeft, 10, kButtonWidth, kRowHeight);
    m_clear->setGeometry(kButtonLeft, 40, kButtonWidth, kRowHeight);
    m_textStrip->setGeometry(kButtonLeft, 70, kButtonWidth, kRowHeight);
    exit->setGeometry(kButtonLeft, 220, kButtonWidth, kRowHeight);
    setMinimumSize(FormSize());
    resize(FormSize());

    // Takes the form's rectangle, so it comes after resize(). resizeEvent uses m_resize untested;
    // that works because Qt holds back the resize event of a hidden widget until it is shown.
    m_resize = std::make_unique<UIRubberBandDlgMgr>(this, rect());
    for (QWidget* button : {static_cast<QWidget*>(m_update), static_cast<QWidget*>(m_clear),
                            static_cast<QWidget*>(m_textStrip), static_cast<QWidget*>(exit)})
        m_resize->AddControl(button, 1, 0, 0, 0);
    m_resize->AddControl(m_list, 0, 1, 0, 1);
    m_resize->AddControl(m_name, 0, 1, 0, 0);

    connect(m_update, &QPushButton::clicked, this, &LedEditor::onUpdate);
    connect(m_clear, &QPushButton::clicked, this, &LedEditor::onClear);
    connect(m_textStrip, &QPushButton::clicked, this, &LedEditor::onTextStrip);
    connect(exit, &QPushButton::clicked, this, &LedEditor::exitClicked);
    // Asked before the selection moves, so the user can stay on a row whose edits would be lost.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !m_host.ConfirmDiscardOfRow(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &LedEditor::OnSelectionChanged);
}

void LedEditor::resizeEvent(QResizeEvent* event)
{
    m_resize->OnSize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

// LED n belongs to row n - 1. The rows must already exist, because setRow passes over a missing
// one. An empty range, such as 1 to 0, fills nothing.
void LedEditor::FillList(int32_t first, int32_t last)
{
    ListSelection selection(*m_list);
    for (int32_t n = first; n <= last; ++n) {
        DLED led;
        m_leds->GetLEDCopy(n, led);
        setRow(n - 1, led);
    }
    selection.Restore();
}

void LedEditor::Rebuild(int32_t ledCount, bool keepSelection)
{
    m_ledCount = m_leds ? ledCount : 0;
    // Read before clear(), which removes the items and the selection with them.
    const int row = m_list->GetSingleSelection();
    m_list->clear();
    for (int32_t n = 1; n <= m_ledCount; ++n)
        m_list->addTopLevelItem(new QTreeWidgetItem);
    FillList(1, m_ledCount);
    if (keepSelection) {
        m_list->SelectSingle(row);
        OnSelectionChanged();
    } else {
        m_textStrip->setEnabled(false);
    }
}

// An empty LED leaves address and name blank but still shows its number, so the LED passed in must
// carry one.
void LedEditor::setRow(int row, DLED& led)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (!item)
        return;
    QString address, name;
    if (!led.IsEmpty()) {
        std::string base, signalName;
        led.io.SplitIO(base, nullptr, nullptr, &signalName);
        address = FromAnsi(OemToAnsi(led.io.FormatDisplayText(false)));
        name = FromAnsi(OemToAnsi(signalName));
    }
    const int32_t ledNo = static_cast<int32_t>(led.no.GetValue());
    item->setText(0, QString("L%1").arg(ledNo));
    item->setText(1, address);
    item->setText(2, name);
    // ledNoOfRow reads the LED number back from here, not from the displayed text.
    item->setData(0, Qt::UserRole, ledNo);
}

// A missing row gives 1, so Init can label the address "L1" even when the list is empty. Callers
// that need a real row must check it first.
int32_t LedEditor::ledNoOfRow(int row) const
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toInt() : 1;
}

// The row is checked first because ledNoOfRow answers 1 for a missing row, which would wrongly
// deliver LED 1.
DLED* LedEditor::StoredLedOfRow(int row)
{
    return row < 0 || row >= m_list->topLevelItemCount() ? nullptr : m_leds->FindLED(ledNoOfRow(row));
}

int LedEditor::GetSelectedRow() const
{
    return m_list->GetSingleSelection();
}

void LedEditor::showLabel(int32_t ledNo)
{
    m_label->setText(ledLabel(ledNo));
}

void LedEditor::Init(int startRow)
{
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({FromAnsi(LoadResString(590)), FromAnsi(LoadResString(589)),
                             FromAnsi(LoadResString(578))});
    const int widths[] = {50, 100, 100};
    for (int column = 0; column < 3; ++column)
        m_list->setColumnWidth(column, widths[column]);
    for (int32_t n = 1; n <= m_ledCount; ++n)
        m_list->addTopLevelItem(new QTreeWidgetItem);
    FillList(1, m_ledCount);
    if (m_list->SelectSingle(startRow) >= 0) {
        if (QTreeWidgetItem* item = m_list->topLevelItem(startRow))
            m_list->scrollToItem(item);
    }
    showLabel(ledNoOfRow(0));
    // Ties the controls to m_edited.io. This has to precede OnSelectionChanged, which shows the
    // selected LED through m_io.
    m_io.Init(m_label, m_address, m_browse, nullptr, nullptr, m_name, &m_edited.io);
    // Without LEDs there is nothing to edit.
    for (QWidget* control : {static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_browse),
                             static_cast<QWidget*>(m_update), static_cast<QWidget*>(m_clear)})
        control->setEnabled(control->isEnabled() && m_ledCount > 0);
    m_host.MarkRowModified(false);
    OnSelectionChanged();
    m_address->setFocus(Qt::OtherFocusReason);
    m_update->setDefault(true);
}

// Loads the selected LED into the working copy and from there into the controls. If the host does
// not confirm, the label and m_edited stay as they were.
void LedEditor::OnSelectionChanged()
{
    const int row = GetSelectedRow();
    if (row < 0) {
        m_textStrip->setEnabled(false);
        return;
    }
    if (m_host.ConfirmDiscardOfRow()) {
        const int32_t ledNo = ledNoOfRow(row);
        showLabel(ledNo);
        m_leds->GetLEDCopy(ledNo, m_edited);
        m_io.UpdateData(false);
        // The strip beside the LED on the front being edited: the keyboard's own front
        // when a keyboard's LEDs are edited.
        TerminalPainter* painter = GetFrontPainter(m_keyboard);
        m_textStrip->setEnabled(painter && painter->FindTextStripOfLed(ledNo));
        // Cleared after the controls are filled, so that filling them does not leave the row
        // marked as modified.
        m_host.MarkRowModified(false);
    }
    m_update->setDefault(true);
}

// Checks the address entry first, then the kind of signal. The second check moves the typed text
// into m_edited even if it fails, but the stored LED is not touched.
bool LedEditor::ValidateLed()
{
    if (!m_io.CheckAddress(true))
        return false;
    // The model's own LEDs take signals of one kind only (word or bit): a signal of the other
    // kind is refused here, where it is typed, not first by the project test. An expansion
    // keyboard's LEDs follow the keyboard's rule.
    if (m_keyboard)
        return true;
    // Must come before GetText, which would otherwise read the signal from before the typing.
    m_io.UpdateData(true);
    std::string signal;
    m_edited.io.GetText(signal);
    return m_edited.io.IsValidText(signal);
}

void LedEditor::StoreSignal()
{
    m_io.UpdateData(true);
}

// Shared end of Update and Clear. The modified mark is cleared before OnSelectionChanged, which
// asks the host about discarding edits. The direct call reloads the LED even if the selection has
// not moved.
void LedEditor::finishChange(int row)
{
    SelectNextRow(*m_list, row);
    m_host.MarkRowModified(false);
    OnSelectionChanged();
    m_address->setFocus(Qt::OtherFocusReason);
    m_address->selectAll();
    SetActiveDocModified(true);
    m_update->setDefault(true);
}

void LedEditor::onUpdate()
{
    const int row = GetSelectedRow();
    // m_edited has to hold the typed signal before StoreLED below; ValidateLed and StoreSignal are
    // the methods that transfer it.
    if (row < 0 || !m_host.CheckAndStoreRow())
        return;
    const int32_t ledNo = ledNoOfRow(row);
    m_leds->StoreLED(ledNo, m_edited);
    // Looked up after storing, so the views receive the LED as the container now holds it. The
    // hint is sent just when a cross-reference view is open.
    if (DLED* stored = m_leds->FindLED(ledNo); stored && FindViewOfKind(kViewIOXReference))
        UpdateAllViewsOfActiveDoc(m_host.HintSender(), kHintIntoViews, stored);
    setRow(row, m_edited);
    finishChange(row);
}

void LedEditor::onClear()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    // "No" is passed as the preset answer, and any answer but "Yes" leaves the LED alone.
    if (GetUserPrompt().Ask(LoadResString(10063), LoadResString(11010), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    const int32_t ledNo = ledNoOfRow(row);
    // The views are told before DeleteLED because the hint carries a pointer to the stored LED,
    // which must still exist while they handle it.
    if (DLED* stored = m_leds->FindLED(ledNo);
        stored && (FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest)))
        UpdateAllViewsOfActiveDoc(m_host.HintSender(), kHintRemovedFromViews, stored);
    m_leds->DeleteLED(ledNo);
    // A fresh LED with just the number blanks the row but keeps its label: clearing L5 leaves row
    // 4 showing "L5".
    DLED cleared(ledNo);
    setRow(row, cleared);
    finishChange(row);
}

void LedEditor::onTextStrip()
{
    const int row = GetSelectedRow();
    TerminalPainter* painter = row < 0 ? nullptr : GetFrontPainter(m_keyboard);
    // The painter and strip are looked up again at the click; without a row, a painter or a strip,
    // nothing opens.
    const TermObject* strip = painter ? painter->FindTextStripOfLed(ledNoOfRow(row)) : nullptr;
    if (!strip)
        return;
    CDiaTextStrip dialog(strip->number, m_keyboard, this);
    // The front is refreshed only after the dialog is accepted; cancelling sends no hint.
    if (dialog.exec() == QDialog::Accepted)
        UpdateAllViewsOfActiveDoc(m_host.HintSender(), kHintFront, nullptr);
}

} // namespace td
