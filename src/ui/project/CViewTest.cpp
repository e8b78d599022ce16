/*
 * Lists the messages of a project test in one wrapping column and opens the object behind a
 * selected message for editing. The view installs itself as the project's test view after its
 * initial update and withdraws when it closes. Each row keeps a bare object address together with
 * the type id taken when the row was added, and owns neither. Since objects can disappear while
 * their rows remain, update hints prune the list, and an edit first looks the object up in the
 * project again.
 */
#include "ui/project/CViewTest.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "project/ProjectObjectWalk.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <exception>

namespace td {

namespace {

constexpr uint32_t kTestTitle = 14353;
constexpr uint32_t kColumnTitle = 577;
constexpr uint32_t kObjectNotFound = 560;
const QSize kTestFormSize(420, 260);

// The item data of a row: the object and the type id it had when the row was added.
constexpr int kTestObjectRole = Qt::UserRole;
// Kept beside the address so that a later lookup needs nothing from the object itself, which may
// be gone by then.
constexpr int kTypeIdRole = Qt::UserRole + 1;

// The hints after which rows may have lost their object, and those that name a removed one.
bool mayHaveRemovedObjects(int32_t hint)
{
    return hint == 1 || hint == 2 || hint == 4 || hint == 10 || hint == 14 || hint == 16;
}

bool namesRemovedObject(int32_t hint)
{
    return hint == 18 || hint == 24;
}

} // namespace

CViewTest::CViewTest() : CFormViewGeneral(kTemplate, kTestFormSize)
{
    m_list = DialogItem(new CJQListCtrl(GetForm()), kIdList);
    m_list->setGeometry(7, 7, 320, 246);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({FromAnsi(LoadResString(kColumnTitle))});
    m_list->header()->resizeSection(0, m_list->width() - 20);
    // A message wider than its column wraps onto further lines of its row instead of being
    // cut short, so that it is read whole in the list.
    m_list->setUniformRowHeights(false);
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    // A column the user makes narrower wraps its messages onto more lines, so the rows grow.
    connect(m_list->header(), &QHeaderView::sectionResized, this, [this] {
        for (int row = 0; row < m_list->CountItems(); ++row)
            fitRowHeight(*m_list->topLevelItem(row));
    });
    m_edit = DialogItem(new QPushButton(tr("Edit..."), GetForm()), kIdEdit);
    m_edit->setGeometry(335, 7, 78, 23);
    m_exit = DialogItem(new QPushButton(tr("E&xit"), GetForm()), kIdExit);
    m_exit->setGeometry(335, 230, 78, 23);
    connect(m_edit, &QPushButton::clicked, this, &CViewTest::OnEdit);
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CViewTest::updateEditButton);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    // Needs both the list and the button to exist; with no rows yet, Edit starts disabled.
    updateEditButton();
}

CViewTest::~CViewTest()
{
    // Also covers a view deleted without OnDestroy; after OnDestroy a second call changes nothing.
    uninstall();
}

void CViewTest::Register()
{
    RegisterViewFactory(kViewTest, [](CKDWinDoc&) -> QWidget* { return new CViewTest; });
}

std::string CViewTest::GetViewTitle() const
{
    return LoadResString(kTestTitle);
}

void CViewTest::AfterInitialUpdate()
{
    SetProjectTestView(this);
}

void CViewTest::SetupResizeLayout()
{
    GetResizeManager().AddControl(m_exit, 1, 0, 1, 0);
    GetResizeManager().AddControl(m_edit, 1, 0, 0, 0);
    GetResizeManager().AddControl(m_list, 0, 1, 0, 1);
}

// Setting a test view hands back the previous one, so the slot is emptied first and refilled if it
// held another view. With view B installed, closing view A takes B out and puts it straight back.
void CViewTest::uninstall()
{
    ProjectTestView* installed = SetProjectTestView(nullptr);
    if (installed != this)
        SetProjectTestView(installed);
}

void CViewTest::OnDestroy()
{
    // The test no longer reaches a closing view.
    uninstall();
    CFormViewGeneral::OnDestroy();
}

void CViewTest::CloseFrame()
{
    if (CKDMdiChildWnd* frame = GetFrame())
        frame->close();
}

// object may be null for a message about no particular object; such a row gets type id 0.
void CViewTest::AddRow(const std::string& text, const DBase* object)
{
    const QString message = FromAnsi(text);
    auto* item = new QTreeWidgetItem(QStringList{message});
    item->setToolTip(0, message);
    fitRowHeight(*item);
    item->setData(0, kTestObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    item->setData(0, kTypeIdRole, object ? object->GetTypeId() : 0);
    m_list->addTopLevelItem(item);
    updateEditButton();
}

void CViewTest::fitRowHeight(QTreeWidgetItem& item) const
{
    // The row is as tall as the message wrapped to the column's width.
    const int margin = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    // The rectangle has no height of its own, so the wrapped text determines it. A 300 pixel
    // column with a margin of 6 wraps at 294; the lower bound of 1 keeps the width positive in a
    // very narrow column.
    const QRect wrapped = m_list->fontMetrics().boundingRect(
        QRect(0, 0, std::max(1, m_list->columnWidth(0) - margin), 0), Qt::TextWordWrap, item.text(0));
    item.setSizeHint(0, QSize(m_list->columnWidth(0), wrapped.height() + 2));
}

void CViewTest::ClearRows()
{
    m_list->clear();
    updateEditButton();
}

// The address may be stale: compare it or look it up, but do not dereference it before isAlive has
// confirmed the row.
const DBase* CViewTest::objectOf(int row) const
{
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? reinterpret_cast<const DBase*>(item->data(0, kTestObjectRole).value<quintptr>()) : nullptr;
}

// A row without an object counts as alive, so pruning leaves it in place. With an object but no
// project to search, the row counts as dead.
bool CViewTest::isAlive(int row) const
{
    const DBase* object = objectOf(row);
    if (!object)
        return true;
    const CKDWinDoc* document = GetViewDocument();
    const DProject* project = document ? document->GetProject() : GetProject();
    return project && ProjectHoldsObject(*project, object, m_list->topLevelItem(row)->data(0, kTypeIdRole).toInt());
}

void CViewTest::removeRow(int row)
{
    // Taking the item out of the tree passes its ownership here, hence the delete.
    delete m_list->takeTopLevelItem(row);
    updateEditButton();
}

void CViewTest::updateEditButton()
{
    m_edit->setEnabled(m_list->GetSingleSelection() >= 0);
}

void CViewTest::OnFrameActivate()
{
    updateEditButton();
}

void CViewTest::OnEdit()
{
    const int row = m_list->GetSingleSelection();
    if (row < 0) {
        updateEditButton();
        return;
    }
    // Has to come before the object is used, since the project may have dropped it after the test
    // ran.
    if (!isAlive(row)) {
        removeRow(row);
        GetUserPrompt().ShowMessage(LoadResString(kObjectNotFound), {}, UserPrompt::Icon::Warning);
        return;
    }
    const DBase* object = objectOf(row);
    // A plain message has nothing to open, yet its row stays.
    if (!object)
        return;
    try {
        // The row's object is the project's own, reached through the test list.
        EditProjectObject(const_cast<DBase*>(object), 1);
    } catch (const std::exception&) {
        removeRow(row);
    }
}

void CViewTest::OnUpdate(CKDView*, int32_t hint, DBase* object)
{
    if (mayHaveRemovedObjects(hint)) {
        // Runs from the last row up, because removing row 3 moves row 4 into its place and a
        // forward walk would skip it.
        for (int row = m_list->CountItems() - 1; row >= 0; --row) {
            try {
                if (!isAlive(row))
                    removeRow(row);
            } catch (const std::exception&) {
                // A row that cannot be tested stays; the walk goes on.
            }
        }
    } else if (namesRemovedObject(hint) && object) {
        // Compares addresses only, without touching the object, and goes through the whole list
        // because several messages can concern the same object.
        for (int row = m_list->CountItems() - 1; row >= 0; --row)
            if (objectOf(row) == object)
                removeRow(row);
    }
}

bool CViewTest::HandlesCommand(uint32_t id, bool& enabled) const
{
    if (id != kEditCopy)
        return CFormViewGeneral::HandlesCommand(id, enabled);
    enabled = m_list->CountSelected() > 0;
    // Copy is claimed even with nothing selected; enabled alone then reports that it is
    // unavailable.
    return true;
}

void CViewTest::OnCommand(uint32_t id)
{
    if (id == kEditCopy)
        OnCopy();
    else
        CFormViewGeneral::OnCommand(id);
}

void CViewTest::OnCopy()
{
    // Leaves the clipboard's present contents alone when there is nothing to copy.
    if (m_list->CountSelected() == 0)
        return;
    WaitCursor wait;
    QApplication::clipboard()->setText(m_list->GetSelectedRowsText());
}

} // namespace td
