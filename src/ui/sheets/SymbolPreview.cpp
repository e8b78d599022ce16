/*
 * Draws a named symbol in a framed box, offers the menu that changes or clears it, and translates
 * between stored and shown names. Stored names are OEM while the selection dialog works in ANSI,
 * so PickSymbol converts in both directions. Without a symbol container both lookups give an empty
 * string.
 */
#include "ui/sheets/SymbolPreview.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "ui/symbol/CSymbolSelect.h"
#include "ui/symbol/DrawSymbolPreview.h"

#include <QMenu>

namespace td {

SymbolPreview::SymbolPreview(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setMinimumSize(64, 64);
}

void SymbolPreview::SetName(const std::string& name)
{
    m_name = name;
    update();
}

void SymbolPreview::paintEvent(QPaintEvent* event)
{
    // The frame is painted first so that the symbol is drawn over it.
    QFrame::paintEvent(event);
    if (!m_name.empty())
        DrawSymbolPreview(m_name, *this);
}

int32_t RunSymbolMenu(QWidget* parent, const QPoint& at, bool canDelete)
{
    QMenu menu(parent);
    QAction* clear = menu.addAction("&Delete ");
    clear->setEnabled(canDelete);
    QAction* select = menu.addAction("Select");
    menu.setDefaultAction(select);
    // Blocks until the menu closes; a dismissed menu gives null, which matches neither action and
    // so ends as 0.
    QAction* chosen = menu.exec(at);
    if (chosen == clear)
        return kClearSymbolCommand;
    return chosen == select ? kSelectSymbolCommand : 0;
}

std::string ShownSymbolName(const std::string& stored)
{
    DSymbolContainer* symbols = GetSymbolContainer();
    return symbols && !stored.empty() ? symbols->GetSymbolDisplayName(stored) : std::string();
}

std::string StoredSymbolName(const std::string& shown)
{
    DSymbolContainer* symbols = GetSymbolContainer();
    return symbols && !shown.empty() ? symbols->GetSymbolName(shown) : std::string();
}

bool PickSymbol(QWidget* parent, std::string& stored)
{
    // stored is both input and result: cancelling leaves it as it was, while an accepted name that
    // matches no symbol makes it empty.
    CSymbolSelect dialog(OemToAnsi(ShownSymbolName(stored)), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    stored = StoredSymbolName(AnsiToOem(dialog.GetSelectedName()));
    return true;
}

int32_t LongestSymbolName()
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter ? converter->GetMaxNameLength(converter->IsLongNameSupported()) : 0;
}

} // namespace td
