/*
 * Hosts the logger tree in a form view and passes the view's commands on to it. The tree works on
 * whatever project is current, so each entry point that reaches project data first opens a
 * CurrentProjectScope for this view's document. The constructor only places the tree, and
 * AfterInitialUpdate fills it.
 */
#include "ui/project/CLoggersView.h"

#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "ui/project/CLoggersTree.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "widgets/DialogItem.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

constexpr uint32_t kTitle = 985;
// Sent after the project's objects changed wholesale (a model change among them).
constexpr int32_t kHintProjectChanged = 4;
// HandlesCommand and OnCommand both search this list, so a new tree command must be added here to
// be enabled and to reach the tree.
constexpr std::array<uint32_t, 5> kTreeCommands = {CLoggersTree::kEdit, CLoggersTree::kAdd, CLoggersTree::kDelete,
                                                   CLoggersTree::kExpandAll, CLoggersTree::kCollapseAll};
const QSize kFormSize(360, 420);

} // namespace

CLoggersView::CLoggersView() : CFormViewGeneral(kTemplate, kFormSize), m_tree(new CLoggersTree(GetForm()))
{
    SetDialogItemId(m_tree, kTreeId);
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->setGeometry(QRect(QPoint(0, 0), kFormSize));
}

void CLoggersView::Register()
{
    RegisterViewFactory(kViewLoggers, [](CKDWinDoc& document) -> QWidget* {
        // The scope covers the construction only; it ends when the factory returns, which is why
        // the other methods open their own.
        CurrentProjectScope current(document.GetProject());
        return new CLoggersView;
    });
}

std::string CLoggersView::GetViewTitle() const
{
    return LoadResString(kTitle);
}

void CLoggersView::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    m_tree->Initialize();
}

void CLoggersView::SetupResizeLayout()
{
    GetResizeManager().AddControl(m_tree, 0, 1, 0, 1);
}

void CLoggersView::OnOKCommand()
{
    CurrentProjectScope current(GetProject());
    m_tree->EditSelection();
}

void CLoggersView::OnUpdate(CKDView*, int32_t hint, DBase*)
{
    // Other hints are ignored, since each refill rebuilds all items and the tree already refreshes
    // itself after its own changes.
    if (hint != kHintProjectChanged)
        return;
    CurrentProjectScope current(GetProject());
    m_tree->Refresh();
}

bool CLoggersView::HandlesCommand(uint32_t id, bool& enabled) const
{
    if (std::find(kTreeCommands.begin(), kTreeCommands.end(), id) == kTreeCommands.end())
        return CFormViewGeneral::HandlesCommand(id, enabled);
    // Tree commands are enabled whatever is selected; edit and delete simply return when the
    // selection does not suit them.
    enabled = true;
    return true;
}

void CLoggersView::OnCommand(uint32_t id)
{
    if (std::find(kTreeCommands.begin(), kTreeCommands.end(), id) == kTreeCommands.end()) {
        CFormViewGeneral::OnCommand(id);
        return;
    }
    CurrentProjectScope current(GetProject());
    m_tree->OnCommand(id);
}

} // namespace td
