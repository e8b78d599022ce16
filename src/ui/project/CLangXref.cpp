/*
 * Hosts the language cross-reference tree in a form view that it fills completely. The view
 * refills the tree when its frame is activated and forwards the edit, expand and collapse commands
 * to it; other commands go to the base class. Calls into the tree that fill it or run a command
 * are made inside a CurrentProjectScope for the view's project.
 */
#include "ui/project/CLangXref.h"

#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "ui/project/CLangXrefTreeCtrl.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "widgets/DialogItem.h"

#include <QKeyEvent>

namespace td {

namespace {

constexpr uint32_t kTitle = 948;
const QSize kFormSize(320, 400);

} // namespace

CLangXref::CLangXref() : CFormViewGeneral(kTemplate, kFormSize), m_tree(new CLangXrefTreeCtrl(GetForm()))
{
    SetDialogItemId(m_tree, kTreeId);
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->setGeometry(QRect(QPoint(0, 0), kFormSize));
    // Lets eventFilter see the tree's key presses before the tree does.
    m_tree->installEventFilter(this);
}

void CLangXref::Register()
{
    RegisterViewFactory(kViewLangXref, [](CKDWinDoc& document) -> QWidget* {
        // The scope covers the construction of the view, which gets no document passed to it.
        CurrentProjectScope current(document.GetProject());
        return new CLangXref;
    });
}

std::string CLangXref::GetViewTitle() const
{
    return LoadResString(kTitle);
}

void CLangXref::SetupResizeLayout()
{
    GetResizeManager().AddControl(m_tree, 0, 1, 0, 1);
}

void CLangXref::OnFrameActivate()
{
    CurrentProjectScope current(GetProject());
    // Filling on activation rather than once brings in changes made in other windows meanwhile.
    m_tree->Fill();
}

void CLangXref::OnOKCommand()
{
    CurrentProjectScope current(GetProject());
    m_tree->EditSelected();
}

bool CLangXref::HandlesCommand(uint32_t id, bool& enabled) const
{
    switch (id) {
    case CLangXrefTreeCtrl::kEdit:
        // Editing needs a current item that stands for an object; on other items the command is
        // handled but disabled.
        enabled = CLangXrefTreeCtrl::ObjectOf(m_tree->currentItem()) != nullptr;
        return true;
    case CLangXrefTreeCtrl::kExpandAll:
    case CLangXrefTreeCtrl::kCollapseAll:
        enabled = true;
        return true;
    default:
        return CFormViewGeneral::HandlesCommand(id, enabled);
    }
}

// The ids here must match those in HandlesCommand, or a command would be offered and then passed
// on to the base class.
void CLangXref::OnCommand(uint32_t id)
{
    switch (id) {
    case CLangXrefTreeCtrl::kEdit:
    case CLangXrefTreeCtrl::kExpandAll:
    case CLangXrefTreeCtrl::kCollapseAll: {
        CurrentProjectScope current(GetProject());
        m_tree->OnCommand(id);
        break;
    }
    default:
        CFormViewGeneral::OnCommand(id);
        break;
    }
}

bool CLangXref::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is the form's OK; Alt+Enter the tree's own.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::AltModifier)) {
            OnOKCommand();
            // Returning true consumes the key, so the tree does not act on the same Enter as well.
            return true;
        }
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

} // namespace td
