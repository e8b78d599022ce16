/*
 * Stands between the kit's command interface and the catalogue bar. The object installs itself as
 * the current command host for as long as it lives and passes updates, commands and prompts on. A
 * host's paste request takes the same path as a command update, with the question and the answer
 * both carried in the update object.
 */
#include "CatalogueCommandHost.h"

#include "JQCCatManager.h"

#include <QMimeData>
#include <QTimer>

namespace td::objshelf {

CatalogueCommandHost::CatalogueCommandHost(JQCCatManager& bar, QStatusBar* status) : m_bar(bar), m_status(status)
{
    Install(this);
}

CatalogueCommandHost::~CatalogueCommandHost()
{
    // Another host may have been installed since; it must not be removed here.
    if (Current() == this)
        Install(nullptr);
}

bool CatalogueCommandHost::UpdateCommandUI(catalogue::CCmdUI& update) { return m_bar.OnCmdMsg(update.m_nID, &update); }

namespace {

// The data of a host's command target, asked for through IDataObject.
class HostTargetData final : public catalogue::HostDataSource {
public:
    explicit HostTargetData(IJQCommandTarget* target) : m_target(target) {}

    std::unique_ptr<QMimeData> GetData() override
    {
        ComPtr<IDataObject> data;
        QMimeData* mime = nullptr;
        if (FAILED(m_target->QueryInterface(IID_IDataObject, data.PutVoid())) || !data ||
            FAILED(data->GetMimeData(&mime)))
            return nullptr;
        // The caller takes ownership of the data that GetMimeData handed out.
        return std::unique_ptr<QMimeData>(mime);
    }

private:
    IJQCommandTarget* m_target;
};

} // namespace

int CatalogueCommandHost::HostPaste(uint32_t id, IJQCommandTarget* target)
{
    catalogue::CCmdUI request(id, nullptr);
    // m_nIndex carries the request mark in and the answer out. The data source lives on the stack,
    // so it is valid only during the UpdateCommandUI call.
    request.m_nIndex = catalogue::CCmdUI::kHostRequest;
    HostTargetData data(target);
    request.m_pHostTarget = target ? &data : nullptr;
    UpdateCommandUI(request);
    return request.m_nIndex;
}

void CatalogueCommandHost::SendCommand(uint32_t id, QWidget*) { m_bar.SendCommand(id); }

void CatalogueCommandHost::PostCommand(uint32_t id, QWidget*)
{
    // The command runs once control is back in the event loop. With the bar as context, Qt drops
    // the call if the bar is destroyed first; the lambda captures the bar, not this host, which
    // may be gone by then.
    QTimer::singleShot(0, &m_bar, [bar = &m_bar, id] { bar->SendCommand(id); });
}

void CatalogueCommandHost::SetMessageText(const QString& text)
{
    // The QPointer turns null when the host's status bar is destroyed.
    if (m_status)
        m_status->showMessage(text);
}

} // namespace td::objshelf
