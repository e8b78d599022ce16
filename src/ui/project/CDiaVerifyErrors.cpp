/*
 * Lists verify differences in two columns and copies selected rows as text. Install hands the
 * verification code a runner object, and that runner builds a fresh dialog for each list of points
 * and blocks until it is closed. The points are read once, in the constructor, which sets the
 * list's geometry before filling it because the column widths come from it.
 */
#include "ui/project/CDiaVerifyErrors.h"

#include "platform/StringTable.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>

namespace td {

namespace {

constexpr uint32_t kObjectTitle = 681;
constexpr uint32_t kErrorTitle = 680;

// Adapts the dialog to the interface the verification code calls, so that code needs no knowledge
// of the window.
class VerifyErrorsRunner : public VerifyErrorsDialog {
public:
    void ShowModal(const CVerifyPointArray& points) override
    {
        CDiaVerifyErrors dialog(points, GetMainFrame());
        // The dialog holds only a reference to the points; exec returns after closing, so the
        // caller's array outlives that use.
        dialog.exec();
    }
};

} // namespace

CDiaVerifyErrors::CDiaVerifyErrors(const CVerifyPointArray& points, QWidget* parent)
    : QDialog(parent), m_points(points)
{
    setProperty("helpId", kTemplate);
    setWindowTitle(tr("Verify failed - List of verify errors"));
    resize(480, 300);
    m_list = DialogItem(new CJQListCtrl(this), kIdList);
    m_list->setGeometry(7, 7, 466, 254);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* copy = DialogItem(new QPushButton(tr("&Copy selected to clipboard"), this), kIdCopy);
    copy->setGeometry(7, 268, 180, 25);
    auto* exit = DialogItem(new QPushButton(tr("E&xit"), this), kIdExit);
    exit->setGeometry(393, 268, 80, 25);
    connect(copy, &QPushButton::clicked, this, &CDiaVerifyErrors::OnCopySelected);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    fillList();
}

void CDiaVerifyErrors::Install()
{
    // Static because only its address is registered: the object has to live on after Install
    // returns. Further calls register the same object again.
    static VerifyErrorsRunner runner;
    SetVerifyErrorsDialog(&runner);
}

void CDiaVerifyErrors::fillList()
{
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({FromAnsi(LoadResString(kObjectTitle)), FromAnsi(LoadResString(kErrorTitle))});
    // The list was given a width of 466, so each column gets (466 - 20) / 2 = 223 pixels and 20
    // stay free. Before setGeometry the width would be a default one.
    const int half = (m_list->width() - 20) / 2;
    m_list->header()->resizeSection(0, half);
    m_list->header()->resizeSection(1, half);
    WaitCursor wait;
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    // The items are collected first and added in one call, which costs the widget one insertion
    // rather than one per point. The list owns them from then on.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(m_points.size()));
    for (const CVerifyPoint& point : m_points)
        rows.push_back(new QTreeWidgetItem({FromAnsi(point.typeName), FromAnsi(point.message)}));
    m_list->addTopLevelItems(rows);
    m_list->setUpdatesEnabled(true);
}

void CDiaVerifyErrors::OnCopySelected()
{
    // Replaces whatever the clipboard held; the list control itself builds the text of the
    // selected rows.
    QApplication::clipboard()->setText(m_list->GetSelectedRowsText());
}

} // namespace td
