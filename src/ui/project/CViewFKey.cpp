#include "ui/project/CViewFKey.h"

#include "core/ProjectAccessors.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/project/ViewHints.h"
#include "widgets/CJQListCtrl.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"

#include <QLayout>

namespace td {

namespace {

constexpr uint32_t kTitle = 10060;
// The size the editor asks for, within the work area of a small screen.
const QSize kFormSize(770, 520);

// The model's function keys, then its second range of keys.
std::vector<FunctionKeyRange> keyRanges()
{
    std::vector<FunctionKeyRange> ranges;
    Terminal* terminal = GetCurrentTerminal();
    for (const TFKey* range : {terminal ? terminal->GetFunctionKeys() : nullptr,
                               terminal ? terminal->GetMacroKeys() : nullptr}) {
        if (range)
            ranges.push_back({range->GetFirstKeyNo(), range->GetKeyCount()});
    }
    return ranges;
}

} // namespace

CViewFKey::CViewFKey()
    : CFormViewGeneral(kTemplate, kFormSize),
      m_editor(new FunctionKeyEditor(*this, GetKeyContainer(), keyRanges(), nullptr, nullptr, GetForm()))
{
    m_editor->setGeometry(QRect(QPoint(0, 0), kFormSize));
}

void CViewFKey::Register()
{
    RegisterViewFactory(kViewFunctionKeys, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewFKey;
    });
}

std::string CViewFKey::GetViewTitle() const
{
    return LoadResString(kTitle);
}

void CViewFKey::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    m_editor->layout()->activate();
    // The opener names the key by its number minus 1; the row is found by the number, as
    // the rows of the second range do not follow the first range's numbering.
    int32_t& start = GetViewSelections().FunctionKeyViewStartRow;
    m_editor->Init(m_editor->RowOfKey(start + 1));
    start = 0;
}

void CViewFKey::OnUpdate(CKDView* sender, int32_t hint, DBase*)
{
    if (hint == kHintIONaming)
        m_editor->EnableSignalLikeAddress();
    // The rows show what other windows changed: a renamed block, a key stored elsewhere.
    if (sender != this)
        m_editor->RefreshFromProject();
}

void CViewFKey::SetupResizeLayout()
{
    GetResizeManager().AddControl(m_editor, 0, 1, 0, 1);
}

QTreeView* CViewFKey::GetListCtrl() const
{
    return m_editor->GetListControl();
}

} // namespace td
