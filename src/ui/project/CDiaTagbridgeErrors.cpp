/*
 * Drains the waiting error texts of a tag server into a one-column list while the dialog is
 * constructed, so the server is not kept afterwards. Registration supplies the way in: it turns a
 * controller number given as text into that controller's server and makes the dialog only if the
 * whole chain exists.
 */
#include "ui/project/CDiaTagbridgeErrors.h"

#include "ITagbridgeServer.h"
#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"
#include "widgets/CJQListCtrl.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kErrorTextTitle = 721;

} // namespace

CDiaTagbridgeErrors::CDiaTagbridgeErrors(ITagbridgeServer& server, QWidget* parent)
    : QDialog(parent), m_list(DialogItem(new CJQListCtrl(this), kIdList))
{
    setWindowTitle("Tagbridge errors");
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({FromAnsi(LoadResString(kErrorTextTitle))});
    m_list->setMinimumSize(420, 200);
    m_list->header()->setStretchLastSection(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->setToolTip("Close the list");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // The dialog opens at its laid-out size, so that the one column of error texts can take
    // the list's width less 20 pixels.
    resize(sizeHint());
    // The list gets its final width only when the layout is activated, so this must come before
    // the column is sized. A list 420 pixels wide gives a column of 400.
    layout->activate();
    m_list->header()->resizeSection(0, m_list->width() - 20);

    // Starts at 0 so that a call which leaves it untouched counts as no errors.
    uint32_t status = 0;
    server.GetStatus(status);
    // The dialog is complete at this point and simply shows an empty list.
    if (!(status & kTagbridgeErrors))
        return;
    WaitCursor wait;
    // Repainting is held back until all rows are in; the early return above must stay ahead of
    // this so updates are never left off.
    m_list->setUpdatesEnabled(false);
    std::string text;
    // There is no count to go by: each successful call delivers one text, and the first call that
    // does not succeed ends the loop.
    while (TagbridgeSucceeded(server.GetNextErrorText(text)))
        m_list->addTopLevelItem(new QTreeWidgetItem({FromAnsi(text)}));
    m_list->setUpdatesEnabled(true);
}

void CDiaTagbridgeErrors::Register()
{
    // The argument must parse as a 32-bit number. A bad number, no open project, a controller
    // without I/O naming or a naming without a server each pass a null down to the last line,
    // which then returns no dialog.
    RegisterDialog("CDiaTagbridgeErrors", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        const std::optional<int32_t> controller = ParseInt32Strict(argument);
        const DProject* project = GetCurrentProject();
        const IONamingDrvInt* naming = project && controller ? project->GetControllerIONaming(*controller) : nullptr;
        ITagbridgeServer* server = naming ? naming->GetTagbridgeServer() : nullptr;
        return server ? std::make_unique<CDiaTagbridgeErrors>(*server, parent) : nullptr;
    });
}

} // namespace td
