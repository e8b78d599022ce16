#include "CatalogueCommandHost.h"

#include "JQCCatManager.h"

#include <QTimer>

namespace td::objshelf {

CatalogueCommandHost::CatalogueCommandHost(JQCCatManager& bar, QStatusBar* status) : m_bar(bar), m_status(status)
{
    Install(this);
}

CatalogueCommandHost::~CatalogueCommandHost()
{
    if (Current() == this)
        Install(nullptr);
}

bool CatalogueCommandHost::UpdateCommandUI(catalogue::CCmdUI& update) { return m_bar.OnCmdMsg(update.m_nID, &update); }

void CatalogueCommandHost::SendCommand(uint32_t id, QWidget*) { m_bar.SendCommand(id); }

void CatalogueCommandHost::PostCommand(uint32_t id, QWidget*)
{
    QTimer::singleShot(0, &m_bar, [bar = &m_bar, id] { bar->SendCommand(id); });
}

void CatalogueCommandHost::SetMessageText(const QString& text)
{
    if (m_status)
        m_status->showMessage(text);
}

} // namespace td::objshelf
