#include "ui/panels/CDiaLed.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "render/front/TermObject.h"
#include "render/front/TerminalPainter.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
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

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidgetItem>

namespace td {

int32_t LedDialogStartRow = 0;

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

CDiaLed::CDiaLed(DQkey* keyboard, QWidget* parent) : CDiaGeneral(parent), m_keyboard(keyboard)
{
    if (keyboard) {
        m_leds = &keyboard->GetLEDs();
        m_ledCount = static_cast<int32_t>(keyboard->numLEDs.GetValue());
    } else {
        m_leds = GetLEDContainer();
        Terminal* terminal = GetCurrentTerminal();
        if (TLed* leds = terminal ? terminal->GetLeds() : nullptr)
            m_ledCount = leds->GetLedCount();
    }
    buildControls();
}

CDiaLed::~CDiaLed()
{
    // The list signals selection changes while the window part tears it down, when this
    // dialog no longer exists to take them.
    if (m_list)
        m_list->disconnect(this);
}

void CDiaLed::buildControls()
{
    // Fixed places that the resize manager moves and grows with the window.
    m_label = PanelItem(new QLabel(ledLabel(1), this), kLabel);
    m_address = PanelItem(new CIOEdit(this), kAddress);
    m_browse = PanelItem(new CIOButton(this), kBrowse);
    m_name = PanelItem(new QLineEdit(this), kName);
    m_name->setReadOnly(true);
    m_list = PanelItem(new CJQListCtrl(this), kList);
    m_list->setRootIsDecorated(false);
    m_list->header()->setStretchLastSection(false);
    m_update = PanelItem(new QPushButton("&Update", this), kUpdate);
    m_clear = PanelItem(new QPushButton("&Clear", this), kClear);
    m_textStrip = PanelItem(new QPushButton("&Text strip...", this), kTextStrip);
    auto* exit = PanelItem(new QPushButton("&Exit", this), kExit);
    m_label->setBuddy(m_address);

    m_label->setGeometry(8, 10, 34, kRowHeight);
    m_address->setGeometry(44, 10, 100, kRowHeight);
    m_browse->setGeometry(148, 10, 30, kRowHeight);
    m_name->setGeometry(182, 10, 90, kRowHeight);
    m_list->setGeometry(8, 44, 264, 200);
    m_update->setGeometry(kButtonLeft, 10, kButtonWidth, kRowHeight);
    m_clear->setGeometry(kButtonLeft, 40, kButtonWidth, kRowHeight);
    m_textStrip->setGeometry(kButtonLeft, 70, kButtonWidth, kRowHeight);
    exit->setGeometry(kButtonLeft, 220, kButtonWidth, kRowHeight);
    resize(kButtonLeft + kButtonWidth + 8, 252);
    setSizeGripEnabled(true);
    setWindowTitle(QString());

    connect(m_update, &QPushButton::clicked, this, &CDiaLed::onUpdate);
    connect(m_clear, &QPushButton::clicked, this, &CDiaLed::onClear);
    connect(m_textStrip, &QPushButton::clicked, this, &CDiaLed::onTextStrip);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !ConfirmDiscardChanges(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CDiaLed::onSelectionChanged);
}

void CDiaLed::SetupResizeLayout()
{
    m_resize = std::make_unique<UIRubberBandDlgMgr>(this, rect());
    for (const int32_t button : {kUpdate, kClear, kTextStrip, kExit})
        m_resize->AddControl(button, 1, 0, 0, 0);
    m_resize->AddControl(kList, 0, 1, 0, 1);
    m_resize->AddControl(kName, 0, 1, 0, 0);
}

void CDiaLed::resizeEvent(QResizeEvent* event)
{
    if (m_resize)
        m_resize->OnSize(event->size().width(), event->size().height());
    CDiaGeneral::resizeEvent(event);
}

bool CDiaLed::ConfirmDiscardChanges()
{
    return ConfirmDiscardTypedChanges(*this);
}

void CDiaLed::FillList(int32_t first, int32_t last)
{
    ListSelection selection(*m_list);
    for (int32_t n = first; n <= last; ++n) {
        DLED led;
        m_leds->GetLEDCopy(n, led);
        setRow(n - 1, led);
    }
    selection.Restore();
}

void CDiaLed::setRow(int row, DLED& led)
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
    item->setData(0, Qt::UserRole, ledNo);
}

int32_t CDiaLed::ledNoOfRow(int row) const
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toInt() : 1;
}

int CDiaLed::GetSelectedRow() const
{
    return m_list->GetSingleSelection();
}

void CDiaLed::showLabel(int32_t ledNo)
{
    m_label->setText(ledLabel(ledNo));
}

void CDiaLed::OnInitItems()
{
    SetupResizeLayout();
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({FromAnsi(LoadResString(590)), FromAnsi(LoadResString(589)),
                             FromAnsi(LoadResString(578))});
    const int widths[] = {50, 100, 100};
    for (int column = 0; column < 3; ++column)
        m_list->setColumnWidth(column, widths[column]);
    for (int32_t n = 1; n <= m_ledCount; ++n)
        m_list->addTopLevelItem(new QTreeWidgetItem);
    FillList(1, m_ledCount);
    if (m_list->SelectSingle(LedDialogStartRow) >= 0) {
        if (QTreeWidgetItem* item = m_list->topLevelItem(LedDialogStartRow))
            m_list->scrollToItem(item);
    }
    LedDialogStartRow = 0;
    showLabel(ledNoOfRow(0));
    m_io.Init(m_label, m_address, m_browse, nullptr, nullptr, m_name, &m_edited.io);
    SetModifiedTitleMark(this, false);
    onSelectionChanged();
    m_address->setFocus(Qt::OtherFocusReason);
    m_update->setDefault(true);
}

void CDiaLed::onSelectionChanged()
{
    const int row = GetSelectedRow();
    if (row < 0) {
        m_textStrip->setEnabled(false);
        return;
    }
    if (ConfirmDiscardChanges()) {
        const int32_t ledNo = ledNoOfRow(row);
        showLabel(ledNo);
        m_leds->GetLEDCopy(ledNo, m_edited);
        m_io.UpdateData(false);
        // The strip beside the LED on the front being edited: the keyboard's own front
        // when a keyboard's LEDs are edited.
        TerminalPainter* painter = GetFrontPainter(m_keyboard);
        m_textStrip->setEnabled(painter && painter->FindTextStripOfLed(ledNo));
        SetModifiedTitleMark(this, false);
    }
    m_update->setDefault(true);
}

bool CDiaLed::Validate()
{
    return m_io.CheckAddress(true);
}

void CDiaLed::StoreToProject()
{
    m_io.UpdateData(true);
}

void CDiaLed::finishChange(int row)
{
    SelectNextRow(*m_list, row);
    SetModifiedTitleMark(this, false);
    onSelectionChanged();
    m_address->setFocus(Qt::OtherFocusReason);
    m_address->selectAll();
    SetActiveDocModified(true);
    m_update->setDefault(true);
}

void CDiaLed::onUpdate()
{
    const int row = GetSelectedRow();
    if (row < 0 || !ValidateAndStore())
        return;
    const int32_t ledNo = ledNoOfRow(row);
    m_leds->StoreLED(ledNo, m_edited);
    if (DLED* stored = m_leds->FindLED(ledNo); stored && FindViewOfKind(kViewIOXReference))
        UpdateAllViewsOfActiveDoc(nullptr, kHintIntoViews, stored);
    setRow(row, m_edited);
    finishChange(row);
}

void CDiaLed::onClear()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    if (GetUserPrompt().Ask(LoadResString(10063), LoadResString(11010), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    const int32_t ledNo = ledNoOfRow(row);
    if (DLED* stored = m_leds->FindLED(ledNo);
        stored && (FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest)))
        UpdateAllViewsOfActiveDoc(nullptr, kHintRemovedFromViews, stored);
    m_leds->DeleteLED(ledNo);
    DLED cleared(ledNo);
    setRow(row, cleared);
    finishChange(row);
}

void CDiaLed::onTextStrip()
{
    const int row = GetSelectedRow();
    TerminalPainter* painter = row < 0 ? nullptr : GetFrontPainter(m_keyboard);
    const TermObject* strip = painter ? painter->FindTextStripOfLed(ledNoOfRow(row)) : nullptr;
    if (!strip)
        return;
    CDiaTextStrip dialog(strip->number, m_keyboard, this);
    if (dialog.exec() == QDialog::Accepted)
        UpdateAllViewsOfActiveDoc(nullptr, kHintFront, nullptr);
}

} // namespace td
